#include "engine/core/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

float ReadBack(const char* text, float) { return std::strtof(text, nullptr); }
double ReadBack(const char* text, double) { return std::strtod(text, nullptr); }

// The significant digits and the decimal exponent of the fewest digits that read back as
// the value: "%.Ne" rounds to the nearest, so the first precision that reads back is it.
template <class T>
void ShortestDigits(T value, std::string& digits, int& exponent) {
  char buffer[48];
  for (int precision = 0; precision < std::numeric_limits<T>::max_digits10; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
    if (ReadBack(buffer, value) == value) break;
  }
  const char* mark = buffer;
  if (*mark == '-') ++mark;
  digits.clear();
  for (; *mark != 'e'; ++mark)
    if (*mark != '.') digits += *mark;
  exponent = std::atoi(mark + 1);
}

// A whole number is written with its exact digits ("22531205120", not "22531205000"), as
// to_chars does; the length is the same either way.
template <class T>
std::string FixedForm(T value, const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  if (count <= exponent + 1) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(static_cast<double>(value)));
    return buffer;
  }
  return digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
}

std::string ExponentForm(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  const int magnitude = std::abs(exponent);
  return text + (exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

template <class T>
std::string Shortest(T value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  std::string digits;
  int exponent = 0;
  ShortestDigits(value, digits, exponent);
  std::string fixed = FixedForm(value, digits, exponent);
  std::string scientific = ExponentForm(digits, exponent);
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

// What std::from_chars takes and strtod would also take: strtod alone skips spaces and reads
// '+' and hexadecimal.
bool LooksDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  const char first = text.front();
  const bool start =
      (first >= '0' && first <= '9') || first == '.' || first == 'i' || first == 'I' || first == 'n' || first == 'N';
  return start && text.find_first_of("xX") == std::string_view::npos;
}

float Convert(const char* text, char** end, float) { return std::strtof(text, end); }
double Convert(const char* text, char** end, double) { return std::strtod(text, end); }

template <class T>
std::optional<T> Parse(std::string_view text) {
  if (!LooksDecimal(text)) return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const T value = Convert(copy.c_str(), &end, T{});
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  // Out of range: too large, or too small for even the smallest subnormal.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
  return value;
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value); }
std::string ShortestText(double value) { return Shortest(value); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace engine
