#pragma once
// A day description, catalogue or style file that cannot be read or does not
// make a playable place; the message names the file and the member.
#include <stdexcept>

namespace daygen {

class DescriptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace daygen
