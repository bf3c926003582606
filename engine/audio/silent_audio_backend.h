#pragma once
// Plays nothing but keeps the state a device would: a clip sounds for its length
// and then ends, unless it loops. Used headless and where no device opens.
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_pool.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
 public:
  int OpenVoice() override;
  void CloseVoice(int voice) override;
  void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  // Playing time passes only here; the frame loop calls it with each frame's unscaled time.
  void Advance(double seconds) override;

 private:
  struct Voice {
    bool playing = false;
    bool loop = false;
    double remaining = 0.0;  // seconds until a clip that does not loop ends
    float volume = 1.0f;
  };
  Voice* Find(int voice);

  VoicePool pool_;
  std::vector<Voice> voices_;
};

}  // namespace engine
