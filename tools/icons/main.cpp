// icons: draws the game's icons and reward pictures into assets/ui (or the folder given).
#include <filesystem>
#include <iostream>

#include "engine/render/png_file.h"
#include "tools/icons/catalogue.h"

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : WASHDAY_UI_DIR;
  // With an error code the call does not throw, so a folder that cannot be made shows up through
  // the writes below.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int failures = 0;
  for (const icons::Picture& picture : icons::Catalogue()) {
    // A failed write is only counted, so the remaining pictures are still attempted before main
    // returns 1.
    if (!engine::WritePng(icons::Draw(picture), folder / picture.name)) ++failures;
  }
  if (failures > 0) {
    std::cerr << "icons: " << failures << " pictures could not be written to " << folder << "\n";
    return 1;
  }
  std::cout << "icons: wrote " << icons::Catalogue().size() << " pictures to " << folder << "\n";
  return 0;
}
