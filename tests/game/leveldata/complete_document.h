#pragma once
// A level document with every element and setting present and valid, to be
// changed by each test in the one place it is about.
#include <nlohmann/json.hpp>

#include "game/leveldata/level_layout.h"

namespace washday {

// Valid text for a member of a table element; lists get the length the game reads.
inline std::string ValidCell(const std::string& member, int row) {
  if (member == "PutEnergyList" || member == "PutPartsList") return "0,1,0,1,1,1,1,1";
  if (member == "DustboxProduction") return "10/2";
  if (member == "DroneMoneyNum") return "5/10";
  if (member == "Day") return std::to_string(row + 1);
  if (member == "Index") return std::to_string(row);
  return "1";
}

inline nlohmann::json CompleteTable(const TableShape& shape) {
  nlohmann::json elements = nlohmann::json::object();
  for (int row = 0; row < shape.rows; ++row) {
    nlohmann::json element = nlohmann::json::object();
    for (const TableMember& member : shape.members) element[member.name] = ValidCell(member.name, row);
    elements[LevelLayout::ElementKey(row)] = element;
  }
  return elements;
}

inline nlohmann::json CompleteDocument() {
  nlohmann::json document = nlohmann::json::object();
  for (const TableShape* shape : {&LevelLayout::Days(), &LevelLayout::Bushs(), &LevelLayout::Player0()}) {
    document[shape->documentKey] = CompleteTable(*shape);
  }
  for (const SettingKey& setting : LevelLayout::Settings()) {
    document[setting.key] = setting.kind == SettingKind::Thousandths ? "1500" : "1";
  }
  return document;
}

}  // namespace washday
