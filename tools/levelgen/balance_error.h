#pragma once
// A balance file that cannot be read, or a balance whose days cannot be won.
#include <stdexcept>

namespace levelgen {

class BalanceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace levelgen
