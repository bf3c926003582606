#include <emscripten/emscripten.h>

#include "engine/platform/persistent_storage.h"

namespace engine {
namespace {

// Module.storageSync.running tells the page (and the browser tests) whether a copy is under way.
EM_JS(void, SyncDataFolder, (), {
  const sync = Module.storageSync || (Module.storageSync = {running : false, again : false, failures : 0});
  if (sync.running) {
    sync.again = true;
    return;
  }
  const run = function() {
    sync.running = true;
    sync.again = false;
    FS.syncfs(
        false, function(error) {
          if (error) {
            sync.failures++;
            err("washday: saving to the browser's storage failed: " + error);
          }
          sync.running = false;
          if (sync.again) run();
        });
  };
  run();
});

}  // namespace

void PersistentFilesChanged() { SyncDataFolder(); }

}  // namespace engine
