#pragma once
// What an HTTP GET produced: the body, or the kind of failure with a readable text.
#include <string>

namespace engine {

enum class HttpError {
  None,          // the body arrived whole
  NoConnection,  // host unknown, refused or unreachable
  Timeout,       // no complete reply within the time-out
  HttpStatus,    // the server answered with a status of 400 or more
  Other,         // anything else: a broken or truncated reply, a missing file, TLS
};

struct HttpResult {
  HttpError error = HttpError::Other;
  long status = 0;        // the HTTP status; 0 for file:// and when nothing was answered
  std::string errorText;  // empty on success
  std::string body;       // the reply as text, also for an error status

  bool ok() const { return error == HttpError::None; }
};

}  // namespace engine
