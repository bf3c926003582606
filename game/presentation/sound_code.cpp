/*
 * Plays music on one source and effects on others, with clips chosen by their number in
 * audioClipBgm and audioClipSe. Effects that use the count go round the pool through se_count,
 * while the rest go to the dedicated source. Update runs down the cool-down that thins out the
 * Clean effect.
 */
#include "game/presentation/sound_code.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace washday {
namespace {

constexpr float kCleanCoolTime = 0.05f;

void PlayOn(engine::AudioSource& source, const engine::AssetRef& clip, bool loop) {
  // Whatever the source was playing is cut off, so a source carries one sound at a time.
  source.Stop();
  source.clip = clip;
  source.loop = loop;
  source.Play();
}

}  // namespace

void SoundCode::Describe(engine::Fields<SoundCode>& fields) {
  fields.Field("objectAudioBGM", &SoundCode::objectAudioBGM)
      .Field("audioSources", &SoundCode::audioSources)
      .Field("specialSoundEffects", &SoundCode::specialSoundEffects)
      .Field("audioClipBgm", &SoundCode::audioClipBgm)
      .Field("audioClipSe", &SoundCode::audioClipSe);
}

void SoundCode::Start() {
  bgm_index = -1;
  se_count = 0;
  PrepareClips();
}

// The music and effects are made ready from the boot on, so that the first play of each (the
// cleared music at a day's end above all) does not decode it in its frame.
void SoundCode::PrepareClips() const {
  engine::AudioSystem* audio = engine::AudioSystem::Current();
  if (!audio) return;
  for (const engine::AssetRef& clip : audioClipBgm) {
    if (clip) audio->Prepare(clip.name);
  }
  for (const engine::AssetRef& clip : audioClipSe) {
    if (clip) audio->Prepare(clip.name);
  }
}

void SoundCode::Update() { collectSoundCoolTime -= world().time().deltaTime; }

engine::AudioSource* SoundCode::MusicSource() const {
  return objectAudioBGM ? objectAudioBGM->GetComponent<engine::AudioSource>() : nullptr;
}

void SoundCode::PlayBGM(int num, bool loop_flag) {
  engine::AudioSource* music = MusicSource();
  if (!music) return;
  // The at() throws for a number outside the list, before bgm_index changes, so the index keeps
  // naming the last music started.
  PlayOn(*music, audioClipBgm.at(static_cast<size_t>(num)), loop_flag);
  bgm_index = num;
}

void SoundCode::StopBGM() {
  if (engine::AudioSource* music = MusicSource()) music->Stop();
  bgm_index = -1;
}

void SoundCode::PlaySE(SoundEffects se, bool useCount) {
  // The limit sits in this overload alone: a call with the plain number 7 goes past it and does
  // not start the cool-down.
  if (se == SoundEffects::Clean) {
    if (collectSoundCoolTime > 0.0f) return;
    collectSoundCoolTime = kCleanCoolTime;
  }
  PlaySE(static_cast<int>(se), useCount);
}

void SoundCode::PlaySE(int num, bool count_use) {
  engine::AudioSource* source = nullptr;
  // With an empty pool a counted effect is dropped; it does not fall back to the dedicated source.
  if (count_use && !audioSources.empty()) {
    source = audioSources[static_cast<size_t>(se_count)].get();
    // Three sources are taken as 0, 1, 2, 0, so a fourth effect cuts off the first if it still
    // sounds. An empty slot uses up its turn in silence.
    se_count = (se_count + 1) % static_cast<int>(audioSources.size());
  } else if (!count_use) {
    source = specialSoundEffects.get();
  }
  if (source) PlayOn(*source, audioClipSe.at(static_cast<size_t>(num)), false);
}

// Leaves the dedicated source playing.
void SoundCode::StopSE() {
  for (auto& source : audioSources) {
    if (source) source->Stop();
  }
}

void SoundCode::SetBGMVolume(float data) {
  if (engine::AudioSource* music = MusicSource()) music->volume = data * 0.5f;
}

void SoundCode::SetSEVolume(float data) {
  for (auto& source : audioSources) {
    if (source) source->volume = data;
  }
}

}  // namespace washday
