#pragma once
// How each kind of field is read from a scene file. A codec parses the JSON once
// (when the file is loaded) and applies the parsed value to every instance.
// Other modules add codecs for their own types by specialising FieldCodec.
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/data/instance_context.h"
#include "engine/data/load_error.h"

namespace engine {

using Json = nlohmann::json;

// Names for an enum's values in scene files; specialise to allow names besides numbers.
template <class E>
struct EnumNames {
  static constexpr std::array<const char*, 0> names{};
};

template <class T, class Enable = void>
struct FieldCodec;  // no codec: the type cannot be a scene field

// Values that need no instance: parsed once, copied into each instance.
template <class T>
struct PlainCodec {
  using Parsed = T;
  static void Apply(T& target, const Parsed& value, InstanceContext&, const LoadLocation&) { target = value; }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
  static bool Parse(const Json& j, const LoadLocation& where);
};
template <>
struct FieldCodec<int> : PlainCodec<int> {
  static int Parse(const Json& j, const LoadLocation& where);
};
template <>
struct FieldCodec<float> : PlainCodec<float> {
  static float Parse(const Json& j, const LoadLocation& where);
};
template <>
struct FieldCodec<double> : PlainCodec<double> {
  static double Parse(const Json& j, const LoadLocation& where);
};
template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
  static std::string Parse(const Json& j, const LoadLocation& where);
};
template <>
struct FieldCodec<glm::vec2> : PlainCodec<glm::vec2> {
  static glm::vec2 Parse(const Json& j, const LoadLocation& where);
};
template <>
struct FieldCodec<glm::vec3> : PlainCodec<glm::vec3> {
  static glm::vec3 Parse(const Json& j, const LoadLocation& where);
};
template <>
struct FieldCodec<glm::vec4> : PlainCodec<glm::vec4> {
  static glm::vec4 Parse(const Json& j, const LoadLocation& where);
};
// A rotation: three Euler degrees [x, y, z] or a quaternion [x, y, z, w].
template <>
struct FieldCodec<glm::quat> : PlainCodec<glm::quat> {
  static glm::quat Parse(const Json& j, const LoadLocation& where);
};
// A colour: "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] in 0..1.
template <>
struct FieldCodec<Color> : PlainCodec<Color> {
  static Color Parse(const Json& j, const LoadLocation& where);
};

// An enum: its number, or one of the names EnumNames gives.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCodec<E> {
  static E Parse(const Json& j, const LoadLocation& where) {
    if (j.is_string()) {
      const auto& names = EnumNames<E>::names;
      for (size_t i = 0; i < names.size(); ++i) {
        if (j.get<std::string>() == names[i]) return static_cast<E>(i);
      }
      where.Fail("\"" + j.get<std::string>() + "\" is not one of this field's names");
    }
    return static_cast<E>(FieldCodec<int>::Parse(j, where));
  }
};

// An object named by its path in the same file; null or "" for none.
template <>
struct FieldCodec<ObjectRef> {
  using Parsed = std::string;
  static std::string Parse(const Json& j, const LoadLocation& where);
  static void Apply(ObjectRef& target, const Parsed& path, InstanceContext& context, const LoadLocation& where);
};

// A component of type T on the object at a path; null or "" for none.
template <class T>
struct FieldCodec<Ref<T>> {
  using Parsed = std::string;
  static std::string Parse(const Json& j, const LoadLocation& where) { return FieldCodec<ObjectRef>::Parse(j, where); }
  static void Apply(Ref<T>& target, const Parsed& path, InstanceContext& context, const LoadLocation& where) {
    target = Ref<T>();
    if (path.empty()) return;
    context.Defer(where, [&target, path, &context, where] {
      Object* object = context.Find(path);
      if (!object) where.Fail("no object at \"" + path + "\"");
      T* component = object->GetComponent<T>();
      if (!component) where.Fail("the object at \"" + path + "\" has no component of the field's type");
      target = Ref<T>(component);
    });
  }
};

// A fixed array: up to N values; missing ones keep their defaults.
template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
  using Element = FieldCodec<T>;
  using Parsed = std::vector<typename Element::Parsed>;
  static Parsed Parse(const Json& j, const LoadLocation& where) {
    if (!j.is_array()) where.Fail("expected an array");
    if (j.size() > N)
      where.Fail("expected at most " + std::to_string(N) + " values, found " + std::to_string(j.size()));
    Parsed parsed;
    for (const Json& element : j) parsed.push_back(Element::Parse(element, where));
    return parsed;
  }
  static void Apply(std::array<T, N>& target, const Parsed& values, InstanceContext& context,
                    const LoadLocation& where) {
    for (size_t i = 0; i < values.size(); ++i) Element::Apply(target[i], values[i], context, where);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  using Element = FieldCodec<T>;
  using Parsed = std::vector<typename Element::Parsed>;
  static Parsed Parse(const Json& j, const LoadLocation& where) {
    if (!j.is_array()) where.Fail("expected an array");
    Parsed parsed;
    for (const Json& element : j) parsed.push_back(Element::Parse(element, where));
    return parsed;
  }
  static void Apply(std::vector<T>& target, const Parsed& values, InstanceContext& context, const LoadLocation& where) {
    if constexpr (std::is_base_of_v<PlainCodec<T>, Element>) {
      target = values;  // plain values are copied as they are, in one go
    } else {
      // Sized first: references into the elements must not move afterwards.
      target.clear();
      target.resize(values.size());
      for (size_t i = 0; i < values.size(); ++i) Element::Apply(target[i], values[i], context, where);
    }
  }
};

}  // namespace engine
