#pragma once
// The sound of the world: opens the device (or plays silent), gives each
// AudioSource voices of its own and reclaims one-shot voices once they end.
// One AudioSystem lives beside the world: create it after the world, destroy it before.
// The device opens on a worker thread (probing the sound drivers can take a tenth of a
// second) and is waited for on first use, so the frames before any sound never wait and
// what the game sees does not depend on how long the opening took.
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/handle.h"
#include "engine/core/system.h"

namespace engine {

class World;

enum class AudioOutput {
  Device,  // the SDL2_mixer device; silent, with one log line, where none opens
  Silent,  // no device at all (headless runs)
};

class AudioSystem : public System {
 public:
  // Adds itself to the world's systems and becomes the current AudioSystem.
  AudioSystem(World& world, AudioOutput output);
  // The same with a backend chosen by the caller (a test's recording backend).
  AudioSystem(World& world, std::unique_ptr<AudioBackend> backend, bool silent);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem() override;
  // The AudioSystem in use, or nullptr when there is none.
  static AudioSystem* Current();
  // True when nothing reaches a device.
  bool silent() const;

  // What AudioSource asks for, by its id: the clip played on its own voice (cutting the
  // one before), overlapping one-shots, stop, the state of its clip, and its volume.
  void Play(ComponentId source, const AudioClip& clip, bool loop, float volume);
  void PlayOneShot(ComponentId source, const AudioClip& clip, float volume, float volumeScale);
  void Stop(ComponentId source);
  bool IsPlaying(ComponentId source) const;
  void SetVolume(ComponentId source, float volume);
  // Frees the voices of a source that is going away.
  void Release(ComponentId source);
  // Gets a clip ready ahead of its first play (a device decodes it on a worker meanwhile);
  // asked before the device has opened, it is handed over once it has, without waiting.
  void Prepare(const std::string& clipName);

  // Lets the frame's unscaled time pass and reclaims the one-shot voices that ended.
  void BeginFrame(World& world) override;

 private:
  struct OneShot {
    int voice;
    float volumeScale;
  };
  struct SourceVoices {
    int voice = -1;  // opened on the first Play
    std::vector<OneShot> oneShots;
  };

  // The backend, once the opening is done (waiting for it the first time).
  AudioBackend& backend() const;
  // True once the worker opening the device has finished.
  bool OpeningDone() const;

  World& world_;
  mutable std::future<std::unique_ptr<AudioBackend>> opening_;
  mutable std::unique_ptr<AudioBackend> backend_;
  mutable bool silent_ = true;
  mutable std::vector<std::string> toPrepare_;  // clips asked to be prepared before the device opened
  std::map<ComponentId, SourceVoices> sources_;
};

}  // namespace engine
