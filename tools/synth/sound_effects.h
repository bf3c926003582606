#pragma once
// The game's ten sound effects, in the order the game's effect list uses.
#include <string_view>

#include "tools/synth/sample_buffer.h"

namespace synth {

enum class SoundEffect {
  Enhancement,
  NonMonetaryPickup,
  MoneyPickup,
  ButtonClick,
  MudDisposal,
  CleanEffect,
  NextDayClearNotification,
  Clean,
  CollectEnergy,
  Beep,
};
inline constexpr int kSoundEffectCount = 10;

// The effect's name in snake case, as its file is named ("money_pickup").
std::string_view SoundEffectFileName(SoundEffect effect);
// Synthesises the effect, normalised to its own peak level.
SampleBuffer RenderSoundEffect(SoundEffect effect, int sampleRate);

}  // namespace synth
