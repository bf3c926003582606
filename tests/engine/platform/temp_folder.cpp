/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "tests/engine/platform/temp_folder.h"

#include <cstdlib>
#include <string>

namespace engine::test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "washday-test-XXXXXX").string();
  // mkdtemp writes the final name into pattern; on failure path_ stays empty and the destructor
  // removes nothing.
  if (::mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::test
