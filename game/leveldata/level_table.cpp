/*
 * Stores cells as text and converts them only when a number is asked for. Int, Decimal and ListInt
 * fetch their cell through Text, which holds the bounds check for reads, and report bad content
 * through Fail. Set signals a wrong position with std::out_of_range instead, so a mistake in the
 * filling code stays distinct from a LevelDataError.
 */
#include "game/leveldata/level_table.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "game/leveldata/cell_text.h"
#include "game/leveldata/level_data_error.h"

namespace washday {
namespace {

// A cell's text for a message: quoted, or named when empty.
std::string Describe(std::string_view text) {
  return text.empty() ? std::string("the empty cell") : "\"" + std::string(text) + "\"";
}

}  // namespace

// cells_ is sized from the member columnNames_, since the parameter has been moved from by then.
// This relies on the declaration order in the class, with rows_ and columnNames_ before cells_.
LevelTable::LevelTable(std::string name, int rows, std::vector<std::string> columnNames)
    : name_(std::move(name)),
      rows_(rows),
      columnNames_(std::move(columnNames)),
      cells_(static_cast<size_t>(rows_) * columnNames_.size()) {}

void LevelTable::Set(int row, int column, std::string text) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns()) {
    throw std::out_of_range("level table " + name_ + " has no cell at row " + std::to_string(row) + ", column " +
                            std::to_string(column));
  }
  // In a table of 8 columns, row 2, column 3 is cell 2 * 8 + 3 = 19.
  cells_[static_cast<size_t>(row) * columnNames_.size() + column] = std::move(text);
}

const std::string& LevelTable::Text(int row, int column) const {
  if (column < 0 || column >= columns()) Fail(row, column, "no such column");
  if (row < 0 || row >= rows_) {
    Fail(row, column, "no such row (the table has rows 0 to " + std::to_string(rows_ - 1) + ")");
  }
  return cells_[static_cast<size_t>(row) * columnNames_.size() + column];
}

int LevelTable::Int(int row, int column) const {
  const std::string& text = Text(row, column);
  const auto value = ParseCellInt(text);
  // Fail never returns, so value is known to hold a number after this line.
  if (!value) Fail(row, column, Describe(text) + " is not an integer");
  return *value;
}

float LevelTable::Decimal(int row, int column) const {
  const std::string& text = Text(row, column);
  const auto value = ParseCellDecimal(text);
  if (!value) Fail(row, column, Describe(text) + " is not a decimal number");
  return *value;
}

// Fails in two ways, for a missing element and for one that is not an integer. The log remembers
// only the cell, so a second bad element of the same cell throws without being logged again.
int LevelTable::ListInt(int row, int column, char separator, int element) const {
  const std::string& text = Text(row, column);
  const auto piece = CellElement(text, separator, element);
  if (!piece) {
    Fail(row, column,
         "no element " + std::to_string(element) + " in " + Describe(text) + " (" +
             std::to_string(CountCellElements(text, separator)) + " elements)");
  }
  const auto value = ParseCellInt(*piece);
  if (!value) {
    Fail(row, column, "element " + std::to_string(element) + " of " + Describe(text) + " is not an integer");
  }
  return *value;
}

void LevelTable::Fail(int row, int column, const std::string& problem) const {
  std::string where = "level table " + name_ + ", row " + std::to_string(row) + ", column " + std::to_string(column);
  // Text also calls Fail for columns outside the table, so the index is checked before the name is
  // looked up.
  if (column >= 0 && column < columns() && !columnNames_[column].empty()) where += " (" + columnNames_[column] + ")";
  const std::string message = where + ": " + problem;
  // The second part of emplace's result is false when the pair was already there; that skips the
  // log line but not the throw. Set does not clear reported_, so refilling a cell does not make it
  // log again.
  if (reported_.emplace(row, column).second) engine::Log::Error(message);
  throw LevelDataError(name_, row, column, message);
}

}  // namespace washday
