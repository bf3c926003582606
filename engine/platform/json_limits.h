#pragma once
// A cheap look at JSON from outside before it is parsed: its length and how deeply its
// arrays and objects nest, in one pass that skips over strings. A parser given deep
// nesting spends time and memory per level; this refuses such text up front.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct JsonLimits {
  size_t maxBytes = 0;
  int maxDepth = 0;
};

// Empty when the text keeps within the limits, else the reason, for the log.
std::string CheckJsonLimits(std::string_view text, const JsonLimits& limits);

}  // namespace engine
