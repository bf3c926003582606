// daygen: writes the day scenes from their descriptions.
//   daygen --assets assets [--out assets/scenes]
#include <iostream>
#include <string>

#include "tools/daygen/daygen.h"

namespace {

struct Arguments {
  std::string assets;
  std::string out;
};

bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--assets") arguments.assets = argv[i + 1];
    else if (flag == "--out") arguments.out = argv[i + 1];
    else return false;
  }
  if (argc % 2 == 0 || arguments.assets.empty()) return false;
  if (arguments.out.empty()) arguments.out = arguments.assets + "/scenes";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!ParseArguments(argc, argv, arguments)) {
    std::cerr << "usage: daygen --assets FOLDER [--out SCENE_FOLDER]\n";
    return 2;
  }
  try {
    for (const std::string& file : daygen::Daygen::Generate(arguments.assets, arguments.out)) {
      std::cout << "daygen: wrote " << file << "\n";
    }
  } catch (const std::exception& error) {  // a broken description, or a folder that cannot be read or written
    std::cerr << "daygen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
