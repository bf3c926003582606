/*
 * Keeps the table of component types and calls their methods by name. Register in the header fills
 * a TypeInfo and passes it to Add; after that, lookups go by scene-file name or by C++ type.
 * CallMethod joins the two halves: it finds each component's TypeInfo from its runtime type, then
 * the method in it, and checks the argument before the call.
 */
#include "engine/data/component_registry.h"

#include "engine/core/log.h"

namespace engine {

std::string DescribeArg(const EventArg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
  };
  return std::visit(Visitor{}, arg);
}

// Kinds must match exactly, so an int is refused by a float method. The stored call uses std::get,
// which throws on another kind.
bool MethodInfo::Accepts(const EventArg& value) const {
  switch (arg) {
    case Arg::None:
      return std::holds_alternative<std::monostate>(value);
    case Arg::Int:
      return std::holds_alternative<int>(value);
    case Arg::Float:
      return std::holds_alternative<float>(value);
    case Arg::Bool:
      return std::holds_alternative<bool>(value);
    case Arg::String:
      return std::holds_alternative<std::string>(value);
  }
  return false;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  auto it = methods.find(method);
  return it == methods.end() ? nullptr : &it->second;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Add(TypeInfo info) {
  if (byName_.count(info.name)) {
    Log::Warning("component type \"" + info.name + "\" is registered twice; keeping the first");
    return;
  }
  auto owned = std::make_unique<TypeInfo>(std::move(info));
  // byType_ only borrows the pointer that byName_ owns, so it is filled before the move. One type
  // under two names is found by both, while the lookup by type gives the latest.
  byType_[owned->type] = owned.get();
  byName_[owned->name] = std::move(owned);
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

Component* ComponentRegistry::AddTo(Object& object, const TypeInfo& type) const {
  return &object.AddComponent(type.create(), type.callbacks);
}

bool CallMethod(Object& object, std::string_view method, const EventArg& arg) {
  const auto& registry = ComponentRegistry::Instance();
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    const TypeInfo* type = registry.Find(component);
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (!info || component.destroyPending()) continue;
    // A wrong argument ends the search; later components with the same method are not tried.
    if (!info->Accepts(arg)) {
      Log::Warning(type->name + "." + std::string(method) + " cannot take the argument " + DescribeArg(arg));
      return false;
    }
    info->call(component, arg);
    return true;
  }
  Log::Warning("no component of \"" + object.name() + "\" has a method " + std::string(method));
  return false;
}

}  // namespace engine
