#pragma once
// What the device says about itself: its model and the app's version.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Device {
 public:
  // The machine's product name from the firmware tables, or "Desktop" when it has none;
  // the pinned name while one is pinned.
  static std::string Model();
  // Makes Model() answer model from now on (repeatable runs); nothing unpins.
  static void PinModel(std::optional<std::string> model);
  // The same, read from a given file (the firmware's product-name file by default).
  static std::string ModelFrom(const std::filesystem::path& productNameFile);
  // The app's version as the app set it ("0.1.0"); empty until it does.
  static std::string AppVersion();
  static void SetAppVersion(std::string version);
};

}  // namespace engine
