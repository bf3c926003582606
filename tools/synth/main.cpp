// synth: writes the game's sound effects and music loops as WAV files.
//   synth [OUTPUT_FOLDER]   (default: the source tree's assets/audio)
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "tools/synth/sound_catalogue.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && std::string(argv[1]).starts_with("-"))) {
    std::cerr << "usage: synth [OUTPUT_FOLDER]\n";
    return 2;
  }
  const std::filesystem::path folder = argc == 2 ? argv[1] : WASHDAY_AUDIO_DIR;
  std::string error;
  try {
    if (!synth::WriteAllSounds(folder, error)) {
      std::cerr << "synth: " << error << "\n";
      return EXIT_FAILURE;
    }
  } catch (const std::invalid_argument& bad) {  // a mistake in a music pattern
    std::cerr << "synth: " << bad.what() << "\n";
    return EXIT_FAILURE;
  }
  std::cout << "synth: wrote " << synth::SoundCatalogue().size() << " files to " << folder.string() << "\n";
  return EXIT_SUCCESS;
}
