/*
 * Guards the committed sound files in three ways: the catalogue must name them in the expected
 * order, a fresh run of the synth must reproduce them byte for byte, and their WAV headers must
 * describe mono 16-bit sound of a sensible length. The table of shipped files drives all three
 * checks, so a new sound needs an entry there as well as in the catalogue.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "tests/engine/platform/temp_folder.h"
#include "tools/synth/sound_catalogue.h"
#include "tools/synth/wav_encoding.h"

namespace synth {
namespace {

const std::filesystem::path kCommitted = std::filesystem::path(WASHDAY_ASSETS_DIR) / "audio";

uint32_t ReadLittleEndian(const std::vector<unsigned char>& bytes, size_t at, int count) {
  uint32_t value = 0;
  // Starts at the highest byte and shifts it up as lower ones join: the bytes 44 AC 00 00 give
  // 0xAC44, which is 44100.
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<size_t>(i)];
  return value;
}

// Copies count bytes starting at the given offset; the caller must have checked that the vector is
// long enough.
std::string Text(const std::vector<unsigned char>& bytes, size_t at, size_t count) {
  return {bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + count)};
}

// The length limits are in seconds and both ends are allowed.
struct Shipped {
  const char* file;
  double minSeconds;
  double maxSeconds;
};

// Every file the game loads, in the game's effect order and then its music order.
const Shipped kShipped[] = {
    {"se_enhancement.wav", 0.2, 2.0},
    {"se_non_monetary_pickup.wav", 0.1, 1.0},
    {"se_money_pickup.wav", 0.1, 1.0},
    {"se_button_click.wav", 0.02, 0.3},
    {"se_mud_disposal.wav", 0.3, 2.0},
    {"se_clean_effect.wav", 0.3, 2.0},
    {"se_next_day_clear_notification.wav", 0.8, 3.0},
    {"se_clean.wav", 0.05, 0.3},  // plays many times a second while washing
    {"se_collect_energy.wav", 0.2, 1.5},
    {"se_beep.wav", 0.1, 1.0},
    {"bgm_default.wav", 8.0, 16.0},
    {"bgm_cleared.wav", 8.0, 16.0},
};

TEST(SynthSounds, CatalogueListsTheShippedFilesInTheGamesOrder) {
  const std::vector<SoundFile> catalogue = SoundCatalogue();
  // Must stop the test on a mismatch, because the loop indexes both lists with one counter.
  ASSERT_EQ(catalogue.size(), std::size(kShipped));
  for (size_t i = 0; i < catalogue.size(); ++i) EXPECT_EQ(catalogue[i].fileName, kShipped[i].file) << i;
}

// Writes to a temporary folder, so a mismatch leaves the committed files untouched. Equality of
// bytes requires the synth to be fully repeatable.
TEST(SynthSounds, RegeneratedFilesMatchTheCommittedOnesByteForByte) {
  engine::test::TempFolder folder;
  std::string error;
  ASSERT_TRUE(WriteAllSounds(folder.path(), error)) << error;
  for (const Shipped& shipped : kShipped) {
    const auto fresh = engine::ReadBinaryFile(folder / shipped.file);
    const auto committed = engine::ReadBinaryFile(kCommitted / shipped.file);
    ASSERT_TRUE(fresh && committed) << shipped.file << " (run the synth tool to regenerate assets/audio)";
    EXPECT_TRUE(*fresh == *committed) << shipped.file << " differs from the synth's output";
  }
}

TEST(SynthSounds, CommittedFilesAreMono16BitPcmOfTheirIntendedLength) {
  for (const Shipped& shipped : kShipped) {
    SCOPED_TRACE(shipped.file);
    const auto bytes = engine::ReadBinaryFile(kCommitted / shipped.file);
    ASSERT_TRUE(bytes.has_value());
    // The checks below read at fixed offsets, so a file shorter than the header has to end the
    // test here.
    ASSERT_GE(bytes->size(), static_cast<size_t>(kWavHeaderBytes));
    EXPECT_EQ(Text(*bytes, 0, 4), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
    EXPECT_EQ(ReadLittleEndian(*bytes, 4, 4), bytes->size() - 8);
    EXPECT_EQ(Text(*bytes, 8, 8), "WAVEfmt ");
    EXPECT_EQ(ReadLittleEndian(*bytes, 20, 2), 1u);  // PCM
    EXPECT_EQ(ReadLittleEndian(*bytes, 22, 2), 1u);  // mono
    const uint32_t rate = ReadLittleEndian(*bytes, 24, 4);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    // Bytes per second: one channel of two bytes for each sample, so 22050 gives 44100.
    EXPECT_EQ(ReadLittleEndian(*bytes, 28, 4), rate * 2);
    EXPECT_EQ(ReadLittleEndian(*bytes, 34, 2), 16u);
    EXPECT_EQ(Text(*bytes, 36, 4), "data");
    const uint32_t dataBytes = ReadLittleEndian(*bytes, 40, 4);
    // The samples must run to the end of the file, with no further chunk after them.
    EXPECT_EQ(dataBytes, bytes->size() - kWavHeaderBytes);
    // Two bytes make a sample, so 88200 bytes at a rate of 44100 last one second.
    const double seconds = dataBytes / 2.0 / rate;
    EXPECT_GE(seconds, shipped.minSeconds);
    EXPECT_LE(seconds, shipped.maxSeconds);
  }
}

TEST(SynthSounds, WritingIntoAPlaceThatIsNotAFolderFailsWithTheFileNamed) {
  engine::test::TempFolder folder;
  // A plain file takes the place where the folder should be, so nothing can be written beneath it.
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "blocked", std::string_view("a file, not a folder")));
  std::string error;
  EXPECT_FALSE(WriteAllSounds(folder / "blocked", error));
  EXPECT_NE(error.find("blocked"), std::string::npos) << error;
}

}  // namespace
}  // namespace synth
