/*
 * Walks a parsed JSON document while building up the path of each value, so that a wrong type or a
 * missing member is reported by its place in the file. Stepping into an object or list extends the
 * path; the typed readers test the type first and end in Fail when it does not match. Members
 * refer to the parsed document without copying it, so it must outlive them.
 */
#include "tools/daygen/json_member.h"

#include "tools/daygen/description_error.h"

namespace daygen {

// The path of a whole file, "day3.json:", has no space after the colon and gives an empty text.
std::string JsonMember::member() const {
  const size_t colon = path_.find(": ");
  return colon == std::string::npos ? "" : path_.substr(colon + 2);
}

// False, not a failure, for a value that is no object, so optional members can be probed.
bool JsonMember::Has(const std::string& key) const { return value_.is_object() && value_.contains(key); }

JsonMember JsonMember::operator[](const std::string& key) const {
  if (!value_.is_object()) Fail("must be an object");
  const auto found = value_.find(key);
  if (found == value_.end()) Fail("has no \"" + key + "\"");
  // The first step from the root adds a space, later ones a dot: "day3.json:" becomes "day3.json:
  // wall", then "day3.json: wall.color".
  return JsonMember(*found, path_ + (root() ? " " : ".") + key, Inside{});
}

std::vector<std::string> JsonMember::Keys() const {
  if (!value_.is_object()) Fail("must be an object");
  std::vector<std::string> keys;
  for (const auto& [key, value] : value_.items()) {
    if (key != "about") keys.push_back(key);
  }
  return keys;
}

std::vector<JsonMember> JsonMember::Elements() const {
  if (!value_.is_array()) Fail("must be a list");
  std::vector<JsonMember> elements;
  for (size_t i = 0; i < value_.size(); ++i)
    elements.push_back(JsonMember(value_[i], path_ + "[" + std::to_string(i) + "]", Inside{}));
  return elements;
}

double JsonMember::Number() const {
  if (!value_.is_number()) Fail("must be a number");
  return value_.get<double>();
}

int JsonMember::Int() const {
  // The stored type decides, so 3.0 is refused although its value is whole.
  if (!value_.is_number_integer()) Fail("must be a whole number");
  return value_.get<int>();
}

std::string JsonMember::Text() const {
  if (!value_.is_string()) Fail("must be a text");
  return value_.get<std::string>();
}

bool JsonMember::Flag() const {
  if (!value_.is_boolean()) Fail("must be true or false");
  return value_.get<bool>();
}

glm::dvec2 JsonMember::Vec2() const {
  const std::vector<double> n = Numbers(2);
  return {n[0], n[1]};
}

glm::dvec3 JsonMember::Vec3() const {
  const std::vector<double> n = Numbers(3);
  return {n[0], n[1], n[2]};
}

glm::dvec3 JsonMember::Scale() const { return value_.is_number() ? glm::dvec3(Number()) : Vec3(); }

std::vector<double> JsonMember::Numbers(size_t count) const {
  if (!value_.is_array() || value_.size() != count) Fail("must be a list of " + std::to_string(count) + " numbers");
  std::vector<double> numbers;
  for (const auto& item : value_) {
    // Tested here so that a wrong element is reported with the path, not by the JSON library's own
    // exception.
    if (!item.is_number()) Fail("must be a list of " + std::to_string(count) + " numbers");
    numbers.push_back(item.get<double>());
  }
  return numbers;
}

void JsonMember::Fail(const std::string& what) const { throw DescriptionError(path_ + " " + what); }

}  // namespace daygen
