#pragma once
// A sound file of the assets folder, kept as stored (WAV or OGG) for the device
// to decode, with its length read from its header.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip_info.h"

namespace engine {

struct AudioClip {
  std::string name;  // asset name, e.g. "audio/wash.wav"
  std::vector<unsigned char> bytes;
  AudioClipInfo info;

  double seconds() const { return info.seconds; }
};

// The clip of an asset name, read once and then shared; nullptr when the file is
// missing or broken (logged once, on the first try).
std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& name);

}  // namespace engine
