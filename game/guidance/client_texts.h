#pragma once
// The localized labels of the client window, by their table entry. Until the game's
// localization tables exist, each entry has its English text here.
#include <string>
#include <string_view>

namespace washday {

// "remove_80" (the clean-share mission), "remove_90" (the optional goal) and
// "3_recovery" (an energy count; "{0}" stands for the target). Unknown entries give
// the entry's own name, so a missing text shows rather than vanishes.
std::string ClientText(std::string_view entry);

// Fills the one argument "{0}" of a localized format.
std::string FormatClientText(std::string_view entry, int argument);

}  // namespace washday
