/*
 * Scans the text once, counting open brackets outside strings, and gives up at the first limit
 * exceeded.
 */
#include "engine/platform/json_limits.h"

namespace engine {

std::string CheckJsonLimits(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) {
    return std::to_string(text.size()) + " bytes, more than the " + std::to_string(limits.maxBytes) + " allowed";
  }
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;  // the escaped character cannot end the string
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, "[[1]]" passes, while the third bracket of "[[[" is refused.
      if (++depth > limits.maxDepth) return "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A stray closing bracket leaves the depth at 0; a negative depth would let later nesting go
      // too deep.
      --depth;
    }
  }
  return {};
}

}  // namespace engine
