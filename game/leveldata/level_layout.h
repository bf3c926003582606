#pragma once
// The shape of the level document: which member of each table element fills
// which columns, and which top-level key fills which setting. The download fills
// the tables by it and the level generator writes documents by it, so the two
// can never disagree.
#include <string>
#include <string_view>
#include <vector>

namespace washday {

class DataCode;

// A member of a day, dirt-kind or player-level object and the columns it fills
// (the "Dummy" members fill several).
struct TableMember {
  std::string name;
  int column = 0;
  int count = 1;
};

// A table of the document: its top-level key, its name in messages and its members.
struct TableShape {
  std::string documentKey;
  std::string name;
  int rows = 0;
  int columns = 0;
  std::vector<TableMember> members;
};

// How a setting's text is read: an integer, a decimal number, or a decimal
// number of thousandths (divided by 1000).
enum class SettingKind { Int, Decimal, Thousandths };

// A top-level setting of the document and the DataCode field it fills.
struct SettingKey {
  std::string key;
  SettingKind kind = SettingKind::Int;
  int DataCode::*intField = nullptr;
  float DataCode::*floatField = nullptr;
};

class LevelLayout {
 public:
  static const TableShape& Days();
  static const TableShape& Bushs();
  static const TableShape& Player0();
  // The settings in the order the download reads them.
  static const std::vector<SettingKey>& Settings();

  // The member name of a table row: "element" followed by the row in decimal.
  static std::string ElementKey(int row);
  // One name per column of a table; "" for columns no member fills.
  static std::vector<std::string> ColumnNames(const TableShape& table);
};

}  // namespace washday
