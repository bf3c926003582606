/*
 * Checks that length, sample rate and channel count are read from the bytes of WAV and OGG files.
 * Test files are built in memory and then cut short or altered at chosen offsets.
 * ReadAudioClipInfo picks the format from the bytes, while ReadWavInfo and ReadOggVorbisInfo are
 * called directly for cases of one format. On failure the result is empty and the reason is in the
 * error string.
 */
#include "engine/audio/audio_clip_info.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/sound_files.h"

namespace engine {
namespace {

using test::Bytes;

struct WavCase {
  double seconds;
  int sampleRate;
  int channels;
  int bits;
};

class WavLength : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavLength, ComesFromTheDataSizeAndByteRate) {
  const WavCase& c = GetParam();
  std::string error;
  const auto info = ReadAudioClipInfo(test::MakeWav(c.seconds, c.sampleRate, c.channels, c.bits), error);
  ASSERT_TRUE(info) << error;
  // The sound holds a whole number of samples, so it can differ from the wanted length by up to
  // one: 0.25 s at 22050 Hz would be 5512.5 samples.
  EXPECT_NEAR(info->seconds, c.seconds, 1.0 / c.sampleRate);
  EXPECT_EQ(info->sampleRate, c.sampleRate);
  EXPECT_EQ(info->channels, c.channels);
}

// The formats differ in bytes per second: 8000 * 1 * 2 = 16000 for the first, 22050 * 2 * 2 =
// 88200 for the second. A length of zero is a valid file, not an error.
INSTANTIATE_TEST_SUITE_P(Formats, WavLength,
                         ::testing::Values(WavCase{0.5, 8000, 1, 16}, WavCase{0.25, 22050, 2, 16},
                                           WavCase{1.0, 11025, 1, 8}, WavCase{0.0, 8000, 1, 16}));

TEST(WavHeader, SkipsOtherChunksIncludingTheirPadByte) {
  Bytes odd;
  test::PutTag(odd, "LIST");
  // The chunk's size field says 3 although 4 bytes follow, since RIFF pads chunks to an even
  // length and does not count the pad. A reader that skipped 3 would look for the next tag one
  // byte too early.
  test::PutLittleEndian(odd, 3, 4);
  test::Append(odd, {'a', 'b', 'c', 0});  // three bytes and the pad
  std::string error;
  const auto info = ReadWavInfo(test::MakeWav(0.5, 8000, 1, 16, odd), error);
  ASSERT_TRUE(info) << error;
  EXPECT_NEAR(info->seconds, 0.5, 1e-3);
}

TEST(WavHeader, ACutOffFileCountsTheSoundItHolds) {
  Bytes wav = test::MakeWav(1.0);
  // The header still announces a full second. The length has to come from the bytes present,
  // slightly under half a second because the header takes up part of what is left.
  wav.resize(wav.size() / 2);
  std::string error;
  const auto info = ReadWavInfo(wav, error);
  ASSERT_TRUE(info) << error;
  EXPECT_LT(info->seconds, 0.55);
  EXPECT_GT(info->seconds, 0.45);
}

TEST(WavHeader, BrokenFilesSayWhatIsWrong) {
  const Bytes wav = test::MakeWav(0.5);
  // In this layout the RIFF header takes 12 bytes and the format chunk 24, so 36 bytes stop just
  // before the data chunk and 30 stop inside the format chunk. Bytes 28 to 31 hold the byte rate,
  // which the length is divided by.
  Bytes noData(wav.begin(), wav.begin() + 36);
  Bytes shortFormat(wav.begin(), wav.begin() + 30);
  Bytes zeroRate = wav;
  std::fill(zeroRate.begin() + 28, zeroRate.begin() + 32, 0);
  const struct {
    Bytes bytes;
    const char* message;
  } cases[] = {
      {{}, "neither a WAV nor an OGG file"},
      {{'R', 'I', 'F', 'F', 0, 0}, "not a WAV file"},
      {noData, "no data chunk"},
      {shortFormat, "no complete format chunk"},
      {zeroRate, "a byte rate of 0"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadAudioClipInfo(c.bytes, error));
    EXPECT_EQ(error, c.message);
  }
}

// Builds a stream from an identification page and one page per granule position, with the same
// serial number throughout. A body of 300 bytes needs more than one entry in the page's segment
// table, as an entry covers at most 255.
Bytes OggStream(std::initializer_list<uint64_t> granules) {
  Bytes ogg = test::MakeOggPage(0, 7, test::VorbisIdentification(2, 44100));
  for (uint64_t granule : granules) {
    const Bytes page = test::MakeOggPage(granule, 7, Bytes(300, 0x55));
    test::Append(ogg, page);
  }
  return ogg;
}

TEST(OggHeader, LengthIsTheLastGranulePositionOverTheRate) {
  std::string error;
  const auto info = ReadAudioClipInfo(OggStream({22050, 44100, 66150}), error);
  ASSERT_TRUE(info) << error;
  // 66150 / 44100 = 1.5; the granule position counts samples from the start, so the pages are not
  // added up.
  EXPECT_DOUBLE_EQ(info->seconds, 1.5);
  EXPECT_EQ(info->channels, 2);
  EXPECT_EQ(info->sampleRate, 44100);
}

TEST(OggHeader, ACutOffLastPageIsLeftOut) {
  Bytes ogg = OggStream({22050, 44100, 66150});
  ogg.resize(ogg.size() - 10);
  std::string error;
  const auto info = ReadOggVorbisInfo(ogg, error);
  ASSERT_TRUE(info) << error;
  // Without its last 10 bytes the third page is incomplete, so the second one decides: 44100 /
  // 44100 = 1.
  EXPECT_DOUBLE_EQ(info->seconds, 1.0);
}

TEST(OggHeader, BrokenStreamsSayWhatIsWrong) {
  Bytes garbled = OggStream({44100});
  // The size of the first page is the offset of the second, so this overwrites the first letter of
  // its marker.
  garbled[test::MakeOggPage(0, 7, test::VorbisIdentification(2, 44100)).size()] = 'X';  // the second page's "OggS"
  const Bytes notVorbis =
      test::MakeOggPage(0, 7, Bytes{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0, 0, 0, 0, 0, 0});
  std::string error;
  EXPECT_FALSE(ReadOggVorbisInfo(notVorbis, error));
  EXPECT_EQ(error, "no Vorbis identification header");
  EXPECT_FALSE(ReadOggVorbisInfo(garbled, error));
  EXPECT_NE(error.find("a broken Ogg page at byte"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
