#pragma once
// The failure of a level-table lookup: a row outside the table, a list element
// beyond the list, an empty cell or a cell that is not a number. It aborts the
// operation that asked; no default value is ever made up.
#include <stdexcept>
#include <string>

namespace washday {

class LevelDataError : public std::runtime_error {
 public:
  LevelDataError(std::string table, int row, int column, const std::string& message);

  const std::string& table() const { return table_; }
  int row() const { return row_; }
  int column() const { return column_; }

 private:
  std::string table_;
  int row_;
  int column_;
};

}  // namespace washday
