#pragma once
// A runtime service (input, physics, renderer, store) that the world calls at
// fixed points of every frame.

namespace engine {

class World;

class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame(World& /*world*/) {}                  // input is read here
  virtual void FixedStep(World& /*world*/, float /*dt*/) {}     // after the FixedUpdates of one step
  virtual void Render(World& /*world*/) {}                       // after LateUpdate
  virtual void EndFrame(World& /*world*/) {}                     // after destruction and scene loads
  virtual void OnApplicationPause(World& /*world*/, bool /*paused*/) {}  // after the components heard it
  virtual void OnApplicationQuit(World& /*world*/) {}                    // after the components heard it
};

}  // namespace engine
