// The level document as the download hands it over: any text, filled into the tables.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/quiet_log.h"
#include "game/leveldata/data_code.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  washday::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  washday::DataCode tables;
  tables.FillFromText(std::string_view(reinterpret_cast<const char*>(data), size));
  washday::fuzz::ForgetLogged();
  return 0;
}
