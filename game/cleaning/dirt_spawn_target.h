#pragma once
// What both dirt spawners do to their target: take the world box around its
// renderer, clear its old pieces, and adopt each new piece as a child that keeps
// its world pose. The warnings the spawners give for bad input.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/object.h"

namespace washday {

// A piece a spawner made, and the template it is a copy of.
struct SpawnedPiece {
  engine::Object* object = nullptr;
  std::string prefab;
};

class DirtSpawnTarget {
 public:
  static constexpr const char* kInvalidArguments = "Invalid arguments for SpawnPrefabs.";
  static constexpr const char* kNoRenderer = "No renderer found in the target object.";
  // More pieces than a day's layout has slots is taken for a mistake, not a wish.
  static constexpr int kMostPieces = 4096;

  // When old pieces go: at once (the authoring tools, outside play) or at the end of the frame (during play).
  enum class Removal { Now, EndOfFrame };

  // The world box around the target's renderer; nothing, with the warning, when it has none.
  static std::optional<engine::Bounds> RendererBox(engine::Object& target);
  static void RemoveChildren(engine::Object& target, Removal removal);
  // Makes the piece a child of the target, keeping its world position and rotation.
  static void Adopt(engine::Object& piece, engine::Object& target);
  // Logs kInvalidArguments; returns false for the callers' early return.
  static bool Refuse();
};

}  // namespace washday
