#pragma once
// Checks filled level tables the way the game will read them: every getter of
// every row, every list element the game indexes, and the few values whose
// range the game relies on (day numbers, mission kinds, drop weight, settings).
// Used by the data tests and by the level generator before it writes a document.
#include <optional>
#include <string>
#include <vector>

namespace washday {

class DataCode;

class LevelValidator {
 public:
  explicit LevelValidator(const DataCode& data) : data_(data) {}

  // One message per problem, each naming the table, row and column; empty when all is well.
  std::vector<std::string> Check();

 private:
  void CheckDays();
  void CheckBushs();
  void CheckPlayer0();
  void CheckSettings();
  // Runs one lookup, recording its failure instead of throwing.
  template <class Lookup>
  auto Read(Lookup lookup) -> std::optional<decltype(lookup())>;
  void Expect(bool holds, const std::string& where, const std::string& problem);

  const DataCode& data_;
  std::vector<std::string> problems_;
};

}  // namespace washday
