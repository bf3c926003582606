// Scene and prefab files of any content, read against every registered component type.
// A file that cannot be used must say so with a LoadError; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/data/load_error.h"
#include "engine/data/scene_file.h"
#include "fuzz/quiet_log.h"
#include "game/app/register_components.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  washday::fuzz::QuietLog();
  washday::RegisterAllComponents();
  return 0;
}

// The first byte chooses a scene (even) or a prefab (odd); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    engine::ParseSceneText(text, "fuzz.json", data[0] % 2 == 1);
  } catch (const engine::LoadError&) {
  }
  washday::fuzz::ForgetLogged();
  return 0;
}
