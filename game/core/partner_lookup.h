#pragma once
// How the stations and the dirt field find their partners: components by the name
// of the object that carries them ("GameCode", "UtilityCode"), and the player.
#include <string_view>

#include "engine/core/world.h"

namespace washday {

class GameCode;
class MyselfCode;

// The component T on the active object of that name, or nullptr.
template <class T>
T* FindOnObjectNamed(engine::World& world, std::string_view name) {
  engine::Object* object = world.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

// The player of the game scene, or nullptr when the scene has none.
MyselfCode* PlayerOf(const GameCode& gameCode);

}  // namespace washday
