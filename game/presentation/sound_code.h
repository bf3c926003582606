#pragma once
// Background music on one source and sound effects on a pool of sources taken in
// turn, plus a dedicated source for effects the pool must not cut off.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/prefabs.h"

namespace engine {
class AudioSource;
}

namespace washday {

enum class Bgms { Default = 0, Cleared = 1 };

enum class SoundEffects {
  Enhancement = 0,
  NonMonetaryPickup = 1,
  MoneyPickup = 2,
  ButtonClick = 3,
  MudDisposal = 4,
  CleanEffect = 5,
  NextDayClearNotification = 6,
  Clean = 7,
  CollectEnergy = 8,
  Beep = 9,
};

class SoundCode : public engine::Component {
 public:
  engine::ObjectRef objectAudioBGM;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  engine::Ref<engine::AudioSource> specialSoundEffects;
  std::vector<engine::AssetRef> audioClipBgm = std::vector<engine::AssetRef>(8);
  std::vector<engine::AssetRef> audioClipSe = std::vector<engine::AssetRef>(8);
  int bgm_index = -1;
  int se_count = 0;
  float collectSoundCoolTime = 0.0f;

  static void Describe(engine::Fields<SoundCode>& fields);
  void Start() override;
  void Update() override;

  void PlayBGM(Bgms bgm, bool looping) { PlayBGM(static_cast<int>(bgm), looping); }
  void PlayBGM(int num, bool loop_flag);
  void StopBGM();
  int CheckBGM() const { return bgm_index; }
  // Plays an effect; Clean sounds at most once per 0.05 seconds.
  void PlaySE(SoundEffects se, bool useCount);
  // Plays effect clip num from the pool (count_use) or on the dedicated source.
  void PlaySE(int num, bool count_use);
  void StopSE();
  // data is the sound setting, 1.0 or 0.0; music plays at half the effect volume.
  void SetBGMVolume(float data);
  void SetSEVolume(float data);

 private:
  engine::AudioSource* MusicSource() const;
  void PrepareClips() const;
};

}  // namespace washday
