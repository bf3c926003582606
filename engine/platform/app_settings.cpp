/*
 * Keeps one settings object, built on the first call and shared by reference.
 */
#include "engine/platform/app_settings.h"

namespace engine {

Settings& AppSettings() {
  static Settings settings;
  return settings;
}

}  // namespace engine
