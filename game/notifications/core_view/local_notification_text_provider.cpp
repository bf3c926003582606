/*
 * Loads the reminder string table for the selected language and hands out its entries as display
 * text. Awake fills the table and subscribes to locale changes, which reload it, so it has to run
 * before texts are asked for. Entries are looked up and unescaped at each request, so a language
 * change shows in the next series drawn.
 */
#include "game/notifications/core_view/local_notification_text_provider.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "engine/platform/localization.h"
#include "engine/platform/random.h"

namespace washday {
namespace {

// Gives nothing when too few characters remain or one of them is not a hex digit, so a half-read
// number never gets out. "41" gives 4 * 16 + 1 = 65.
std::optional<uint32_t> HexValue(const std::string& text, size_t from, size_t digits) {
  if (from + digits > text.size()) return std::nullopt;
  uint32_t value = 0;
  for (size_t i = from; i < from + digits; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value;
}

// The callers read at most four hex digits, so no code exceeds 0xFFFF and three bytes are the
// longest form. 0xE9 becomes the two bytes 0xC3 0xA9.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::optional<char> SimpleEscape(char c) {
  switch (c) {
    case 'n':
      return '\n';
    case 't':
      return '\t';
    case 'r':
      return '\r';
    case 'f':
      return '\f';
    case 'v':
      return '\v';
    case 'a':
      return '\a';
    case 'e':
      return '\x1B';
    default:
      return std::nullopt;
  }
}

}  // namespace

void LocalNotificationTextProvider::Describe(engine::Fields<LocalNotificationTextProvider>& fields) {
  fields.Field("_notificationTable", &LocalNotificationTextProvider::_notificationTable);
}

void LocalNotificationTextProvider::Awake() {
  OnLocaleChanged();
  localeListener_ = engine::Localization::Instance().selectedLocaleChanged.AddListener(
      [this](const std::string&) { OnLocaleChanged(); });
}

void LocalNotificationTextProvider::OnDestroy() {
  // The listener captures this, so it must be gone before the component is.
  engine::Localization::Instance().selectedLocaleChanged.RemoveListener(localeListener_);
}

void LocalNotificationTextProvider::OnLocaleChanged() {
  _stringTable = engine::Localization::Instance().GetTable(_notificationTable);
}

std::string LocalNotificationTextProvider::GetNotificationText(int index) const {
  const auto entry = _stringTable.GetEntry("notification_" + std::to_string(index));
  return entry ? Unescape(*entry) : std::string();
}

std::vector<std::string> LocalNotificationTextProvider::GetRandomNotificationTexts() const {
  std::vector<int> numbers(NotificationCount);
  std::iota(numbers.begin(), numbers.end(), 1);
  // Drawn from the run's random sources, so a seeded run orders them the same on every
  // machine: the standard shuffle's order differs between libraries.
  engine::Random random;
  // Fisher-Yates from the back: slot i - 1 swaps with a drawn slot at or before it. The index
  // stays in bounds only if Range leaves out its upper limit.
  for (size_t i = numbers.size(); i > 1; --i) std::swap(numbers[i - 1], numbers[random.Range(0, static_cast<int>(i))]);
  std::vector<std::string> texts;
  // A missing entry keeps its place as an empty text, so the later texts keep their days.
  for (const int number : numbers) texts.push_back(GetNotificationText(number));
  return texts;
}

std::string LocalNotificationTextProvider::Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out.push_back(text[i]);
      continue;
    }
    const char c = text[++i];
    if (const auto simple = SimpleEscape(c)) {
      out.push_back(*simple);
    } else if (const auto code = c == 'u'   ? HexValue(text, i + 1, 4)
                                 : c == 'x' ? HexValue(text, i + 1, 2)
                                            : std::nullopt) {
      AppendUtf8(out, *code);
      // i stands on the letter here, so this moves it to the last digit and the loop's own step
      // goes past it.
      i += c == 'u' ? 4 : 2;
    } else {
      // Malformed hex escapes also end here and lose only the backslash: "\x4" gives "x4".
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace washday
