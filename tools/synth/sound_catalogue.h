#pragma once
// Every sound the game ships, with the file it is written to under assets/audio/:
// "se_<effect>.wav" for the effects and "bgm_<loop>.wav" for the music.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/synth/sample_buffer.h"

namespace synth {

inline constexpr int kSampleRate = 22050;

struct SoundFile {
  std::string fileName;  // "se_money_pickup.wav"
  bool loops = false;    // music loops; effects play once
  std::function<SampleBuffer()> render;
};

// The ten effects in the game's effect order, then the two music loops in theirs.
std::vector<SoundFile> SoundCatalogue();

// Synthesises every sound into the folder (created when missing). False, with a
// message naming the file, when one cannot be written.
bool WriteAllSounds(const std::filesystem::path& folder, std::string& error);

}  // namespace synth
