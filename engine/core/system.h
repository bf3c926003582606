#pragma once
// A runtime service (input, physics, renderer, store) that the world calls at
// fixed points of every frame.

namespace engine {

class World;

class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  // A system that goes before its world leaves it, so the world never calls a dead system.
  virtual ~System();
  virtual void BeginFrame(World& /*world*/) {}                           // input is read here
  virtual void FixedStep(World& /*world*/, float /*dt*/) {}              // after the FixedUpdates of one step
  virtual void Render(World& /*world*/) {}                               // after LateUpdate
  virtual void EndFrame(World& /*world*/) {}                             // after destruction and scene loads
  virtual void OnApplicationPause(World& /*world*/, bool /*paused*/) {}  // after the components heard it
  virtual void OnApplicationQuit(World& /*world*/) {}                    // after the components heard it

 private:
  friend class World;
  World* world_ = nullptr;  // the world it was added to
};

}  // namespace engine
