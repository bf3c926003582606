#include "engine/platform/json_limits.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CheckJsonLimits, RefusesOnlyTextTooLongOrTooDeep) {
  const JsonLimits limits{64, 3};
  const struct {
    std::string text;
    bool refused;
  } cases[] = {
      {R"({"a":[{"b":1}]})", false},
      {R"({"a":[{"b":[1]}]})", true},
      {R"([[["x"]],[["y"]]])", false},     // siblings do not add up
      {R"({"a":"[[[[[[[[[[[["})", false},  // brackets inside a string are text
      {R"({"a":"\"[[[[[[[["})", false},    // an escaped quote does not end the string
      {R"(]]]]]]{"a":[[1]]})", false},     // stray closers never go below zero
      {std::string(65, ' '), true},
      {std::string(64, ' '), false},
      {std::string(200, '[').substr(0, 60), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(!CheckJsonLimits(c.text, limits).empty(), c.refused) << c.text;
  }
}

}  // namespace
}  // namespace engine
