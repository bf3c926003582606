#pragma once
// The bits of one trivially copyable value read as another type of the same size; what
// std::bit_cast does, for the standard libraries that lack it (the browser build's).
#include <cstring>
#include <type_traits>

namespace engine {

template <class To, class From>
To BitCopy(const From& from) {
  static_assert(sizeof(To) == sizeof(From), "BitCopy needs types of one size");
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof(To));
  return to;
}

}  // namespace engine
