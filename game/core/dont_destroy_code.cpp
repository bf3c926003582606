#include "game/core/dont_destroy_code.h"

namespace washday {

void DontDestroyCode::Awake() {
  // Only whole trees survive a load, so the mark goes on the object's root.
  engine::Object* root = &object();
  while (root->parent()) root = root->parent();
  world().DontDestroyOnLoad(*root);
}

}  // namespace washday
