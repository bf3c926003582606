/*
 * Maps voices to mixer channels and clip names to chunk numbers. A prepared clip waits in
 * decoding_ until its first play collects the result and moves it to chunks_, so a name is not in
 * both. Play, Stop, IsPlaying and SetVolume ask the pool first, so a number that is not open
 * leaves the channels alone.
 */
#include "engine/audio/mixer_audio_backend.h"

#include "engine/core/log.h"
#include "engine/data/asset_cache.h"

namespace engine {
namespace {

// The browser build has no threads: there a prepared clip decodes at its first play.
#ifdef __EMSCRIPTEN__
constexpr std::launch kDecodeLaunch = std::launch::deferred;
#else
constexpr std::launch kDecodeLaunch = std::launch::async;
#endif

}  // namespace

MixerAudioBackend::MixerAudioBackend(std::unique_ptr<SdlAudio> device) : device_(std::move(device)) {}

// Must run while device_ still exists, since Keep hands it each chunk. With a deferred launch,
// get() does the decoding here.
MixerAudioBackend::~MixerAudioBackend() {
  for (auto& [name, decoding] : decoding_) device_->Keep(decoding.get().chunk);
}

int MixerAudioBackend::OpenVoice() {
  const int voice = pool_.Open();
  // Voice 0 makes size() 1: the channel has to exist before its volume is set.
  device_->EnsureChannels(pool_.size());
  // A reused number may still carry the volume of its last holder.
  device_->SetVolume(voice, 1.0f);
  return voice;
}

void MixerAudioBackend::CloseVoice(int voice) {
  // Halted before the number is free, so the next holder does not start with a sounding channel.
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

void MixerAudioBackend::Prepare(const std::string& clipName) {
  if (chunks_.contains(clipName) || decoding_.contains(clipName)) return;
  // The name is copied because the task can outlive the caller's string. The task touches no
  // member and returns its result only through the future.
  decoding_.emplace(clipName, std::async(kDecodeLaunch, [clipName] {
                      Decoded decoded;
                      const std::shared_ptr<const AudioClip> clip = LoadAudioClip(clipName);
                      if (clip) decoded.chunk = SdlAudio::DecodeChunk(clip->bytes, decoded.error);
                      else decoded.error = "cannot read the clip";
                      return decoded;
                    }));
}

int MixerAudioBackend::ChunkOf(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second;
  std::string error;
  int chunk = -1;
  if (auto ahead = decoding_.find(clip.name); ahead != decoding_.end()) {
    Decoded decoded = ahead->second.get();  // its first play waits for the worker if need be
    decoding_.erase(ahead);
    error = std::move(decoded.error);
    chunk = device_->Keep(decoded.chunk);
  } else {
    chunk = device_->Decode(clip.bytes, error);
  }
  if (chunk < 0) Log::Warning("audio: cannot decode \"" + clip.name + "\": " + error);
  // A failure is stored as -1 too, so later plays neither decode nor log again.
  chunks_[clip.name] = chunk;
  return chunk;
}

}  // namespace engine
