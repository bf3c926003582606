#pragma once
// The game's two music loops, in the order of the game's music list.
#include <string_view>

#include "tools/synth/sample_buffer.h"

namespace synth {

enum class Bgm { Default, Cleared };
inline constexpr int kBgmCount = 2;

// The loop's name in snake case, as its file is named ("default").
std::string_view BgmFileName(Bgm bgm);
// Synthesises the loop; its last sample runs straight into its first.
SampleBuffer RenderBgm(Bgm bgm, int sampleRate);

}  // namespace synth
