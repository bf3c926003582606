#include "tools/daygen/json_file.h"

#include "engine/platform/files.h"
#include "tools/daygen/description_error.h"

namespace daygen {

nlohmann::ordered_json JsonFile::Read(const std::filesystem::path& file) {
  const auto text = engine::ReadTextFile(file);
  if (!text) throw DescriptionError(file.string() + ": cannot read the file");
  try {
    return nlohmann::ordered_json::parse(*text);
  } catch (const nlohmann::ordered_json::exception& error) {  // a syntax error, or a number out of range
    throw DescriptionError(file.string() + ": not valid JSON: " + error.what());
  }
}

}  // namespace daygen
