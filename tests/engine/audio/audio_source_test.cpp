/*
 * Plays sources through an audio system whose backend makes no sound but records volumes, opened
 * voices and closed voices. Calls on a source travel through the system to the backend, and the
 * tests look at both ends: isPlaying on the source and the records in the backend. Time passes in
 * frames of 0.1 s, so the half-second clip is checked after four frames and after six, clear of
 * rounding at exactly five. The last test leaves the system out to see how a source behaves alone.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio_components.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/data/prefabs.h"
#include "tests/engine/audio/audio_fixture.h"

namespace engine {
namespace {

// The silent backend, noting the volume each voice last heard and which voices closed.
class RecordingBackend : public SilentAudioBackend {
 public:
  // Entries are kept after a voice closes, so the size of the map is the number of different voice
  // numbers heard so far.
  std::map<int, float> volumes;
  std::vector<int> closed;
  int opened = 0;

  int OpenVoice() override {
    ++opened;
    return SilentAudioBackend::OpenVoice();
  }
  void CloseVoice(int voice) override {
    closed.push_back(voice);
    SilentAudioBackend::CloseVoice(voice);
  }
  void Play(int voice, const AudioClip& clip, bool loop, float volume) override {
    // Play and SetVolume write to the same record, so a test sees the latest volume whichever call
    // brought it.
    volumes[voice] = volume;
    SilentAudioBackend::Play(voice, clip, loop, volume);
  }
  void SetVolume(int voice, float volume) override {
    volumes[voice] = volume;
    SilentAudioBackend::SetVolume(voice, volume);
  }
};

class SilentSources : public test::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    source.clip = {"audio/half.wav"};
  }

  // The order of these members matters: the system takes ownership of the backend in its
  // initialiser, and this plain pointer remains for reading the records while the system lives.
  RecordingBackend* backend = new RecordingBackend();  // owned by the system
  AudioSystem audio{world, std::unique_ptr<AudioBackend>(backend), true};
  Object& speaker = world.CreateObject("speaker");
  AudioSource& source = speaker.AddComponent<AudioSource>();
};

TEST_F(SilentSources, AClipPlaysForItsLengthThenEnds) {
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  RunFrames(4);
  EXPECT_TRUE(source.isPlaying());
  RunFrames(2);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentSources, ALoopKeepsPlayingUntilStopped) {
  source.loop = true;
  source.Play();
  // Three seconds, or six times the clip's length.
  RunFrames(30);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentSources, PlayingAgainStartsFromTheBeginning) {
  source.Play();
  RunFrames(4);
  source.Play();
  // Eight frames in all are 0.8 s, longer than the clip, so it can still be playing only if the
  // second Play reset the time. Two more frames make 0.6 s since then.
  RunFrames(4);
  EXPECT_TRUE(source.isPlaying());
  RunFrames(2);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentSources, PlayingTimeIsUnscaled) {
  world.time().timeScale = 0.0f;  // paused game, music goes on
  source.Play();
  // With a time scale of 0 the scaled clock stands still, so the clip can end only by real frame
  // time.
  RunFrames(6);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentSources, PlaysOnEnableAndStopsOnDisable) {
  Object& radio = world.CreateObject("radio");
  // The object is switched off before the source is added, so that the clip is in place by the
  // time the source is enabled.
  radio.SetActive(false);
  auto& music = radio.AddComponent<AudioSource>();
  music.clip = {"audio/long.wav"};
  radio.SetActive(true);
  EXPECT_TRUE(music.isPlaying());
  radio.SetActive(false);
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(SilentSources, VolumeAndMuteReachTheVoiceWithinTheFrame) {
  source.volume = 0.5f;
  source.Play();
  // One voice has been played so far, so the first entry is the source's own.
  const int voice = backend->volumes.begin()->first;
  EXPECT_FLOAT_EQ(backend->volumes[voice], 0.5f);
  source.mute = true;
  RunFrames(1);
  EXPECT_FLOAT_EQ(backend->volumes[voice], 0.0f);
  EXPECT_TRUE(source.isPlaying());  // muted, not stopped
  source.mute = false;
  source.volume = 0.8f;
  RunFrames(1);
  EXPECT_FLOAT_EQ(backend->volumes[voice], 0.8f);
}

TEST_F(SilentSources, OneShotsOverlapTheClipAndFollowTheVolume) {
  source.volume = 0.8f;
  source.Play();
  source.PlayOneShot({"audio/long.wav"}, 0.5f);
  source.PlayOneShot({"audio/long.wav"}, 0.5f);
  EXPECT_EQ(backend->opened, 3);  // the clip's voice and one for each one-shot
  // A one-shot is heard at its own volume times the source's: 0.5 * 0.8 = 0.4. The source's part
  // is followed while it plays, so 0.4 on the source later gives 0.2.
  EXPECT_FLOAT_EQ(backend->volumes[1], 0.4f);
  source.volume = 0.4f;
  RunFrames(1);
  EXPECT_FLOAT_EQ(backend->volumes[2], 0.2f);
  RunFrames(6);  // the clip has ended; the one-shots go on
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(backend->closed.empty());
  RunFrames(20);  // now they have ended too, and their voices are free again
  // Voice 0 is missing from the list although its clip ended long ago: the source keeps its own
  // voice for the next Play and gives back just those of the one-shots.
  EXPECT_EQ(backend->closed, (std::vector<int>{1, 2}));
}

TEST_F(SilentSources, ADestroyedSourceFreesItsVoices) {
  source.Play();
  source.PlayOneShot({"audio/long.wav"});
  // The source is destroyed with both voices still playing, so it is the destruction that must
  // close them, not the end of a clip.
  world.Destroy(speaker);
  RunFrames(1);
  EXPECT_EQ(backend->closed.size(), 2u);
  Object& next = world.CreateObject("next");
  auto& reuse = next.AddComponent<AudioSource>();
  reuse.clip = {"audio/half.wav"};
  reuse.Play();
  EXPECT_TRUE(reuse.isPlaying());
  EXPECT_EQ(backend->volumes.size(), 2u);  // voice numbers 0 and 1 came back into use
}

TEST_F(SilentSources, BrokenAndMissingFilesAreLoggedOnceAndPlayNothing) {
  WriteAsset("audio/broken.wav", test::Bytes{'R', 'I', 'F', 'F', 1, 2, 3});
  for (const char* name : {"audio/broken.wav", "audio/missing.ogg", "../outside.wav"}) {
    source.clip = {name};
    // Played twice to show that a failed clip is remembered: the three names give three warnings,
    // not six.
    source.Play();
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << name;
  }
  std::vector<std::string> warnings;
  for (const auto& line : lines) {
    if (line.starts_with("!")) warnings.push_back(line);
  }
  // The assertion guards the indexing below. The warnings come in the order of the names: a
  // damaged file, a missing one and a path that leaves the folder.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("audio: cannot use \"audio/broken.wav\": not a WAV file"), std::string::npos)
      << warnings[0];
  EXPECT_NE(warnings[1].find("cannot read the file"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[2].find("may not leave the assets folder"), std::string::npos) << warnings[2];
}

TEST_F(SilentSources, SourcesComeFromPrefabFiles) {
  // The component type has to be registered before the prefab is created, as the file refers to it
  // by name.
  RegisterAudioComponents();
  const std::string prefab = R"({"name": "Radio", "components": [
      {"type": "AudioSource", "clip": "audio/half.wav", "loop": true, "volume": 0.5, "playOnAwake": true}]})";
  WriteAsset("prefabs/Radio.json", test::Bytes(prefab.begin(), prefab.end()));
  AudioSource& radio = *InstantiatePrefab("Radio").GetComponent<AudioSource>();
  RunFrames(10);
  EXPECT_TRUE(radio.isPlaying());  // looping
  // The fixture's own source has not played, so the radio's voice is number 0.
  EXPECT_FLOAT_EQ(backend->volumes[0], 0.5f);
}

TEST(AudioWithoutSystem, SourcesStaySilentAndSaySoOnce) {
  World world;
  auto& source = world.CreateObject("lonely").AddComponent<AudioSource>();
  source.clip = {"audio/any.wav"};
  int warnings = 0;
  const int listener =
      Log::AddListener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  source.Play();
  source.Play();
  // The listener refers to a local variable, so it is removed before the test ends.
  Log::RemoveListener(listener);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_LE(warnings, 1);  // once for the whole run, so none if an earlier test already heard it
}

}  // namespace
}  // namespace engine
