#pragma once
// Turns a balance into its level documents, one per variant, each checked
// before it is written: the steady player of PacingCheck must win every day,
// and the document must fill DataCode and pass its validator.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/balance.h"
#include "tools/levelgen/pacing_check.h"

namespace levelgen {

// One generated document and the pace of the lap it was checked with.
struct GeneratedDocument {
  std::string variant;
  std::string fileName;  // "data_v6_" + variant + ".json"
  std::string text;
  std::vector<DayPace> pace;
};

class Levelgen {
 public:
  // Every variant of the balance; throws BalanceError listing every problem of the first bad variant.
  static std::vector<GeneratedDocument> Generate(const Balance& balance);
  static GeneratedDocument GenerateVariant(const Balance& balance, const std::string& variant);
  // Writes each document into the folder (created if needed); throws BalanceError on a failed write.
  static void Write(const std::vector<GeneratedDocument>& documents, const std::filesystem::path& folder);
  // A table of the lap's pace, one line per day, for the designer.
  static std::string PaceReport(const GeneratedDocument& document);
};

}  // namespace levelgen
