/*
 * Converts the slot bytes to hex text and back. Encode copies ready-made digit pairs; Decode reads
 * digit by digit and finishes with IsWhole, so well-formed hex with a byte above 1 is refused as
 * well.
 */
#include "game/core/bush_status_record.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace washday {
namespace {

constexpr char kDigits[] = "0123456789abcdef";

// Every byte's two digits, made once: the record's 4,096 bytes are written out at each
// landing of a washed patch.
constexpr std::array<std::array<char, 2>, 256> kDigitPairs = [] {
  std::array<std::array<char, 2>, 256> pairs{};
  // For b = 31, b >> 4 is 1 and b & 0xf is 15, which gives the pair "1f".
  for (size_t b = 0; b < pairs.size(); ++b) pairs[b] = {kDigits[b >> 4], kDigits[b & 0xf]};
  return pairs;
}();

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  // Upper-case digits end here too, as Encode writes lower case.
  return -1;
}

}  // namespace

std::string BushStatusRecord::Encode(const Bytes& bytes) {
  std::string text(SIZE * 2, '0');
  for (size_t i = 0; i < SIZE; ++i) std::memcpy(&text[2 * i], kDigitPairs[bytes[i]].data(), 2);
  return text;
}

std::optional<BushStatusRecord::Bytes> BushStatusRecord::Decode(std::string_view text) {
  // The exact length is settled first, so index 2 * i + 1 below stays inside the text.
  if (text.size() != SIZE * 2) return std::nullopt;
  Bytes bytes{};
  for (size_t i = 0; i < SIZE; ++i) {
    const int high = DigitValue(text[2 * i]);
    const int low = DigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  if (!IsWhole(bytes)) return std::nullopt;
  return bytes;
}

bool BushStatusRecord::IsWhole(std::span<const unsigned char> bytes) {
  return bytes.size() == SIZE && std::all_of(bytes.begin(), bytes.end(), [](unsigned char b) { return b <= 1; });
}

}  // namespace washday
