#include "engine/audio/mixer_audio_backend.h"

#include "engine/core/log.h"

namespace engine {

MixerAudioBackend::MixerAudioBackend(std::unique_ptr<SdlAudio> device) : device_(std::move(device)) {}

int MixerAudioBackend::OpenVoice() {
  const int voice = pool_.Open();
  device_->EnsureChannels(pool_.size());
  device_->SetVolume(voice, 1.0f);
  return voice;
}

void MixerAudioBackend::CloseVoice(int voice) {
  device_->Halt(voice);
  pool_.Close(voice);
}

void MixerAudioBackend::Play(int voice, const AudioClip& clip, bool loop, float volume) {
  const int chunk = ChunkOf(clip);
  if (chunk < 0 || !pool_.IsOpen(voice)) return;
  device_->SetVolume(voice, volume);
  std::string error;
  if (!device_->Play(voice, chunk, loop, error)) Log::Warning("audio: cannot play \"" + clip.name + "\": " + error);
}

void MixerAudioBackend::Stop(int voice) {
  if (pool_.IsOpen(voice)) device_->Halt(voice);
}

bool MixerAudioBackend::IsPlaying(int voice) const { return pool_.IsOpen(voice) && device_->IsPlaying(voice); }

void MixerAudioBackend::SetVolume(int voice, float volume) {
  if (pool_.IsOpen(voice)) device_->SetVolume(voice, volume);
}

int MixerAudioBackend::ChunkOf(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second;
  std::string error;
  const int chunk = device_->Decode(clip.bytes, error);
  if (chunk < 0) Log::Warning("audio: cannot decode \"" + clip.name + "\": " + error);
  chunks_[clip.name] = chunk;
  return chunk;
}

}  // namespace engine
