/*
 * Imitates playback by counting down: Play stores the clip's length in the voice's slot, Advance
 * takes the passed time off it, and IsPlaying reads the flag that falls at zero. OpenVoice keeps
 * voices_ as long as the pool, so Find can index it by any open number.
 */
#include "engine/audio/silent_audio_backend.h"

namespace engine {

int SilentAudioBackend::OpenVoice() {
  const int voice = pool_.Open();
  voices_.resize(static_cast<size_t>(pool_.size()));
  // A reused slot still holds its last holder's state.
  voices_[static_cast<size_t>(voice)] = {};
  return voice;
}

void SilentAudioBackend::CloseVoice(int voice) {
  // Stop comes first: once the number is closed Find returns null, and the slot would stay marked
  // as playing.
  Stop(voice);
  pool_.Close(voice);
}

void SilentAudioBackend::Play(int voice, const AudioClip& clip, bool loop, float volume) {
  if (Voice* v = Find(voice)) *v = {true, loop, clip.seconds(), volume};
}

void SilentAudioBackend::Stop(int voice) {
  if (Voice* v = Find(voice)) v->playing = false;
}

bool SilentAudioBackend::IsPlaying(int voice) const {
  return pool_.IsOpen(voice) && voices_[static_cast<size_t>(voice)].playing;
}

void SilentAudioBackend::SetVolume(int voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = volume;
}

void SilentAudioBackend::Advance(double seconds) {
  constexpr double kEpsilon = 1e-9;  // frame times that add up to the length end the clip
  for (Voice& voice : voices_) {
    if (!voice.playing || voice.loop) continue;
    voice.remaining -= seconds;
    if (voice.remaining <= kEpsilon) voice.playing = false;
  }
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(int voice) {
  return pool_.IsOpen(voice) ? &voices_[static_cast<size_t>(voice)] : nullptr;
}

}  // namespace engine
