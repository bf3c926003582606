/*
 * Drives a sound player by effect number and reads back which audio source got which clip. The
 * fixture builds the sources and runs one frame before each test body. The tests then follow
 * se_count, the index of the next pooled source, which goes up by one for a pooled effect and
 * wraps after the last. Volumes are read from the sources themselves.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "game/presentation/sound_code.h"

namespace washday {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// A sound player with a pool of four sources, a dedicated one and a music source.
class SoundCodeTest : public ::testing::Test {
 protected:
  SoundCodeTest() : audio(world, engine::AudioOutput::Silent) {
    engine::Object& object = world.CreateObject("SoundCode");
    sound = &object.AddComponent<SoundCode>();
    for (int i = 0; i < 4; ++i) {
      auto& source = world.CreateObject("Pool", &object).AddComponent<engine::AudioSource>();
      source.playOnAwake = false;
      sound->audioSources.emplace_back(&source);
    }
    auto& special = world.CreateObject("Special", &object).AddComponent<engine::AudioSource>();
    special.playOnAwake = false;
    special.volume = 0.8f;
    sound->specialSoundEffects = &special;
    engine::Object& music = world.CreateObject("Music", &object);
    music.AddComponent<engine::AudioSource>().playOnAwake = false;
    sound->objectAudioBGM = music;
    sound->audioClipSe.clear();
    // The clip name carries its index, so an assertion on clip.name tells which entry an effect
    // number picked.
    for (int i = 0; i < 10; ++i) sound->audioClipSe.push_back({"clip" + std::to_string(i)});
    world.RunFrame(kFrame);
  }
  engine::AudioSource& Pool(int i) { return *sound->audioSources[static_cast<size_t>(i)]; }

  engine::World world;
  engine::AudioSystem audio;
  SoundCode* sound = nullptr;
};

TEST_F(SoundCodeTest, CleanSoundsAtMostOnceEvery50Milliseconds) {
  sound->PlaySE(SoundEffects::Clean, true);
  EXPECT_EQ(sound->se_count, 1);
  world.RunFrame(0.03f);
  sound->PlaySE(SoundEffects::Clean, true);
  EXPECT_EQ(sound->se_count, 1);  // 0.03 s after: dropped
  world.RunFrame(0.03f);
  sound->PlaySE(SoundEffects::Clean, true);
  EXPECT_EQ(sound->se_count, 2);  // 0.06 s after: plays
  // The index goes from 2 to 3 and then wraps to 0, so both clicks took a source although no frame
  // ran between them.
  sound->PlaySE(SoundEffects::ButtonClick, true);
  sound->PlaySE(SoundEffects::ButtonClick, true);
  EXPECT_EQ(sound->se_count, 0);  // other effects are not limited
}

TEST_F(SoundCodeTest, TheFifthPooledEffectReusesTheFirstSource) {
  // Effects 0 to 3 fill sources 0 to 3; effect 4 wraps to source 0, replaces clip0 there and
  // leaves the index at 1.
  for (int i = 0; i < 5; ++i) sound->PlaySE(i, true);
  EXPECT_EQ(sound->se_count, 1);
  EXPECT_EQ(Pool(0).clip.name, "clip4");
  EXPECT_EQ(Pool(3).clip.name, "clip3");
}

TEST_F(SoundCodeTest, DedicatedEffectsBypassThePoolAndTheSwitch) {
  sound->SetBGMVolume(0.0f);
  sound->SetSEVolume(0.0f);
  // Even with false as the second argument and the effect volume at 0, the effect gets its clip;
  // se_count stays at 0 because no pooled source is used.
  sound->PlaySE(SoundEffects::CollectEnergy, false);
  EXPECT_EQ(sound->se_count, 0);
  EXPECT_EQ(sound->specialSoundEffects->clip.name, "clip8");
  EXPECT_FLOAT_EQ(sound->specialSoundEffects->volume, 0.8f);
  EXPECT_FLOAT_EQ(Pool(2).volume, 0.0f);
  sound->SetBGMVolume(1.0f);
  sound->SetSEVolume(1.0f);
  // A music volume of 1 puts the source at 0.5, while an effect volume of 1 reaches the pooled
  // sources unscaled.
  EXPECT_FLOAT_EQ(sound->objectAudioBGM->GetComponent<engine::AudioSource>()->volume, 0.5f);
  EXPECT_FLOAT_EQ(Pool(0).volume, 1.0f);
}

}  // namespace
}  // namespace washday
