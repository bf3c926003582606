/*
 * Looks texts up by a linear scan of a small fixed table, then fills in the number where a text
 * has a placeholder.
 */
#include "game/guidance/client_texts.h"

#include <array>
#include <utility>

namespace washday {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kEnglish = {{
    {"remove_80", "Wash the place clean"},
    {"remove_90", "Make it sparkle"},
    {"3_recovery", "<size=120%><color=#FFDE00>{0}</color></size> wrenches recovery"},
}};

}  // namespace

std::string ClientText(std::string_view entry) {
  for (const auto& [key, text] : kEnglish) {
    if (key == entry) return std::string(text);
  }
  return std::string(entry);
}

std::string FormatClientText(std::string_view entry, int argument) {
  std::string text = ClientText(entry);
  // Replaces only the first placeholder, three characters long; a text without one comes back
  // unchanged. With 12, "3_recovery" reads "12 wrenches recovery".
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(argument));
  return text;
}

}  // namespace washday
