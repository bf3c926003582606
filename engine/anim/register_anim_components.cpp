/*
 * Registers three component types by name, taking the presence of "Animation" as the sign that all
 * of them are already there.
 */
#include "engine/anim/register_anim_components.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/bezier_path.h"

namespace engine {

void RegisterAnimComponents() {
  auto& registry = ComponentRegistry::Instance();
  if (registry.Find("Animation")) return;
  registry.Register<Animation>("Animation");
  registry.Register<Animator>("Animator");
  registry.Register<BezierPath>("BezierPath");
}

}  // namespace engine
