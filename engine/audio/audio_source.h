#pragma once
// Plays sound files of assets/audio/ on its object: one clip at a time on its
// own voice (music gets a source of its own), plus overlapping one-shots.
// Needs an AudioSystem; without one it stays silent and says so once.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/data/component_registry.h"
#include "engine/data/prefabs.h"

namespace engine {

class AudioSource : public Component {
 public:
  AssetRef clip;            // e.g. "audio/wash.wav" (WAV or OGG)
  bool loop = false;        // read when Play starts the clip
  float volume = 1.0f;      // 0 .. 1; changes reach the playing sound by the end of the frame
  bool playOnAwake = true;  // plays the clip whenever the component is enabled
  bool mute = false;        // silences without stopping

  static void Describe(Fields<AudioSource>& fields);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Plays the clip from its start, cutting what this source played.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  // Plays another clip once over whatever this source plays, at volume × volumeScale.
  void PlayOneShot(const AssetRef& oneShot, float volumeScale = 1.0f);
  // Whether the clip started by Play still sounds (one-shots do not count).
  bool isPlaying() const;

 private:
  float audibleVolume() const { return mute ? 0.0f : volume; }

  std::shared_ptr<const AudioClip> playing_;  // kept while it may sound
  float sentVolume_ = 1.0f;                   // the volume the voices last heard
};

}  // namespace engine
