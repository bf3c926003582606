// A settings file of any content merged over a valid one, then read by every accessor.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/settings.h"
#include "fuzz/quiet_log.h"

// The log is silenced once, before the first input, because merging malformed text can report a
// problem on every run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  washday::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Settings settings;
  settings.SetAssetsRoot("/assets");
  // Nested objects are set up first, so the fuzzed text can collide with them, for instance by
  // making "ads" a plain value while "ads.seed" is still read below.
  settings.MergeText(R"({"level": {"endpoint": "file://{assets}/levels"}, "ads": {"seed": 1}})", "base");
  settings.MergeText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  // Besides real paths, the keys include a whole object read as a scalar, a path the base text
  // lacks, and empty or dot-only segments.
  for (const char* key : {"level.endpoint", "ads.seed", "ads", "a.b.c", "", ".", "level."}) {
    settings.GetString(key);
    settings.GetInt(key);
    settings.GetFloat(key);
    settings.GetBool(key);
    settings.Has(key);
  }
  washday::fuzz::ForgetLogged();
  return 0;
}
