/*
 * Turns the command line into a SpawnRequest. FromArguments picks the kind from the first word,
 * ReadOptions collects the flag and value pairs that kind allows, and Required, Number and List
 * then convert the values. Mistakes found here go through Fail, which adds the usage text to the
 * message.
 */
#include "tools/spawn/spawn_request.h"

#include <charconv>
#include <map>
#include <set>

#include "tools/spawn/spawn_error.h"

namespace spawn {
namespace {

using Options = std::map<std::string, std::string>;

// Names are kept without their dashes. Each kind has its own set, so --height on a grid is
// reported as unknown instead of being ignored.
const std::set<std::string> kScatterOptions = {"scene", "target", "prefab", "count", "height", "seed", "assets"};
const std::set<std::string> kGridOptions = {"scene", "target", "prefabs", "distance", "scale", "seed", "assets"};

// Being noreturn, it lets callers carry on without a branch, as Required does when it dereferences
// found.
[[noreturn]] void Fail(const std::string& what) { throw SpawnError(what + "\n" + SpawnRequest::kUsage); }

// Starts at 1 because argument 0 is the kind. The word after a flag is taken as its value whatever
// it looks like, so "--count --seed" stores "--seed" as the count. A repeated flag keeps its last
// value.
Options ReadOptions(const std::vector<std::string>& arguments, const std::set<std::string>& known) {
  Options options;
  for (size_t i = 1; i < arguments.size(); i += 2) {
    const std::string& flag = arguments[i];
    // The prefix test comes first, so substr(2) is only reached with at least two characters.
    if (flag.rfind("--", 0) != 0 || !known.count(flag.substr(2))) Fail("unknown option " + flag);
    if (i + 1 >= arguments.size()) Fail(flag + " needs a value");
    options[flag.substr(2)] = arguments[i + 1];
  }
  return options;
}

// The result refers into options, which must outlive it. An empty value counts as given.
const std::string& Required(const Options& options, const std::string& key) {
  const auto found = options.find(key);
  if (found == options.end()) Fail("--" + key + " is needed");
  return found->second;
}

// The whole text must be consumed: "12x" stops at the x and fails, as do an empty text, a leading
// space or plus, and a value out of range for T. A minus is refused for an unsigned T such as the
// seed.
template <class T>
T Number(const Options& options, const std::string& key, T fallback) {
  const auto found = options.find(key);
  if (found == options.end()) return fallback;
  const std::string& text = found->second;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) Fail("--" + key + " \"" + text + "\" is not a number");
  return value;
}

// Splits at commas and keeps empty names: "a," gives "a" and "", and an empty text gives one empty
// name, so the list is never empty.
std::vector<std::string> List(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    names.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

}  // namespace

SpawnRequest SpawnRequest::FromArguments(const std::vector<std::string>& arguments) {
  if (arguments.empty() || (arguments[0] != "scatter" && arguments[0] != "grid")) Fail("scatter or grid?");
  SpawnRequest request;
  request.kind = arguments[0] == "grid" ? Kind::Grid : Kind::Scatter;
  const Options options = ReadOptions(arguments, request.kind == Kind::Grid ? kGridOptions : kScatterOptions);
  request.scene = Required(options, "scene");
  request.target = Required(options, "target");
  // Going up two folders turns assets/scenes/bake_0.json into assets.
  request.assets =
      options.count("assets") ? std::filesystem::path(options.at("assets")) : request.scene.parent_path().parent_path();
  request.seed = Number<uint32_t>(options, "seed", 1);
  if (request.kind == Kind::Scatter) {
    request.prefabs = {Required(options, "prefab")};
    request.count = Number<int>(options, "count", 0);
    // Number falls back to 0 when the flag is absent, so absence needs its own test; an explicit 0
    // passes.
    if (!options.count("count")) Fail("--count is needed");
    request.height = Number<float>(options, "height", 0.0f);
  } else {
    request.prefabs = List(Required(options, "prefabs"));
    request.distance = Number<float>(options, "distance", 0.0f);
    if (!options.count("distance")) Fail("--distance is needed");
    request.scale = Number<float>(options, "scale", 1.0f);
  }
  return request;
}

}  // namespace spawn
