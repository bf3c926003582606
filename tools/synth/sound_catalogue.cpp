/*
 * Pairs each effect and music loop with a file name and a function that renders it, then writes
 * them all to disk. Building the list synthesises nothing; that work happens when render is
 * called.
 */
#include "tools/synth/sound_catalogue.h"

#include "engine/platform/files.h"
#include "tools/synth/music.h"
#include "tools/synth/sound_effects.h"
#include "tools/synth/wav_encoding.h"

namespace synth {

std::vector<SoundFile> SoundCatalogue() {
  std::vector<SoundFile> files;
  for (int i = 0; i < kSoundEffectCount; ++i) {
    const auto effect = static_cast<SoundEffect>(i);
    // The lambda captures effect by value because it runs after this loop iteration has ended.
    files.push_back({"se_" + std::string(SoundEffectFileName(effect)) + ".wav", false,
                     [effect] { return RenderSoundEffect(effect, kSampleRate); }});
  }
  for (int i = 0; i < kBgmCount; ++i) {
    const auto bgm = static_cast<Bgm>(i);
    files.push_back(
        {"bgm_" + std::string(BgmFileName(bgm)) + ".wav", true, [bgm] { return RenderBgm(bgm, kSampleRate); }});
  }
  return files;
}

bool WriteAllSounds(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const SoundFile& file : SoundCatalogue()) {
    const std::vector<uint8_t> bytes = EncodeWav(file.render());
    const engine::WriteResult written = engine::WriteFileAtomic(folder / file.fileName, bytes);
    if (!written) {
      error = written.error;
      // Stops at the first failure; files written before it stay in the folder.
      return false;
    }
  }
  return true;
}

}  // namespace synth
