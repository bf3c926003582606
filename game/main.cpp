// The washday binary: reads the command line and plays.
#include <cstdlib>
#include <iostream>

#include "game/app/app.h"
#include "game/app/command_line.h"

int main(int argc, char** argv) {
  std::string error;
  // Starting at argv + 1 leaves out the program's name. The parser fills error for the message
  // below when it returns no options.
  const auto options = washday::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "washday: " << error << "\n" << washday::UsageText();
    // Nonzero, so a calling script can tell a bad command line from a help request.
    return 2;
  }
  if (options->help) {
    std::cout << washday::UsageText();
    return EXIT_SUCCESS;
  }
  washday::App app(*options);
  return app.Run();
}
