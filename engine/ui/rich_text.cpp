/*
 * Turns markup into runs of text that each carry one complete style. ParseRichText walks from one
 * '<' to the next, appends the text between with the style open at that point and lets OpenTags
 * apply the tag. What is not a known, well-formed tag stays in the text as written, so malformed
 * markup is shown, not reported.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <cctype>
#include <utility>

#include "engine/core/number_text.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // The length test keeps a single quote character from counting as both ends.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    return s.substr(1, s.size() - 2);
  return s;
}

// "120%" (percent), "40" or "40px" (units); nothing for other text or a negative size.
std::optional<TagLength> ParseLength(std::string_view text) {
  text = Trim(text);
  TagLength length{0.0f, false};
  if (text.ends_with('%')) {
    length.percent = true;
    text.remove_suffix(1);
  } else if (text.ends_with("px")) {
    text.remove_suffix(2);
  }
  const std::optional<float> value = ParseFloat(text);
  if (!value || *value < 0.0f) return std::nullopt;
  length.value = *value;
  return length;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view hex) {
  // hex must not be empty, or the size would wrap round; ParseColor returns early for empty text.
  const size_t digits = hex.size() - 1;
  if (hex.front() != '#' || (digits != 3 && digits != 4 && digits != 6 && digits != 8)) return std::nullopt;
  const size_t perChannel = digits <= 4 ? 1 : 2;
  std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
  for (size_t c = 0; c < digits / perChannel; ++c) {
    int value = 0;
    for (size_t k = 0; k < perChannel; ++k) {
      const int digit = HexValue(hex[1 + c * perChannel + k]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    // Times 17 repeats a short digit: in "#F80" the 8 becomes 136, the same as hex 88. Alpha keeps
    // its 1 when only three channels are given.
    channels[c] = static_cast<float>(perChannel == 1 ? value * 17 : value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ParseColor(std::string_view text) {
  text = Unquote(text);
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') return ParseHexColor(text);
  static const std::pair<const char*, Color> kNames[] = {
      {"white", Color::White()},   {"black", Color::Black()},
      {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},      {"yellow", {1, 1, 0, 1}},
      {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}}};
  const std::string name = Lower(text);
  for (const auto& [known, color] : kNames) {
    if (name == known) return color;
  }
  return std::nullopt;
}

// The tags open at a point of the text, one stack per kind so that they nest.
class OpenTags {
 public:
  // Applies the inside of one tag; false when it is not a tag this markup knows.
  bool Apply(std::string_view tag) {
    tag = Trim(tag);
    if (tag.empty()) return false;
    // A bare colour such as #F80 shares the stack of color=, so /color closes it.
    if (tag.front() == '#') return Push(colors_, ParseColor(tag));
    if (tag.front() == '/') return Close(Lower(Trim(tag.substr(1))));
    const size_t equals = tag.find('=');
    const std::string name = Lower(Trim(tag.substr(0, equals)));
    if (equals == std::string_view::npos) {
      if (name == "b") ++bold_;
      else if (name == "u") ++underline_;
      else return false;
      return true;
    }
    const std::string_view value = tag.substr(equals + 1);
    if (name == "size") return Push(sizes_, ParseLength(value));
    if (name == "color") return Push(colors_, ParseColor(value));
    if (name == "line-height") return Push(lineHeights_, ParseLength(value));
    if (name != "link") return false;
    // Unlike the other tags with a value, a link accepts any text, even an empty one.
    links_.emplace_back(Unquote(value));
    return true;
  }

  // Each property comes from its own innermost open tag; with none open, the default of TextStyle
  // stays.
  TextStyle Current() const {
    TextStyle style;
    if (!sizes_.empty()) style.size = sizes_.back();
    if (!colors_.empty()) style.color = colors_.back();
    style.bold = bold_ > 0;
    style.underline = underline_ > 0;
    if (!links_.empty()) style.link = links_.back();
    if (!lineHeights_.empty()) style.lineHeight = lineHeights_.back();
    return style;
  }

 private:
  template <class T>
  static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    // An unreadable value pushes nothing and reports failure, so ParseRichText shows the tag as
    // text.
    if (!value) return false;
    stack.push_back(*value);
    return true;
  }
  template <class T>
  static void Pop(std::vector<T>& stack) {
    // A closing tag with nothing open changes nothing, yet Close still accepts it, so it vanishes
    // from the text.
    if (!stack.empty()) stack.pop_back();
  }

  // Closes by kind, not by order: after b, size=40 and /b the text is no longer bold but keeps
  // size 40 until /size.
  bool Close(const std::string& name) {
    if (name == "size") Pop(sizes_);
    else if (name == "color") Pop(colors_);
    else if (name == "line-height") Pop(lineHeights_);
    else if (name == "link") Pop(links_);
    else if (name == "b") bold_ = bold_ > 0 ? bold_ - 1 : 0;
    else if (name == "u") underline_ = underline_ > 0 ? underline_ - 1 : 0;
    else return false;
    return true;
  }

  std::vector<TagLength> sizes_;
  std::vector<Color> colors_;
  std::vector<TagLength> lineHeights_;
  std::vector<std::string> links_;
  // A count, so bold opened twice needs two closings.
  int bold_ = 0;
  int underline_ = 0;
};

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
  if (text.empty()) return;
  // Joining equal styles keeps literal text whole: "a < b" arrives in three pieces and ends as one
  // run.
  if (!runs.empty() && runs.back().style == style) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), style});
  }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
  std::vector<TextRun> runs;
  OpenTags tags;
  size_t at = 0;
  while (at < markup.size()) {
    const size_t open = markup.find('<', at);
    // With no further '<', open is npos, and substr cuts the oversized count at the end of the
    // text.
    Append(runs, markup.substr(at, open - at), tags.Current());
    if (open == std::string_view::npos) break;
    // A tag ends at the first '>', and only if no other '<' comes before it.
    const size_t close = markup.find('>', open + 1);
    const size_t nextOpen = markup.find('<', open + 1);
    // When no other '<' follows, nextOpen is npos, the largest value, so the comparison passes.
    if (close != std::string_view::npos && close < nextOpen && tags.Apply(markup.substr(open + 1, close - open - 1))) {
      at = close + 1;
    } else {
      Append(runs, "<", tags.Current());
      // Moves past this one '<' only, so that what follows is scanned again: in "<<b>c" the first
      // '<' stays as text and the second opens bold.
      at = open + 1;
    }
  }
  return runs;
}

std::vector<TextRun> PlainTextRuns(std::string_view text) {
  std::vector<TextRun> runs;
  // No tags are read here, so a '<' stays as it is; empty text gives no runs.
  Append(runs, text, TextStyle{});
  return runs;
}

}  // namespace engine
