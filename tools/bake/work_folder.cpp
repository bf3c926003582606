/*
 * Owns a temporary folder for the lifetime of the object.
 */
#include "tools/bake/work_folder.h"

#include <cstdlib>
#include <string>

#include "tools/bake/bake_error.h"

namespace bake {

WorkFolder::WorkFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "washday-bake-XXXXXX").string();
  // mkdtemp writes the final name over the X characters, so path_ is set only afterwards.
  if (!::mkdtemp(pattern.data()))
    throw BakeError("cannot make a work folder in " + std::filesystem::temp_directory_path().string());
  path_ = pattern;
}

WorkFolder::~WorkFolder() {
  std::error_code ignored;
  // The error-code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bake
