#pragma once
// The build settings of the running app: assets/settings.json with the
// command line's --settings file and --set values over it. Set up once at start.
#include "engine/platform/settings.h"

namespace engine {

Settings& AppSettings();

}  // namespace engine
