#pragma once
// The SDL2_mixer audio device: sound files decoded once into chunks, played on
// numbered channels. The audio module's mixer backend is its only user.
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SdlAudio {
 public:
  // Opens the default audio device (SDL_AUDIODRIVER picks the driver); nullptr, with
  // the reason in error, when no device can be opened.
  static std::unique_ptr<SdlAudio> Open(std::string& error);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  // Stops every channel, frees the chunks and closes the device.
  ~SdlAudio();

  // Decodes the bytes of a WAV or OGG file; the chunk's number, or -1 with the reason in error.
  int Decode(std::span<const unsigned char> bytes, std::string& error);
  // The decoding alone, into the open device's format; safe on a worker thread while the
  // device plays. nullptr with the reason in error when the bytes cannot be decoded.
  static Mix_Chunk* DecodeChunk(std::span<const unsigned char> bytes, std::string& error);
  // Takes over a chunk decoded by DecodeChunk (nullptr: none); its number, or -1.
  int Keep(Mix_Chunk* chunk);
  // Makes channels 0 .. count - 1 exist.
  void EnsureChannels(int count);
  int channelCount() const { return channels_; }
  // Plays a chunk on a channel from its start, cutting what the channel played.
  bool Play(int channel, int chunk, bool loop, std::string& error);
  void Halt(int channel);
  // Whether the channel is still sounding (the device has not finished the chunk).
  bool IsPlaying(int channel) const;
  // Sets a channel's volume, 0 .. 1.
  void SetVolume(int channel, float volume);

 private:
  SdlAudio() = default;
  std::vector<Mix_Chunk*> chunks_;
  int channels_ = 0;
};

}  // namespace engine
