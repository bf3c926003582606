#pragma once
// Starts the platform's web browser on an address already checked to be a web address.
#include <string>

namespace engine {

// Logs the address and hands it to the browser; false, with a warning, when it cannot.
bool LaunchBrowser(const std::string& url);

}  // namespace engine
