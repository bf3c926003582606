/*
 * Writes the header and then the samples into one byte vector. The chunk sizes are computed from
 * the sample count up front, so nothing has to be patched afterwards.
 */
#include "tools/synth/wav_encoding.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace synth {
namespace {

void PutText(std::vector<uint8_t>& bytes, std::string_view text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int byteCount) {
  // The lowest byte goes first: 0x1234 in two bytes becomes 0x34, 0x12.
  for (int i = 0; i < byteCount; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Rounds half away from zero without depending on the floating-point rounding mode.
int16_t ToPcm16(double sample) {
  // Scaling by 32767 on both sides keeps +1 in range; -1 becomes -32767.
  const double scaled = std::clamp(sample, -1.0, 1.0) * 32767.0;
  // Negative values are mirrored before rounding, so -2.5 becomes -3 just as 2.5 becomes 3.
  return static_cast<int16_t>(scaled < 0.0 ? -std::floor(-scaled + 0.5) : std::floor(scaled + 0.5));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const SampleBuffer& buffer) {
  constexpr uint32_t kBytesPerSample = 2;
  const auto rate = static_cast<uint32_t>(buffer.sampleRate());
  const auto dataBytes = static_cast<uint32_t>(buffer.size() * kBytesPerSample);
  std::vector<uint8_t> bytes;
  bytes.reserve(kWavHeaderBytes + dataBytes);
  PutText(bytes, "RIFF");
  // This size leaves out the first 8 bytes, the tag and the size itself: 44 - 8 = 36.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  PutText(bytes, "WAVEfmt ");
  PutLittleEndian(bytes, 16, 4);  // size of the format chunk
  PutLittleEndian(bytes, 1, 2);   // PCM
  PutLittleEndian(bytes, 1, 2);   // mono
  PutLittleEndian(bytes, rate, 4);
  PutLittleEndian(bytes, rate * kBytesPerSample, 4);
  PutLittleEndian(bytes, kBytesPerSample, 2);
  PutLittleEndian(bytes, 16, 2);  // bits per sample
  PutText(bytes, "data");
  PutLittleEndian(bytes, dataBytes, 4);
  for (const double sample : buffer.samples()) PutLittleEndian(bytes, static_cast<uint16_t>(ToPcm16(sample)), 2);
  return bytes;
}

}  // namespace synth
