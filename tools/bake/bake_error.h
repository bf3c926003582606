#pragma once
// A bake that cannot be done: a missing or broken scene, baker file or balance,
// or dirt that did not come to rest on its day's ground.
#include <stdexcept>

namespace bake {

class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bake
