#pragma once
// Turns a mixed buffer into the bytes of a 16-bit mono PCM WAV file.
#include <cstdint>
#include <vector>

#include "tools/synth/sample_buffer.h"

namespace synth {

inline constexpr int kWavHeaderBytes = 44;

// The complete file: the 44-byte RIFF header, then little-endian samples clipped to ±1.
std::vector<uint8_t> EncodeWav(const SampleBuffer& buffer);

}  // namespace synth
