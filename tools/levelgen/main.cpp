// levelgen: writes the level documents of a balance file.
//   levelgen --balance tools/levelgen/balance.json --out assets/levels/gleamfolk [--report]
#include <iostream>
#include <string>

#include "tools/levelgen/balance_error.h"
#include "tools/levelgen/levelgen.h"

namespace {

struct Arguments {
  std::string balance;
  std::string out;
  bool report = false;
};

// Accepts the flags in any order and succeeds only when both paths are non-empty. A path flag
// takes the next argument as it stands, and the last value wins if it is repeated; as the final
// argument it has no value and parsing fails.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--report") {
      arguments.report = true;
    } else if ((flag == "--balance" || flag == "--out") && i + 1 < argc) {
      (flag == "--balance" ? arguments.balance : arguments.out) = argv[++i];
    } else {
      return false;
    }
  }
  return !arguments.balance.empty() && !arguments.out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!ParseArguments(argc, argv, arguments)) {
    std::cerr << "usage: levelgen --balance FILE --out FOLDER [--report]\n";
    // Exit code 2 marks a wrong command line, 1 a BalanceError from loading, generating or
    // writing.
    return 2;
  }
  try {
    // All variants are generated and checked before the first write, so a bad variant leaves the
    // folder untouched.
    const auto documents = levelgen::Levelgen::Generate(levelgen::Balance::Load(arguments.balance));
    levelgen::Levelgen::Write(documents, arguments.out);
    for (const auto& document : documents) {
      std::cout << "levelgen: wrote " << document.fileName << "\n";
      if (arguments.report) std::cout << levelgen::Levelgen::PaceReport(document);
    }
  } catch (const levelgen::BalanceError& error) {
    std::cerr << "levelgen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
