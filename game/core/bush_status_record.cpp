#include "game/core/bush_status_record.h"

#include <algorithm>

namespace washday {
namespace {

constexpr char kDigits[] = "0123456789abcdef";

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string BushStatusRecord::Encode(const Bytes& bytes) {
  std::string text(SIZE * 2, '0');
  for (size_t i = 0; i < SIZE; ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 0xf];
  }
  return text;
}

std::optional<BushStatusRecord::Bytes> BushStatusRecord::Decode(std::string_view text) {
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
