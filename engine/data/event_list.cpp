/*
 * Loads event bindings from scene data and fires them. Parse checks type, method and argument once
 * at load, Apply copies the result into an EventList and resolves each target path for the
 * instance, and Invoke then calls without checking again. Bindings run in file order, followed by
 * the listeners.
 */
#include "engine/data/event_list.h"

#include "engine/core/log.h"

namespace engine {

void EventList::Invoke() {
  const auto snapshot = bindings;  // a call may rewire this event
  for (const EventBinding& binding : snapshot) {
    Object* object = binding.target.get();
    if (!object || object->destroyPending()) continue;
    for (const auto& component : object->components()) {
      // Compares exact types, so a component derived from the bound type does not match.
      if (std::type_index(typeid(*component)) != binding.type->type) continue;
      if (const MethodInfo* method = binding.type->FindMethod(binding.method)) method->call(*component, binding.arg);
      // Only the first component of the type is called. Leaving here also means the component
      // list, which the call may have changed, is not walked further.
      break;
    }
  }
  listeners.Invoke();
}

// Parses by the kind the method declares, so the stored value is the one its call will std::get.
EventArg ParseEventArg(const Json& j, const MethodInfo& method, const LoadLocation& where) {
  switch (method.arg) {
    case MethodInfo::Arg::None:
      if (!j.is_null()) where.Fail("the method takes no argument");
      return std::monostate{};
    case MethodInfo::Arg::Int:
      return FieldCodec<int>::Parse(j, where);
    case MethodInfo::Arg::Float:
      return FieldCodec<float>::Parse(j, where);
    case MethodInfo::Arg::Bool:
      return FieldCodec<bool>::Parse(j, where);
    case MethodInfo::Arg::String:
      return FieldCodec<std::string>::Parse(j, where);
  }
  return std::monostate{};
}

FieldCodec<EventList>::Parsed FieldCodec<EventList>::Parse(const Json& j, const LoadLocation& where) {
  if (!j.is_array()) where.Fail("expected an array of {\"target\", \"component\", \"method\", \"arg\"}");
  Parsed parsed;
  for (const Json& entry : j) {
    if (!entry.is_object() || !entry.contains("target") || !entry.contains("component") || !entry.contains("method")) {
      where.Fail("each event binding needs \"target\", \"component\" and \"method\"");
    }
    ParsedBinding binding;
    binding.path = FieldCodec<std::string>::Parse(entry["target"], where);
    const std::string typeName = FieldCodec<std::string>::Parse(entry["component"], where);
    binding.type = ComponentRegistry::Instance().Find(typeName);
    // The lookups below dereference this pointer, so they rely on Fail not returning.
    if (!binding.type) where.Fail("unknown component type \"" + typeName + "\" in an event binding");
    binding.method = FieldCodec<std::string>::Parse(entry["method"], where);
    const MethodInfo* method = binding.type->FindMethod(binding.method);
    if (!method) where.Fail(typeName + " has no method \"" + binding.method + "\" that events can call");
    // A missing "arg" becomes a JSON null, which a method without argument requires.
    binding.arg = ParseEventArg(entry.contains("arg") ? entry["arg"] : Json(), *method, where);
    parsed.push_back(std::move(binding));
  }
  return parsed;
}

void FieldCodec<EventList>::Apply(EventList& target, const Parsed& parsed, InstanceContext& context,
                                  const LoadLocation& where) {
  // Clearing before the resize makes every binding start fresh, with no target left from an
  // earlier Apply.
  target.bindings.clear();
  target.bindings.resize(parsed.size());
  for (size_t i = 0; i < parsed.size(); ++i) {
    EventBinding& binding = target.bindings[i];
    binding.type = parsed[i].type;
    binding.method = parsed[i].method;
    binding.arg = parsed[i].arg;
    FieldCodec<ObjectRef>::Apply(binding.target, parsed[i].path, context, where);
  }
}

}  // namespace engine
