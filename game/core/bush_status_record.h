#pragma once
// The bush-status bytes as they are saved. The store keeps a copy committed in the same
// transaction as the counts and the tank they go with, so the two can never part; the
// 4096-byte file is written from that copy after each commit and rebuilt from it when
// it is found missing, short or damaged.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/leveldata/slots.h"

namespace washday {

class BushStatusRecord {
 public:
  static constexpr size_t SIZE = SLOT_COUNT;  // a byte a slot
  static constexpr const char* STORE_KEY = "data_bush_status";
  using Bytes = std::array<uint8_t, SIZE>;

  // Two hex digits a byte, for the store's text value.
  static std::string Encode(const Bytes& bytes);
  // The bytes of an encoded copy; nothing when the text is not one.
  static std::optional<Bytes> Decode(std::string_view text);
  // A block is whole when it has exactly SIZE bytes, each 0 (washed) or 1 (dirty).
  static bool IsWhole(std::span<const unsigned char> bytes);
};

}  // namespace washday
