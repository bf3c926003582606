/*
 * Forwards a source's playback to the current AudioSystem under the component's id, by which the
 * system finds its voices. Clips come from the asset cache through LoadAudioClip. Update sends the
 * volume only when it differs from the last one sent. Disabling stops the sound but keeps the
 * source's own voice; destroying the component releases it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

AudioSystem* SystemFor(const Object& object) {
  AudioSystem* system = AudioSystem::Current();
  // Shared by all sources, so a missing system is logged once per run, naming the source that
  // asked first.
  static bool warned = false;
  if (!system && !warned) {
    warned = true;
    Log::Warning("audio: no audio system; \"" + object.name() + "\" and every other source stay silent");
  }
  return system;
}

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
  // Muting shows up here as a volume of 0, so mute and volume changes take the same path and the
  // clip plays on underneath.
  if (audibleVolume() == sentVolume_) return;
  sentVolume_ = audibleVolume();
  if (AudioSystem* system = AudioSystem::Current()) system->SetVolume(id(), sentVolume_);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (AudioSystem* system = AudioSystem::Current()) system->Release(id());
}

void AudioSource::Play() {
  AudioSystem* system = SystemFor(object());
  if (!system || !clip) return;
  playing_ = LoadAudioClip(clip.name);
  if (!playing_) return;
  sentVolume_ = audibleVolume();
  system->Play(id(), *playing_, loop, sentVolume_);
}

void AudioSource::Stop() {
  if (AudioSystem* system = AudioSystem::Current()) system->Stop(id());
}

void AudioSource::PlayOneShot(const AssetRef& oneShot, float volumeScale) {
  AudioSystem* system = SystemFor(object());
  if (!system || !oneShot) return;
  const std::shared_ptr<const AudioClip> sound = LoadAudioClip(oneShot.name);
  if (!sound) return;
  sentVolume_ = audibleVolume();
  system->PlayOneShot(id(), *sound, sentVolume_, volumeScale);
}

bool AudioSource::isPlaying() const {
  const AudioSystem* system = AudioSystem::Current();
  return system && system->IsPlaying(id());
}

}  // namespace engine
