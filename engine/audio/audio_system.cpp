/*
 * Maps each source id to its voices and turns requests into calls on one backend. That backend may
 * arrive late: opening_ holds the result until backend() takes it, and from then on backend_ is
 * used. Starting a sound goes through backend() and so may wait, while Prepare never does.
 * BeginFrame passes time on and closes the voices of finished one-shots.
 */
#include "engine/audio/audio_system.h"

#include <chrono>

#include "engine/audio/mixer_audio_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

AudioSystem* g_current = nullptr;

std::unique_ptr<AudioBackend> OpenDevice() {
  std::string error;
  std::unique_ptr<SdlAudio> device = SdlAudio::Open(error);
  if (!device) {
    Log::Info("audio: no device (" + error + "); playing silent");
    return nullptr;
  }
  return std::make_unique<MixerAudioBackend>(std::move(device));
}

std::unique_ptr<AudioBackend> OpenBackend(AudioOutput output) {
  std::unique_ptr<AudioBackend> device = output == AudioOutput::Device ? OpenDevice() : nullptr;
  // A device that fails to open is replaced by silence here, so the future delivers a backend
  // either way.
  return device ? std::move(device) : std::make_unique<SilentAudioBackend>();
}

// Where there are threads the device opens on one; the browser opens it at the first use.
std::future<std::unique_ptr<AudioBackend>> StartOpening(AudioOutput output) {
#ifdef __EMSCRIPTEN__
  return std::async(std::launch::deferred, OpenBackend, output);
#else
  return std::async(output == AudioOutput::Device ? std::launch::async : std::launch::deferred, OpenBackend, output);
#endif
}

}  // namespace

AudioSystem::AudioSystem(World& world, AudioOutput output) : world_(world), opening_(StartOpening(output)) {
  world_.AddSystem(*this);
  g_current = this;
}

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend, bool silent)
    : world_(world), backend_(std::move(backend)), silent_(silent) {
  world_.AddSystem(*this);
  g_current = this;
}

AudioSystem::~AudioSystem() {
  world_.RemoveSystem(*this);
  if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_current; }

bool AudioSystem::silent() const {
  backend();
  return silent_;
}

AudioBackend& AudioSystem::backend() const {
  if (!backend_) {
    backend_ = opening_.get();
    // Asked of the object itself, since a requested device may have fallen back to silent.
    silent_ = dynamic_cast<SilentAudioBackend*>(backend_.get()) != nullptr;
    for (const std::string& clipName : toPrepare_) backend_->Prepare(clipName);
    toPrepare_.clear();
  }
  return *backend_;
}

void AudioSystem::Play(ComponentId source, const AudioClip& clip, bool loop, float volume) {
  SourceVoices& voices = sources_[source];
  // Opened once and kept until Release, so later clips of this source reuse the same voice and cut
  // each other.
  if (voices.voice < 0) voices.voice = backend().OpenVoice();
  backend().Play(voices.voice, clip, loop, volume);
}

void AudioSystem::PlayOneShot(ComponentId source, const AudioClip& clip, float volume, float volumeScale) {
  const int voice = backend().OpenVoice();
  sources_[source].oneShots.push_back({voice, volumeScale});
  backend().Play(voice, clip, false, volume * volumeScale);
}

void AudioSystem::Stop(ComponentId source) {
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  if (it->second.voice >= 0) backend().Stop(it->second.voice);
  // One-shot voices are closed rather than stopped because each belongs to a single play; the
  // source's own voice stays open for the next Play.
  for (const OneShot& oneShot : it->second.oneShots) backend().CloseVoice(oneShot.voice);
  it->second.oneShots.clear();
}

bool AudioSystem::IsPlaying(ComponentId source) const {
  // A source without a voice of its own answers false before reaching backend(), so asking does
  // not wait for the device.
  auto it = sources_.find(source);
  return it != sources_.end() && it->second.voice >= 0 && backend().IsPlaying(it->second.voice);
}

void AudioSystem::SetVolume(ComponentId source, float volume) {
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  if (it->second.voice >= 0) backend().SetVolume(it->second.voice, volume);
  // Each one-shot keeps its own scale: a source volume of 0.5 and a scale of 0.4 give 0.2.
  for (const OneShot& oneShot : it->second.oneShots) backend().SetVolume(oneShot.voice, volume * oneShot.volumeScale);
}

void AudioSystem::Release(ComponentId source) {
  auto it = sources_.find(source);
  if (it == sources_.end()) return;
  Stop(source);
  if (it->second.voice >= 0) backend().CloseVoice(it->second.voice);
  sources_.erase(it);
}

void AudioSystem::Prepare(const std::string& clipName) {
  if (backend_) backend_->Prepare(clipName);
  else toPrepare_.push_back(clipName);  // handed over once the device is open
}

bool AudioSystem::OpeningDone() const {
  // valid() comes first because waiting on an empty future is undefined. A deferred opening
  // reports deferred, not ready, so it does not start until backend() is first called.
  return opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioSystem::BeginFrame(World& world) {
  // Until something sounds the device is not waited for, only taken once it has opened.
  if (!backend_ && sources_.empty() && !OpeningDone()) return;
  // Time passes before the check below, so with a backend that keeps its own clock a one-shot
  // running out in this frame frees its voice at once.
  backend().Advance(world.time().unscaledDeltaTime);
  for (auto& [source, voices] : sources_) {
    std::erase_if(voices.oneShots, [this](const OneShot& oneShot) {
      if (backend().IsPlaying(oneShot.voice)) return false;
      backend().CloseVoice(oneShot.voice);
      return true;
    });
  }
}

}  // namespace engine
