#pragma once
// UTF-8 decoding for text shown on screen.
#include <string>
#include <string_view>

namespace engine {

// The code points of UTF-8 text; each malformed byte sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
