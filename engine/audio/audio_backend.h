#pragma once
// Where sound goes: the SDL2_mixer device or the silent stand-in. Each source
// gets voices of its own (mixer channels), so music and effects never cut each other.
#include "engine/audio/audio_clip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // A voice for one source; numbers are reused once closed.
  virtual int OpenVoice() = 0;
  // Stops the voice and frees its number.
  virtual void CloseVoice(int voice) = 0;
  // Plays a clip on a voice from its start, cutting what the voice played.
  virtual void Play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  // Whether the voice still sounds: false once a clip that does not loop has played out.
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // Lets playing time pass, for a backend that keeps its own clock.
  virtual void Advance(double seconds) = 0;
  // Gets the clip of an asset name ready to play before its first play, where that costs
  // (decoding for a device); its first play waits for that if it is not done.
  virtual void Prepare(const std::string& /*clipName*/) {}
};

}  // namespace engine
