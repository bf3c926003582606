#pragma once
// One column of the dirt-kind table read at most once per kind during one pass over
// the field: the table parses its cell on every call, and a pass meets the same few
// kinds thousands of times. Lives on the stack; allocates nothing.
#include <array>

#include "game/leveldata/data_code.h"

namespace washday {

template <class T>
class KindValues {
 public:
  using Getter = T (DataCode::*)(int) const;

  KindValues(const DataCode& data, Getter getter) : data_(data), getter_(getter) {}

  // The column's value for a kind; kinds beyond the table go to the table itself, which reports them.
  T Of(int kind) {
    if (kind < 0 || kind >= DataCode::BUSHS_MAX) return (data_.*getter_)(kind);
    const auto i = static_cast<size_t>(kind);
    if (!known_[i]) {
      values_[i] = (data_.*getter_)(kind);
      known_[i] = true;
    }
    return values_[i];
  }

 private:
  const DataCode& data_;
  Getter getter_;
  std::array<T, DataCode::BUSHS_MAX> values_{};
  std::array<bool, DataCode::BUSHS_MAX> known_{};
};

}  // namespace washday
