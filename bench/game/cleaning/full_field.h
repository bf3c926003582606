#pragma once
// A day of 4,096 patches on a 64 × 64 grid over the shipped dirt templates, built by the
// real GameCode: the progress objects, a player with one stick point and a GameCode
// driven directly (inactive, so the day controller does not run).
#include <filesystem>

#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"

namespace washday {
class DataCode;
class GameCode;
class MainCode;
}  // namespace washday

namespace washday::bench {

class FullField {
 public:
  static constexpr float kFrame = 1.0f / 30.0f;
  static constexpr int kSide = 64;

  // Patches spacing units apart, of the first four tiers' sixteen kinds.
  explicit FullField(float spacing);
  ~FullField();

  // Builds the day as a first entry does: every patch still dirty.
  void Build();
  // Removes the patches of the last build, outside any measurement.
  void Clear();
  // The frame's end: patches destroyed in it go, time moves on.
  void EndFrame() { world.RunFrame(kFrame); }

  std::filesystem::path folder;
  engine::KvStore store;
  engine::KvStoreSystem storeSystem;
  engine::PhysicsSystem physics;
  engine::World world;
  DataCode* data = nullptr;
  MainCode* main = nullptr;
  GameCode* game = nullptr;
  engine::Object* stick = nullptr;

 private:
  void WriteLayout(float spacing) const;
  void BuildProgress();
  void BuildGame();
};

}  // namespace washday::bench
