#pragma once
// Copies a level document into DataCode: the day, dirt-kind and player-level
// objects into their table rows, member by member, then the settings. Values the
// game reads must be JSON strings (null is stored as an empty cell); anything
// else, a missing member or a setting that does not parse stops the copy there,
// keeping what was copied before, and the failure is logged and returned.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "game/leveldata/fill_result.h"

namespace washday {

class DataCode;
class LevelTable;
struct TableShape;

class LevelDocument {
 public:
  // The shipped documents are about 100 KB and three levels deep; far larger or deeper
  // text is refused before parsing, which would cost time and memory per level.
  static constexpr size_t MAX_BYTES = 4 * 1024 * 1024;
  static constexpr int MAX_DEPTH = 16;

  explicit LevelDocument(DataCode& data) : data_(data) {}

  // Fills from a parsed document.
  FillResult Fill(const nlohmann::json& document);
  // Fills from the document's text: every backslash is removed first, then it is checked
  // against MAX_BYTES and MAX_DEPTH and parsed.
  FillResult FillFromText(std::string_view text);

 private:
  void FillTable(const nlohmann::json& document, const TableShape& shape, LevelTable& table);
  void FillSettings(const nlohmann::json& document);

  DataCode& data_;
};

}  // namespace washday
