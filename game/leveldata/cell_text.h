#pragma once
// Reading numbers out of the level tables' text cells. The rules are the same on
// every device, whatever its locale: an optional minus sign and decimal digits,
// and for decimal numbers an optional point followed by more digits. Spaces, a
// plus sign, exponents and commas are not numbers.
#include <optional>
#include <string_view>

namespace washday {

// A whole cell as an int; none when it is empty, malformed or out of range.
std::optional<int> ParseCellInt(std::string_view text);

// A whole cell as a decimal number; none when it is empty or malformed.
std::optional<float> ParseCellDecimal(std::string_view text);

// Element `element` of a list cell whose elements are split at every separator;
// empty pieces count ("0,,1" has three elements). None when the list is shorter.
std::optional<std::string_view> CellElement(std::string_view text, char separator, int element);

// The number of elements of a list cell, counted as CellElement counts them.
int CountCellElements(std::string_view text, char separator);

}  // namespace washday
