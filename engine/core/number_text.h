#pragma once
// Floating-point numbers to and from text in the "C" locale, as std::to_chars and
// std::from_chars do, for the standard libraries that lack their floating-point forms
// (the browser build's).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The shortest text that reads back as the same value, fixed ("12.5", "100") or with an
// exponent ("1e+20"), whichever is shorter; "inf", "-inf" and "nan" for the others.
std::string ShortestText(float value);
std::string ShortestText(double value);

// The whole text as a number: an optional '-', digits with an optional point, an optional
// exponent, or "inf"/"nan"; nothing for other text (spaces, '+', hexadecimal, trailing
// characters) or a value out of the type's range.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
