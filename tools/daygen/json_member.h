#pragma once
// A value inside one of daygen's JSON files together with where it is
// ("days/day3.json: props[2].at"), so every read can fail with a message that
// points at the member.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace daygen {

class JsonMember {
 public:
  // The whole of a file; `source` names it in messages.
  JsonMember(const nlohmann::ordered_json& value, const std::string& source) : value_(value), path_(source + ":") {}

  // "day3.json: props[2].at"
  const std::string& path() const { return path_; }
  // The path inside the file: "props[2].at".
  std::string member() const;
  const nlohmann::ordered_json& json() const { return value_; }

  bool Has(const std::string& key) const;
  // A member of an object; missing members fail.
  JsonMember operator[](const std::string& key) const;
  // The members of an object, in file order, leaving out the comment member "about".
  std::vector<std::string> Keys() const;
  // The elements of an array.
  std::vector<JsonMember> Elements() const;

  double Number() const;
  int Int() const;
  std::string Text() const;
  bool Flag() const;
  glm::dvec2 Vec2() const;
  glm::dvec3 Vec3() const;
  // A number for all three axes, or three numbers.
  glm::dvec3 Scale() const;

  // Throws DescriptionError naming this member.
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  struct Inside {};  // marks the constructor of members, whose path is already complete
  JsonMember(const nlohmann::ordered_json& value, std::string path, Inside) : value_(value), path_(std::move(path)) {}
  std::vector<double> Numbers(size_t count) const;
  bool root() const { return path_.back() == ':'; }

  const nlohmann::ordered_json& value_;
  std::string path_;
};

}  // namespace daygen
