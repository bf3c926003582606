/*
 * Hands the finished message to std::runtime_error and keeps the position beside it.
 */
#include "game/leveldata/level_data_error.h"

#include <utility>

namespace washday {

LevelDataError::LevelDataError(std::string table, int row, int column, const std::string& message)
    : std::runtime_error(message), table_(std::move(table)), row_(row), column_(column) {}

}  // namespace washday
