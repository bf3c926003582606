#pragma once
// A value of the key-value store: one of its three kinds.
#include <string>
#include <utility>
#include <variant>

namespace engine {

using KvValue = std::variant<int, float, std::string>;
// A key with its value, as read from the database.
using KvRow = std::pair<std::string, KvValue>;

}  // namespace engine
