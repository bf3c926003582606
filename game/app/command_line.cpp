/*
 * Turns the argument strings into a CommandLine, reading left to right and giving up at the first
 * one it cannot take. The flags without a value are matched directly; any other name is looked up
 * in a table of setters, and the setter found checks the next argument and stores it through a
 * pointer to member. A failure comes back as an empty optional with a message in error, so
 * half-filled options never reach the caller. A new option with a value needs a field, a table row
 * and a line of usage text.
 */
#include "game/app/command_line.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/platform/settings.h"

namespace washday {
namespace {

// Accepts a text only if the number uses up all of it, so "12x" fails for integers and for
// floating point alike. The integer branch is the stricter one: from_chars takes neither a leading
// "+" nor leading spaces, while stod takes both.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    try {
      size_t used = 0;
      // The finite check below runs on the narrowed value, so 1e300, which fits a double, is
      // refused for a float field.
      value = static_cast<T>(std::stod(text, &used));
      // "nan" and "inf" parse, but no frame length or time limit can be either.
      return used == text.size() && std::isfinite(value);
    } catch (...) {
      return false;
    }
  } else {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
  }
}

using ValueSetter = std::function<bool(CommandLine&, const std::string&)>;

// With positive set, zero is refused too: "--frames 0" is an error, and the field's default of 0
// can only mean that the option was not given.
template <class T>
ValueSetter Number(T CommandLine::*field, bool positive) {
  return [field, positive](CommandLine& options, const std::string& text) {
    // Parsed into a local, because ParseNumber may write to its output before it fails; the field
    // changes only once the text has passed both checks.
    T value{};
    if (!ParseNumber(text, value) || (positive && value <= 0)) return false;
    options.*field = value;
    return true;
  };
}

ValueSetter Text(std::string CommandLine::*field) {
  return [field](CommandLine& options, const std::string& text) {
    if (text.empty()) return false;
    options.*field = text;
    return true;
  };
}

// Repeats of this option add up in the order given, whereas a repeat of one that fills a single
// field replaces the earlier value.
bool AddSetValue(CommandLine& options, const std::string& text) {
  auto assignment = engine::Settings::ParseAssignment(text);
  if (!assignment) return false;
  options.setValues.push_back(std::move(*assignment));
  return true;
}

const std::map<std::string, ValueSetter>& ValueOptions() {
  // Built on the first call and shared afterwards, so the lookup and the end() it is compared with
  // belong to the same map.
  static const std::map<std::string, ValueSetter> options = {
      {"--fixed-dt", Number(&CommandLine::fixedDt, true)}, {"--frames", Number(&CommandLine::frames, true)},
      {"--seconds", Number(&CommandLine::seconds, true)},  {"--days", Number(&CommandLine::days, true)},
      {"--seed", Number(&CommandLine::seed, false)},       {"--data-dir", Text(&CommandLine::dataDir)},
      {"--assets", Text(&CommandLine::assetsDir)},         {"--scene", Text(&CommandLine::scene)},
      {"--report", Text(&CommandLine::reportFile)},        {"--screenshot", Text(&CommandLine::screenshotFile)},
      {"--settings", Text(&CommandLine::settingsFile)},    {"--set", AddSetValue},
      {"--level-url", Text(&CommandLine::levelUrl)},       {"--launch-url", Text(&CommandLine::launchUrl)},
  };
  return options;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (auto it = ValueOptions().find(arg); it != ValueOptions().end()) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      // Stepping i here takes the value out of the loop's way, and makes args[i] in the message
      // below the value while arg still names the option. The value is taken whatever it looks
      // like: "--scene --help" names a scene "--help".
      if (!it->second(options, args[++i])) {
        error = "bad value for " + arg + ": \"" + args[i] + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + arg + "\"";
      return std::nullopt;
    }
  }
  return options;
}

std::string UsageText() {
  return "usage: washday [options]\n"
         "  --headless        run without a window or audio device\n"
         "  --fixed-dt S      every frame lasts S seconds, run back to back (repeatable runs)\n"
         "  --frames N        stop after N frames\n"
         "  --seconds S       stop after S simulated seconds\n"
         "  --seed N          with --fixed-dt, the one seed of every random draw (default 1)\n"
         "  --autoplay        the autopilot plays, through the same pointer and buttons as a person\n"
         "  --days N          stop once N days are completed\n"
         "  --data-dir DIR    where progress and the log are kept\n"
         "  --assets DIR      the game's data folder\n"
         "  --scene NAME      the first scene (default: launcher)\n"
         "  --report FILE     write a JSON report of the run at exit\n"
         "  --screenshot FILE write the last frame as a PNG at exit (not with --headless)\n"
         "  --settings FILE   settings merged over assets/settings.json\n"
         "  --set KEY=VALUE   one setting over those (repeatable)\n"
         "  --level-url URL   where the level documents are (the setting level.endpoint)\n"
         "  --launch-url URL  the link the app was opened with (its query, e.g. optout=1)\n";
}

}  // namespace washday
