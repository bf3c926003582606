#pragma once
// An event wired in data (a button's click, a slider's change): calls of
// component methods bound in the scene file, plus listeners added in code.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {

struct EventBinding {
  ObjectRef target;
  const TypeInfo* type = nullptr;
  std::string method;
  EventArg arg;
};

class EventList {
 public:
  std::vector<EventBinding> bindings;
  Event<> listeners;

  // Calls every bound method whose target still exists, then the code listeners.
  void Invoke();
  bool empty() const { return bindings.empty() && listeners.empty(); }
};

// In a scene file: [{"target": "GameCode", "component": "GameCode", "method": "PushedButtonNext", "arg": 2}].
template <>
struct FieldCodec<EventList> {
  struct ParsedBinding {
    std::string path;
    const TypeInfo* type = nullptr;
    std::string method;
    EventArg arg;
  };
  using Parsed = std::vector<ParsedBinding>;
  static Parsed Parse(const Json& j, const LoadLocation& where);
  static void Apply(EventList& target, const Parsed& parsed, InstanceContext& context, const LoadLocation& where);
};

// Reads a method argument of the kind the method takes from JSON.
EventArg ParseEventArg(const Json& j, const MethodInfo& method, const LoadLocation& where);

}  // namespace engine
