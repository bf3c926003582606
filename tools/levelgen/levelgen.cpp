/*
 * Builds each variant's plan, plays it through the pacing check, prints it as text and reads that
 * text back the way the game does. A failed check becomes a BalanceError, so a document is
 * returned only after both checks pass. Generating and writing are separate steps, and the
 * generated documents also carry the pace that the report prints.
 */
#include "tools/levelgen/levelgen.h"

#include <cstdio>

#include "engine/platform/files.h"
#include "game/leveldata/data_code.h"
#include "game/leveldata/level_validator.h"
#include "tools/levelgen/balance_error.h"
#include "tools/levelgen/document_writer.h"
#include "tools/levelgen/level_plan.h"

namespace levelgen {
namespace {

void FailWith(const std::string& variant, const std::vector<std::string>& problems) {
  std::string message = "variant " + variant + ":";
  for (const std::string& problem : problems) message += "\n  " + problem;
  throw BalanceError(message);
}

// The document as the game will read it: filled through the download's own path, then validated.
void CheckAsTheGameReadsIt(const std::string& variant, const std::string& text) {
  // A text that cannot be filled in is reported with that one error; the validator runs only on
  // filled data.
  washday::DataCode data;
  const washday::FillResult filled = data.FillFromText(text);
  if (!filled) FailWith(variant, {filled.error()});
  const std::vector<std::string> problems = washday::LevelValidator(data).Check();
  if (!problems.empty()) FailWith(variant, problems);
}

}  // namespace

std::vector<GeneratedDocument> Levelgen::Generate(const Balance& balance) {
  std::vector<GeneratedDocument> documents;
  for (const std::string& variant : balance.VariantNames()) documents.push_back(GenerateVariant(balance, variant));
  return documents;
}

GeneratedDocument Levelgen::GenerateVariant(const Balance& balance, const std::string& variant) {
  // The plan must outlive the pacing check and the writer, which both hold a reference to it.
  const LevelPlan plan(balance.ForVariant(variant));
  PacingCheck pacing(plan);
  const std::vector<std::string> problems = pacing.Run();
  if (!problems.empty()) FailWith(variant, problems);
  // Run fills pace(), so the lap has to be played before the document is put together.
  GeneratedDocument document{variant, "data_v6_" + variant + ".json", DocumentWriter(plan).Text(), pacing.pace()};
  CheckAsTheGameReadsIt(variant, document.text);
  return document;
}

void Levelgen::Write(const std::vector<GeneratedDocument>& documents, const std::filesystem::path& folder) {
  std::error_code error;
  // The error_code overload keeps a failure here from escaping as a filesystem exception, since
  // main catches only BalanceError.
  std::filesystem::create_directories(folder, error);
  if (error) throw BalanceError("cannot create " + folder.string() + ": " + error.message());
  for (const GeneratedDocument& document : documents) {
    // A failed write throws at once; documents written earlier in the loop stay in the folder.
    const engine::WriteResult written = engine::WriteFileAtomic(folder / document.fileName, document.text);
    if (!written) throw BalanceError(written.error);
  }
}

std::string Levelgen::PaceReport(const GeneratedDocument& document) {
  std::string report =
      document.fileName + "\n day  power(need)  energy left  tank trips  income   money  range  capacity\n";
  char line[128];
  for (const DayPace& day : document.pace) {
    std::snprintf(line, sizeof line, "%4d  %5d(%3d)  %11d  %10.1f  %7d  %6d  %5d  %8d\n", day.day, day.powerLevel,
                  day.neededPowerLevel, day.energyLeft, day.tankTrips, day.income, day.money, day.rangeLevel,
                  day.capacityLevel);
    report += line;
  }
  return report;
}

}  // namespace levelgen
