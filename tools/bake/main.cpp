// bake: the dirt layouts of the days.
//   bake days --assets assets --balance tools/levelgen/balance.json [--rows 0-39] [--out assets/resources]
//       lays each row's dirt over the ground of its scene "day" + n and writes "data" + row
//   bake variant --assets assets --variant 0 --out FOLDER
//       runs the authoring scene "bake_0" with CreateBushCode0 and writes its baker file "data0.bytes"
//   bake convert --in data0.bytes --out data0
//       turns a baker file into a day layout
#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "tools/bake/bake_error.h"
#include "tools/bake/day_dirt.h"
#include "tools/bake/layout_baker.h"
#include "tools/bake/work_folder.h"

namespace {

using Options = std::map<std::string, std::string>;

constexpr const char* kUsage =
    "usage: bake days --assets DIR --balance FILE [--rows FIRST-LAST] [--out DIR]\n"
    "       bake variant --assets DIR --variant 0..3 --out DIR\n"
    "       bake convert --in BAKER_FILE --out LAYOUT_FILE\n";

// Reads the arguments after the command as pairs of flag and value, stored without the dashes. A
// flag with no value, or a word without dashes in a flag's place, gives false. Unknown flags are
// accepted, since only the commands look keys up, and a repeated flag keeps its last value.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 2; i < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag.rfind("--", 0) != 0 || i + 1 >= argc) return false;
    options[flag.substr(2)] = argv[i + 1];
  }
  return true;
}

int Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be checked as well as the error: from_chars reads "12x" as 12 and stops at the x
  // without complaint. Empty text and values too large for an int set the error.
  if (error != std::errc() || end != text.data() + text.size())
    throw bake::BakeError("\"" + text + "\" is not a number");
  return value;
}

// "3" or "0-39".
std::pair<int, int> Rows(const std::string& text, int count) {
  // Both ends are inclusive: with 40 rows, no text means 0 to 39. A leading dash, as in "-3",
  // leaves an empty first half, which Number rejects.
  if (text.empty()) return {0, count - 1};
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return {Number(text), Number(text)};
  return {Number(text.substr(0, dash)), Number(text.substr(dash + 1))};
}

std::string Required(const Options& options, const std::string& key) {
  const auto found = options.find(key);
  if (found == options.end()) throw bake::BakeError("--" + key + " is needed\n" + kUsage);
  return found->second;
}

void BakeDays(const Options& options) {
  const std::filesystem::path assets = Required(options, "assets");
  const auto plan = bake::DayDirtPlan::FromBalance(levelgen::Balance::Load(Required(options, "balance")));
  const auto out = options.count("out") ? std::filesystem::path(options.at("out")) : assets / "resources";
  const auto [first, last] = Rows(options.count("rows") ? options.at("rows") : "", static_cast<int>(plan.size()));
  // An empty plan stops here too, since its default range is 0 to -1. Past this check, the
  // indexing below stays within the plan.
  if (first < 0 || last >= static_cast<int>(plan.size()) || first > last)
    throw bake::BakeError("--rows is out of range");
  // Declared before the baker, so it outlives it; the folder goes when the function ends, also
  // when a row throws, because main catches the exception.
  const bake::WorkFolder work;
  const bake::LayoutBaker baker(assets, work.path());
  std::filesystem::create_directories(out);
  // Rows are written one by one, so a failing row leaves the layouts before it in place.
  for (int row = first; row <= last; ++row) {
    const int patches = baker.BakeRow(plan[static_cast<size_t>(row)], out);
    std::cout << "bake: wrote " << (out / ("data" + std::to_string(row))).string() << " (day "
              << plan[static_cast<size_t>(row)].day << ", " << patches << " patches)\n";
  }
}

void BakeVariant(const Options& options) {
  const std::filesystem::path out = Required(options, "out");
  std::filesystem::create_directories(out);
  // The output folder doubles as the session's work folder here, because the baker file itself is
  // the result and has to stay.
  const bake::LayoutBaker baker(Required(options, "assets"), out);
  const std::filesystem::path written = baker.BakeVariant(Number(Required(options, "variant")));
  std::cout << "bake: wrote " << written.string() << "\n";
}

void Convert(const Options& options) {
  const std::string out = Required(options, "out");
  const int patches = bake::LayoutBaker::Convert(Required(options, "in"), out);
  std::cout << "bake: wrote " << out << " (" << patches << " patches)\n";
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const std::string command = argc > 1 ? argv[1] : "";
  // A command line that cannot be understood exits with 2 and the usage; a command that fails
  // while running exits with 1 and its message.
  if (!ParseOptions(argc, argv, options) || (command != "days" && command != "variant" && command != "convert")) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    if (command == "days") BakeDays(options);
    if (command == "variant") BakeVariant(options);
    if (command == "convert") Convert(options);
  } catch (const std::exception& error) {
    std::cerr << "bake: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
