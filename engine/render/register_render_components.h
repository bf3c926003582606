#pragma once
// Makes the renderer's components known to scene files: "Camera", "MeshRenderer",
// "Light", "ParticleSystem". Safe to call more than once.

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
