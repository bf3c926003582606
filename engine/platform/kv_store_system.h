#pragma once
// Makes the key-value store the game's store: commits the keys changed in a frame
// at its end, and saves at once when the app pauses or quits.
#include "engine/core/system.h"
#include "engine/platform/kv_store.h"

namespace engine {

class KvStoreSystem : public System {
 public:
  explicit KvStoreSystem(KvStore& store);
  ~KvStoreSystem() override;

  // The store of the running game; there is one at a time.
  static KvStore& Store();
  static bool HasStore();

  void EndFrame(World& world) override;
  void OnApplicationPause(World& world, bool paused) override;
  void OnApplicationQuit(World& world) override;

 private:
  KvStore& store_;
};

}  // namespace engine
