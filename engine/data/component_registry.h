#pragma once
// Every component type the scene files may name, with its fields and the
// methods that buttons and animation events may call. Each component type
// describes itself once, in a static Describe(Fields<T>&).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>

#include "engine/core/component.h"
#include "engine/data/field_codec.h"

namespace engine {

// The one optional argument of a method called from data.
using EventArg = std::variant<std::monostate, int, float, bool, std::string>;
std::string DescribeArg(const EventArg& arg);

// Applies one parsed field value to a new instance.
using FieldApplier = std::function<void(Component&, InstanceContext&)>;

struct FieldInfo {
  std::function<FieldApplier(const Json&, const LoadLocation&)> compile;
};

struct MethodInfo {
  enum class Arg { None, Int, Float, Bool, String };
  Arg arg = Arg::None;
  std::function<void(Component&, const EventArg&)> call;

  // Whether an argument is of the kind this method takes.
  bool Accepts(const EventArg& value) const;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  uint32_t callbacks = 0;
  std::unique_ptr<Component> (*create)() = nullptr;
  std::map<std::string, FieldInfo, std::less<>> fields;
  std::map<std::string, MethodInfo, std::less<>> methods;

  const MethodInfo* FindMethod(std::string_view method) const;
};

// Builder handed to T::Describe.
template <class T>
class Fields {
 public:
  explicit Fields(TypeInfo& info) : info_(info) {}

  // A field read from scene files under this name.
  template <class M>
  Fields& Field(const std::string& name, M T::*member) {
    info_.fields[name].compile = [member](const Json& j, const LoadLocation& where) -> FieldApplier {
      using Codec = FieldCodec<M>;
      auto parsed = Codec::Parse(j, where);
      return [member, parsed = std::move(parsed), where](Component& component, InstanceContext& context) {
        Codec::Apply(static_cast<T&>(component).*member, parsed, context, where);
      };
    };
    return *this;
  }

  // A method that events in data may call, with no argument or one int, float, bool or string.
  Fields& Method(const std::string& name, void (T::*method)()) {
    return Add(name, MethodInfo::Arg::None, [method](T& self, const EventArg&) { (self.*method)(); });
  }
  Fields& Method(const std::string& name, void (T::*method)(int)) {
    return Add(name, MethodInfo::Arg::Int,
               [method](T& self, const EventArg& arg) { (self.*method)(std::get<int>(arg)); });
  }
  Fields& Method(const std::string& name, void (T::*method)(float)) {
    return Add(name, MethodInfo::Arg::Float,
               [method](T& self, const EventArg& arg) { (self.*method)(std::get<float>(arg)); });
  }
  Fields& Method(const std::string& name, void (T::*method)(bool)) {
    return Add(name, MethodInfo::Arg::Bool,
               [method](T& self, const EventArg& arg) { (self.*method)(std::get<bool>(arg)); });
  }
  Fields& Method(const std::string& name, void (T::*method)(const std::string&)) {
    return Add(name, MethodInfo::Arg::String,
               [method](T& self, const EventArg& arg) { (self.*method)(std::get<std::string>(arg)); });
  }

 private:
  Fields& Add(const std::string& name, MethodInfo::Arg arg, std::function<void(T&, const EventArg&)> call) {
    info_.methods[name] = {arg,
                           [call = std::move(call)](Component& c, const EventArg& a) { call(static_cast<T&>(c), a); }};
    return *this;
  }
  TypeInfo& info_;
};

template <class T>
concept DescribesFields = requires(Fields<T>& fields) {
  T::Describe(fields);
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  // Registers T under its scene-file name; registering a name twice is an error.
  template <class T>
  void Register(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.callbacks = CallbackMaskOf<T>();
    info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    if constexpr (DescribesFields<T>) {
      Fields<T> fields(info);
      T::Describe(fields);
    }
    Add(std::move(info));
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const TypeInfo* Find(const Component& component) const { return Find(typeid(component)); }
  // Creates a component of a registered type on an object.
  Component* AddTo(Object& object, const TypeInfo& type) const;

 private:
  void Add(TypeInfo info);
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
  std::map<std::type_index, const TypeInfo*> byType_;
};

// Calls a registered method on the first component of the object that has it;
// false (and a warning) when none has.
bool CallMethod(Object& object, std::string_view method, const EventArg& arg);

}  // namespace engine
