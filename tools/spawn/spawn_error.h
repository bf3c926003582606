#pragma once
// A spawn the tool cannot do: bad options, a scene it cannot read or write, a
// target it cannot find or change, or input the spawner refused.
#include <stdexcept>

namespace spawn {

class SpawnError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace spawn
