/*
 * Turns JSON values into plain field types, and object paths into references. Each Parse checks
 * the JSON's type before converting it and reports a mismatch through the LoadLocation, which
 * throws, so a bad value stops the load. Vectors, quaternions and array colours share one array
 * reader. An object reference keeps only its path when parsed and is looked up later, once per
 * instance.
 */
#include "engine/data/field_codec.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {
namespace {

// Both bounds are inclusive: 3 and 4 give the message "expected an array of 3 to 4 numbers", while
// equal bounds name one count.
std::vector<float> Floats(const Json& j, size_t minCount, size_t maxCount, const LoadLocation& where) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    where.Fail("expected an array of " + std::to_string(minCount) +
               (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
  }
  std::vector<float> values;
  for (const Json& element : j) {
    if (!element.is_number()) where.Fail("expected numbers in the array");
    values.push_back(element.get<float>());
  }
  return values;
}

// Maps two hex digits to 0..1: "80" is 128, and 128 / 255 is about 0.502. Both digits are checked
// first because std::stoi would read "5G" as 5.
float HexByte(const std::string& text, size_t at, const LoadLocation& where) {
  const std::string digits = text.substr(at, 2);
  if (digits.size() != 2 || !std::isxdigit(static_cast<unsigned char>(digits[0])) ||
      !std::isxdigit(static_cast<unsigned char>(digits[1]))) {
    where.Fail("\"" + text + "\" is not a colour like #RRGGBB");
  }
  return static_cast<float>(std::stoi(digits, nullptr, 16)) / 255.0f;
}

}  // namespace

bool FieldCodec<bool>::Parse(const Json& j, const LoadLocation& where) {
  if (!j.is_boolean()) where.Fail("expected true or false");
  return j.get<bool>();
}

int FieldCodec<int>::Parse(const Json& j, const LoadLocation& where) {
  if (j.is_number_integer()) return j.get<int>();
  // A whole number written as a float still counts: 3.0 gives 3, while 3.5 falls through to the
  // failure.
  if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) return static_cast<int>(j.get<double>());
  where.Fail("expected a whole number");
}

float FieldCodec<float>::Parse(const Json& j, const LoadLocation& where) {
  if (!j.is_number()) where.Fail("expected a number");
  return j.get<float>();
}

double FieldCodec<double>::Parse(const Json& j, const LoadLocation& where) {
  if (!j.is_number()) where.Fail("expected a number");
  return j.get<double>();
}

std::string FieldCodec<std::string>::Parse(const Json& j, const LoadLocation& where) {
  if (!j.is_string()) where.Fail("expected a string");
  return j.get<std::string>();
}

glm::vec2 FieldCodec<glm::vec2>::Parse(const Json& j, const LoadLocation& where) {
  const auto v = Floats(j, 2, 2, where);
  return {v[0], v[1]};
}

glm::vec3 FieldCodec<glm::vec3>::Parse(const Json& j, const LoadLocation& where) {
  const auto v = Floats(j, 3, 3, where);
  return {v[0], v[1], v[2]};
}

glm::vec4 FieldCodec<glm::vec4>::Parse(const Json& j, const LoadLocation& where) {
  const auto v = Floats(j, 4, 4, where);
  return {v[0], v[1], v[2], v[3]};
}

glm::quat FieldCodec<glm::quat>::Parse(const Json& j, const LoadLocation& where) {
  const auto v = Floats(j, 3, 4, where);
  if (v.size() == 3) return QuatFromEulerDegrees({v[0], v[1], v[2]});
  // The file puts w last but glm's constructor takes it first: [0, 0, 0, 1] is the identity.
  // Normalizing makes up for rounded numbers in the file.
  return glm::normalize(glm::quat(v[3], v[0], v[1], v[2]));
}

Color FieldCodec<Color>::Parse(const Json& j, const LoadLocation& where) {
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    // Seven characters are '#' and three digit pairs, nine add alpha; the check also keeps
    // HexByte's offsets inside the text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
      where.Fail("\"" + text + "\" is not a colour like #RRGGBB");
    Color color{HexByte(text, 1, where), HexByte(text, 3, where), HexByte(text, 5, where), 1.0f};
    if (text.size() == 9) color.a = HexByte(text, 7, where);
    return color;
  }
  const auto v = Floats(j, 3, 4, where);
  return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

std::string FieldCodec<ObjectRef>::Parse(const Json& j, const LoadLocation& where) {
  if (j.is_null()) return {};
  if (!j.is_string()) where.Fail("expected the path of an object, like \"Canvas/Panel\"");
  return j.get<std::string>();
}

void FieldCodec<ObjectRef>::Apply(ObjectRef& target, const Parsed& path, InstanceContext& context,
                                  const LoadLocation& where) {
  target = ObjectRef();
  if (path.empty()) return;
  // The object may not exist yet, so the lookup waits for ResolveDeferred. The closure refers to
  // target and context, so neither may move or be destroyed before then.
  context.Defer(where, [&target, path, &context, where] {
    Object* object = context.Find(path);
    if (!object) where.Fail("no object at \"" + path + "\"");
    target = ObjectRef(object);
  });
}

}  // namespace engine
