#pragma once
// One level table: rows × columns of text cells, row-major in one flat array,
// kept exactly as the level document gave them. Typed reads parse the cell on
// every call and throw LevelDataError on a bad lookup, logging each distinct
// (row, column) once so that a lookup repeated every frame does not flood the log.
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace washday {

class LevelTable {
 public:
  // columnNames has one entry per column ("" for a column without a name).
  LevelTable(std::string name, int rows, std::vector<std::string> columnNames);

  const std::string& name() const { return name_; }
  int rows() const { return rows_; }
  int columns() const { return static_cast<int>(columnNames_.size()); }
  const std::string& columnName(int column) const { return columnNames_.at(column); }

  // Stores a cell's text; the row and column must lie inside the table.
  void Set(int row, int column, std::string text);

  // The cell's text; throws on a row or column outside the table.
  const std::string& Text(int row, int column) const;
  // The cell as a decimal integer.
  int Int(int row, int column) const;
  // The cell as a decimal number.
  float Decimal(int row, int column) const;
  // Element `element` of the cell's list, split at `separator`, as a decimal integer.
  int ListInt(int row, int column, char separator, int element) const;

 private:
  [[noreturn]] void Fail(int row, int column, const std::string& problem) const;

  std::string name_;
  int rows_;
  std::vector<std::string> columnNames_;
  std::vector<std::string> cells_;
  mutable std::set<std::pair<int, int>> reported_;
};

}  // namespace washday
