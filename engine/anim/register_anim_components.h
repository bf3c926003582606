#pragma once
// Makes the animation components known to scene files ("Animation", "Animator").

namespace engine {

// Registers them once; later calls do nothing.
void RegisterAnimComponents();

}  // namespace engine
