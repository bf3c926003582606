/*
 * Answers with the pinned model while there is one, otherwise with the trimmed text of the
 * product-name file, read anew on each call. The pin and the app version live in function-local
 * statics, so they are set once for the whole process.
 */
#include "engine/platform/device.h"

#include <utility>

#include "engine/platform/files.h"

namespace engine {
namespace {

std::string& StoredAppVersion() {
  static std::string version;
  return version;
}

std::optional<std::string>& PinnedModel() {
  static std::optional<std::string> model;
  return model;
}

constexpr const char* kProductNameFile = "/sys/devices/virtual/dmi/id/product_name";

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // Both ends are kept, hence the + 1: " AB\n" has first 1 and last 2, giving 2 characters.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string Device::Model() { return PinnedModel() ? *PinnedModel() : ModelFrom(kProductNameFile); }

void Device::PinModel(std::optional<std::string> model) { PinnedModel() = std::move(model); }

std::string Device::ModelFrom(const std::filesystem::path& productNameFile) {
  const auto text = ReadTextFile(productNameFile);
  // An unreadable file and a blank one both end up empty here and so become "Desktop".
  std::string model = text ? Trimmed(*text) : std::string();
  return model.empty() ? "Desktop" : model;
}

std::string Device::AppVersion() { return StoredAppVersion(); }

void Device::SetAppVersion(std::string version) { StoredAppVersion() = std::move(version); }

}  // namespace engine
