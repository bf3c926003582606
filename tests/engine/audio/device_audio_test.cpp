// The SDL2_mixer device path. SDL_AUDIODRIVER chooses the driver: "dummy" opens a
// device without sound hardware; a driver that does not exist makes opening fail.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/engine/audio/audio_fixture.h"

namespace engine {
namespace {

class DeviceAudio : public test::AudioFixture {
 protected:
  void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    AudioFixture::TearDown();
  }
  // An OGG file that passes the header checks but holds no Vorbis stream the mixer can decode.
  static test::Bytes UndecodableOgg() {
    test::Bytes ogg = test::MakeOggPage(0, 7, test::VorbisIdentification(1, 8000));
    test::Append(ogg, test::MakeOggPage(8000, 7, test::Bytes(100, 0x55)));
    return ogg;
  }
  AudioSource& AddSource(const char* clip) {
    auto& source = world.CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = {clip};
    return source;
  }
};

TEST_F(DeviceAudio, WithoutADeviceItSaysSoOnceAndPlaysSilent) {
  UseDriver("washday_no_such_driver");
  AudioSystem audio(world, AudioOutput::Device);
  EXPECT_TRUE(audio.silent());
  size_t said = 0;
  for (const auto& line : lines) {
    const bool matches = line.starts_with("audio: no device (") && line.ends_with("); playing silent");
    said += matches;
  }
  EXPECT_EQ(said, 1u);

  AudioSource& source = AddSource("audio/half.wav");
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  RunFrames(6);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(DeviceAudio, TheMixerChannelCarriesTheSourceState) {
  UseDriver("dummy");
  AudioSystem audio(world, AudioOutput::Device);
  if (audio.silent()) GTEST_SKIP() << "this SDL has no dummy audio driver";
  AudioSource& music = AddSource("audio/long.wav");
  AudioSource& effect = AddSource("audio/half.wav");
  music.loop = true;
  music.Play();
  effect.Play();
  effect.PlayOneShot({"audio/half.wav"});
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(effect.isPlaying());
  effect.Stop();  // its own channel only
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
}

// The device opens on a worker; frames without sound run on, and the first sound waits for it.
TEST_F(DeviceAudio, FramesBeforeTheFirstSoundRunWhileTheDeviceOpens) {
  UseDriver("dummy");
  AudioSystem audio(world, AudioOutput::Device);
  RunFrames(3);
  AudioSource& source = AddSource("audio/half.wav");
  source.Play();
  if (audio.silent()) GTEST_SKIP() << "this SDL has no dummy audio driver";
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(DeviceAudio, UndecodableFilesAreLoggedAndPlayNothing) {
  UseDriver("dummy");
  AudioSystem audio(world, AudioOutput::Device);
  if (audio.silent()) GTEST_SKIP() << "this SDL has no dummy audio driver";
  WriteAsset("audio/garbage.ogg", UndecodableOgg());
  AudioSource& source = AddSource("audio/garbage.ogg");
  source.Play();
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  size_t said = 0;
  for (const auto& line : lines) said += line.find("audio: cannot decode \"audio/garbage.ogg\"") != std::string::npos;
  EXPECT_EQ(said, 1u);
}

// Clips prepared before the device has opened decode on a worker; their first play takes the
// decoded chunk, and one that cannot be decoded says so once, as an unprepared one would.
TEST_F(DeviceAudio, PreparedClipsPlayAndReportWhatCannotBeDecoded) {
  UseDriver("dummy");
  WriteAsset("audio/garbage.ogg", UndecodableOgg());
  AudioSystem audio(world, AudioOutput::Device);
  audio.Prepare("audio/long.wav");
  audio.Prepare("audio/garbage.ogg");
  audio.Prepare("audio/missing.wav");
  RunFrames(3);
  AudioSource& music = AddSource("audio/long.wav");
  AudioSource& broken = AddSource("audio/garbage.ogg");
  music.Play();
  broken.Play();
  broken.Play();
  if (audio.silent()) GTEST_SKIP() << "this SDL has no dummy audio driver";
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(broken.isPlaying());
  size_t said = 0;
  for (const auto& line : lines) said += line.find("audio: cannot decode \"audio/garbage.ogg\"") != std::string::npos;
  EXPECT_EQ(said, 1u);
}

}  // namespace
}  // namespace engine
