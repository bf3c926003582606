#pragma once
// The device's local calendar date and wall-clock time.
#include <chrono>
#include <string>
#include <string_view>

namespace engine {

// A local date and time broken into fields, as the game shows and stamps them.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1 … 12
  int day = 1;    // 1 … 31
  int hour = 0;   // 0 … 23
  int minute = 0;
  int second = 0;
  int millisecond = 0;  // 0 … 999

  // The current local time.
  static LocalDateTime Now();
  // The local time of a given instant.
  static LocalDateTime At(std::chrono::system_clock::time_point instant);

  // Fills a pattern: "yyyy", "MM", "dd", "HH", "mm", "ss" and "fff" become the zero-padded
  // fields, every other character is copied, so "yyyyMMddHHmmss" gives 14 digits.
  std::string Format(std::string_view pattern = "yyyyMMddHHmmss") const;
};

}  // namespace engine
