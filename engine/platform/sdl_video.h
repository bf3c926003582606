#pragma once
// Starts SDL's video subsystem where this platform has its display.
#include <string>

namespace engine {

// True once video runs; else false with the reason in error.
bool StartSdlVideo(std::string& error);

}  // namespace engine
