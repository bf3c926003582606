/*
 * Checks a cell's characters before converting it, so the accepted forms stay narrower than those
 * of the conversion calls. List cells are cut by walking separators, and the pieces are views into
 * the caller's text, which must outlive them.
 */
#include "game/leveldata/cell_text.h"

#include <cctype>
#include <charconv>

#include "engine/core/number_text.h"

namespace washday {
namespace {

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    // The cast matters because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string_view WithoutMinus(std::string_view text) {
  // Only one minus is dropped, so "--5" still fails the digit check.
  return !text.empty() && text.front() == '-' ? text.substr(1) : text;
}

// Digits, or digits, a point and digits: checked before parsing, which would
// also take "inf", "nan" and exponents.
bool IsPlainDecimal(std::string_view unsignedText) {
  const size_t point = unsignedText.find('.');
  if (point == std::string_view::npos) return IsDigits(unsignedText);
  // Both sides need digits, so ".5" and "5." are refused; a second point lands in the right part
  // and fails there.
  return IsDigits(unsignedText.substr(0, point)) && IsDigits(unsignedText.substr(point + 1));
}

std::optional<int> IntFromChars(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> ParseCellInt(std::string_view text) {
  if (!IsDigits(WithoutMinus(text))) return std::nullopt;
  return IntFromChars(text);
}

std::optional<float> ParseCellDecimal(std::string_view text) {
  if (!IsPlainDecimal(WithoutMinus(text))) return std::nullopt;
  return engine::ParseFloat(text);
}

std::optional<std::string_view> CellElement(std::string_view text, char separator, int element) {
  if (element < 0) return std::nullopt;
  size_t start = 0;
  for (int skipped = 0; skipped < element; ++skipped) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) return std::nullopt;
    start = at + 1;
  }
  // For the last element find returns npos, and substr cuts the oversized length at the end:
  // "30/12" with element 1 starts at 3 and gives "12".
  return text.substr(start, text.find(separator, start) - start);
}

int CountCellElements(std::string_view text, char separator) {
  int count = 1;
  for (char c : text) count += c == separator ? 1 : 0;
  return count;
}

}  // namespace washday
