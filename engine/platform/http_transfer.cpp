/*
 * Runs one GET through libcurl on the calling thread. PerformHttpGet first puts the address to
 * UrlPolicy, then sets up a handle of its own and blocks while libcurl calls back into AppendBody
 * and CheckCancelled. Both callbacks work on one Transfer on PerformHttpGet's stack, and Classify
 * turns it, the curl code and the HTTP status into the result.
 */
#include "engine/platform/http_transfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "engine/platform/url_policy.h"

namespace engine {
namespace {

struct Transfer {
  std::string body;
  size_t maxBodyBytes;
  bool tooLong = false;
  const std::atomic<bool>* cancelled;
};

size_t AppendBody(char* data, size_t size, size_t count, void* userData) {
  auto& transfer = *static_cast<Transfer*>(userData);
  const size_t bytes = size * count;
  // Checked before appending, so the body never passes the limit: with a limit of 100 and 90 bytes
  // held, 10 more fit, but 11 stop the transfer.
  if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
    transfer.tooLong = true;
    return 0;  // makes libcurl stop with a write error
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// Called by libcurl at least once a second; a non-zero answer aborts the transfer.
int CheckCancelled(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(userData)->cancelled->load() ? 1 : 0;
}

HttpError KindOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpError::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return HttpError::NoConnection;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::Timeout;
    default:
      return HttpError::Other;
  }
}

void SetOptions(CURL* curl, const std::string& url, int timeoutSeconds, const HttpOptions& options, Transfer& transfer,
                char* errorBuffer) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, UrlPolicy{options.allowPlainHttp}.Schemes());
  // Redirects may only lead to https, never to a local file.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // Keeps libcurl from using signals for time-outs, which do not mix with transfers on several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // For libcurl 0 means no limit, so a negative time-out is turned into 0 as well.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds) : 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, options.verifyPeer ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, options.verifyPeer ? 2L : 0L);
  if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // libcurl calls the progress function only while this is 0; otherwise CheckCancelled would never
  // run.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancelled);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

HttpResult Classify(CURLcode code, long status, const char* errorBuffer, Transfer& transfer) {
  HttpResult result{KindOf(code), status, "", std::move(transfer.body)};
  // libcurl reports CURLE_OK for a 404 too, as it is not told to fail on such statuses, so the
  // status is judged here and the body kept.
  if (code == CURLE_OK && status >= 400) {
    result.error = HttpError::HttpStatus;
    result.errorText = "HTTP status " + std::to_string(status);
  } else if (transfer.tooLong) {
    // The stop in AppendBody arrives as a write error, which KindOf has already made Other; this
    // text names the real cause.
    result.errorText = "reply longer than " + std::to_string(transfer.maxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    result.errorText = *errorBuffer ? errorBuffer : curl_easy_strerror(code);
  }
  return result;
}

}  // namespace

void InitHttpTransfers() {
  static std::once_flag once;
  // A second thread arriving during the set-up waits here until it is complete, so it cannot start
  // a transfer too early.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult PerformHttpGet(const std::string& url, int timeoutSeconds, const HttpOptions& options,
                          const std::atomic<bool>& cancelled) {
  if (std::string refusal = UrlPolicy{options.allowPlainHttp}.Refusal(url); !refusal.empty()) {
    return {HttpError::Other, 0, "cannot fetch " + url + ": " + refusal, ""};
  }
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return {HttpError::Other, 0, "cannot start a transfer", ""};
  Transfer transfer{"", options.maxBodyBytes, false, &cancelled};
  // Starts empty so that Classify can tell when libcurl wrote no detail and use the general text
  // for the code.
  char errorBuffer[CURL_ERROR_SIZE] = "";
  SetOptions(curl.get(), url, timeoutSeconds, options, transfer, errorBuffer);
  const CURLcode code = curl_easy_perform(curl.get());
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  return Classify(code, status, errorBuffer, transfer);
}

}  // namespace engine
