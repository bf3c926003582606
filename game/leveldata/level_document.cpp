/*
 * Turns JSON into table cells and settings, with a private exception as the way out of the nested
 * helpers. FillFromText cleans, limits and parses the text, then hands the result to Fill, which
 * catches DocumentProblem, logs it and converts it to a FillResult. Cells go straight into the
 * DataCode given at construction, with no staging copy and no rollback. The tables come first and
 * the settings last, so a bad table leaves the settings untouched.
 */
#include "game/leveldata/level_document.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/json_limits.h"
#include "game/leveldata/cell_text.h"
#include "game/leveldata/data_code.h"
#include "game/leveldata/level_layout.h"

namespace washday {
namespace {

// Ends the copy at the first member that cannot be taken.
class DocumentProblem : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The path is only a prefix for the message and must bring its own trailing dot; it is empty at
// the top level. The returned reference points into parent, which has to outlive it.
const nlohmann::json& Member(const nlohmann::json& parent, const std::string& key, const std::string& path) {
  const auto found = parent.find(key);
  if (found == parent.end()) throw DocumentProblem(path + key + " is missing");
  return *found;
}

const nlohmann::json& ObjectMember(const nlohmann::json& parent, const std::string& key, const std::string& path) {
  const nlohmann::json& value = Member(parent, key, path);
  if (!value.is_object()) throw DocumentProblem(path + key + " is " + value.type_name() + ", not an object");
  return value;
}

// A table cell's text: a string as it is, null as an empty cell.
std::string CellText(const nlohmann::json& value, const std::string& where) {
  if (value.is_null()) return "";
  if (!value.is_string()) throw DocumentProblem(where + " is " + value.type_name() + ", not text");
  return value.get<std::string>();
}

// Stricter than CellText: a null setting stops the fill, because a number field has no counterpart
// to an empty cell.
std::string SettingText(const nlohmann::json& value, const SettingKey& setting) {
  if (!value.is_string()) throw DocumentProblem(setting.key + " is " + value.type_name() + ", not text");
  return value.get<std::string>();
}

// Parses one setting's text by its kind and stores it into its field.
void ApplySetting(DataCode& data, const nlohmann::json& value, const SettingKey& setting) {
  const std::string text = SettingText(value, setting);
  if (setting.kind == SettingKind::Int) {
    // The result is tested before the field is written, so text that does not parse leaves the old
    // value in place.
    const auto number = ParseCellInt(text);
    if (!number) throw DocumentProblem(setting.key + " \"" + text + "\" is not an integer");
    data.*setting.intField = *number;
    return;
  }
  // Decimal and Thousandths share this path and differ only in the division: "1500" is stored as
  // 1500 for Decimal and as 1.5 for Thousandths.
  const auto number = ParseCellDecimal(text);
  if (!number) throw DocumentProblem(setting.key + " \"" + text + "\" is not a decimal number");
  data.*setting.floatField = setting.kind == SettingKind::Thousandths ? *number / 1000.0f : *number;
}

// Text such as {\"speed\":\"1500\"} becomes {"speed":"1500"}. Escapes inside strings lose their
// meaning too: \n ends up as the letter n.
void RemoveBackslashes(std::string& text) { std::erase(text, '\\'); }

}  // namespace

// Only DocumentProblem becomes a failed result. Other exceptions, such as std::out_of_range from
// LevelTable::Set when a layout column does not fit the table, pass through to the caller.
FillResult LevelDocument::Fill(const nlohmann::json& document) {
  try {
    if (!document.is_object())
      throw DocumentProblem(std::string("the document is ") + document.type_name() + ", not an object");
    FillTable(document, LevelLayout::Days(), data_.DATA_DAYS_TABLE);
    FillTable(document, LevelLayout::Bushs(), data_.DATA_BUSHS_TABLE);
    FillTable(document, LevelLayout::Player0(), data_.DATA_PLAYER0_TABLE);
    FillSettings(document);
  } catch (const DocumentProblem& problem) {
    const std::string message = std::string("level document: ") + problem.what();
    engine::Log::Error(message);
    return FillResult::Failure(message);
  }
  return FillResult::Success();
}

FillResult LevelDocument::FillFromText(std::string_view text) {
  std::string cleaned(text);
  RemoveBackslashes(cleaned);
  // Measured on the cleaned text, so the limits apply to exactly the bytes the parser gets. An
  // empty answer means the text is accepted.
  if (const std::string refused = engine::CheckJsonLimits(cleaned, {MAX_BYTES, MAX_DEPTH}); !refused.empty()) {
    const std::string message = "level document refused: " + refused;
    engine::Log::Error(message);
    return FillResult::Failure(message);
  }
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(cleaned);
  } catch (const nlohmann::json::exception& error) {  // a syntax error, or a number out of range
    const std::string message = std::string("level document is not valid JSON: ") + error.what();
    engine::Log::Error(message);
    return FillResult::Failure(message);
  }
  return Fill(document);
}

// Driven by the layout, not by the document: element0 up to the last row must be there with each
// listed member, while extra elements and members are ignored.
void LevelDocument::FillTable(const nlohmann::json& document, const TableShape& shape, LevelTable& table) {
  const nlohmann::json& elements = ObjectMember(document, shape.documentKey, "");
  for (int row = 0; row < shape.rows; ++row) {
    const std::string elementPath = shape.documentKey + "." + LevelLayout::ElementKey(row);
    const nlohmann::json& element = ObjectMember(elements, LevelLayout::ElementKey(row), shape.documentKey + ".");
    for (const TableMember& member : shape.members) {
      const std::string text =
          CellText(Member(element, member.name, elementPath + "."), elementPath + "." + member.name);
      // A member wider than one column repeats its text: "Dummy" of Days, at column 27 with count
      // 5, fills columns 27 to 31.
      for (int i = 0; i < member.count; ++i) table.Set(row, member.column + i, text);
    }
  }
}

void LevelDocument::FillSettings(const nlohmann::json& document) {
  for (const SettingKey& setting : LevelLayout::Settings()) {
    ApplySetting(data_, Member(document, setting.key, ""), setting);
  }
}

}  // namespace washday
