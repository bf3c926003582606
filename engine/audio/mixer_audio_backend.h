#pragma once
// Sound through the SDL2_mixer device: one mixer channel per voice, each clip
// decoded once into a chunk the first time it plays, or ahead of that on a worker
// thread for a clip prepared (a long piece of music takes over 10 ms to decode).
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_pool.h"
#include "engine/platform/sdl_audio.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
 public:
  explicit MixerAudioBackend(std::unique_ptr<SdlAudio> device);
  // Waits for the clips still decoding, so the device frees their chunks with the rest.
  ~MixerAudioBackend() override;

  int OpenVoice() override;
  void CloseVoice(int voice) override;
  void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  // Follows the real channel: false once the device has played the clip out.
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  // The device keeps its own time.
  void Advance(double) override {}
  void Prepare(const std::string& clipName) override;

 private:
  // The chunk of a clip, decoded on first use; -1 (logged once) when it cannot be decoded.
  int ChunkOf(const AudioClip& clip);

  std::unique_ptr<SdlAudio> device_;
  VoicePool pool_;
  // A chunk decoded on a worker, with what went wrong if it could not be.
  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    std::string error;
  };
  std::map<std::string, int> chunks_;  // by clip name
  std::map<std::string, std::future<Decoded>> decoding_;
};

}  // namespace engine
