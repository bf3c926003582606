#include "engine/platform/persistent_storage.h"

namespace engine {

// The disk keeps what was written.
void PersistentFilesChanged() {}

}  // namespace engine
