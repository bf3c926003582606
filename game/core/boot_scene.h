#pragma once
// The boot scene "main" holds the long-lived objects. The scenes after it find
// them by object name; a scene opened without them goes back to "main" first.
#include <string_view>

#include "engine/core/world.h"

namespace washday {

class MainCode;

class BootScene {
 public:
  static constexpr const char* SCENE_NAME = "main";

  // The component T on the active object of that name, or nullptr.
  template <class T>
  static T* Find(engine::World& world, std::string_view objectName) {
    engine::Object* object = world.Find(objectName);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // The MainCode of the object "MainCode"; without one, loads "main" and gives nullptr.
  static MainCode* MainCodeOrBoot(const engine::Component& asking);
  // Loads "main" in place of the scene being opened, naming the object that asked.
  static void LoadInstead(const engine::Component& asking);
};

}  // namespace washday
