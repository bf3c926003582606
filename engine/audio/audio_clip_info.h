#pragma once
// What a sound file's header tells: how long it plays and in what format.
#include <optional>
#include <span>
#include <string>

namespace engine {

struct AudioClipInfo {
  double seconds = 0.0;
  int sampleRate = 0;
  int channels = 0;
};

// Reads a WAV (RIFF) or Ogg Vorbis file's header; nothing, with the reason in error,
// when the bytes are neither or are broken. A file cut short counts the sound it still holds.
std::optional<AudioClipInfo> ReadAudioClipInfo(std::span<const unsigned char> bytes, std::string& error);
std::optional<AudioClipInfo> ReadWavInfo(std::span<const unsigned char> bytes, std::string& error);
std::optional<AudioClipInfo> ReadOggVorbisInfo(std::span<const unsigned char> bytes, std::string& error);

}  // namespace engine
