#pragma once
// The error of a scene or prefab file that cannot be used; its text names the
// file, the object and the field.
#include <stdexcept>
#include <string>

namespace engine {

class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where in a file a value is being read, for error messages.
struct LoadLocation {
  std::string file;
  std::string object;     // path of the object within the file
  std::string component;  // component type, if any
  std::string field;

  std::string Describe() const;
  [[noreturn]] void Fail(const std::string& problem) const;
};

}  // namespace engine
