#pragma once
// The motion every pickup shares: a phase of its own (thrown, rising, spreading or
// waiting), then a critically damped follow step toward vecTargetPosition until it
// comes close enough to report its arrival. Each member derives from this class
// and supplies its phase logic and its smoothing factor.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class Random;
}

namespace washday {

class GameCode;
class UtilityCode;

class FlyingPickup : public engine::Component {
 public:
  static constexpr int STATUS_NULL = 0;
  static constexpr int STATUS_STICK = 2000;

  engine::Ref<UtilityCode> utilityCode;
  engine::Ref<GameCode> gameCode;
  glm::vec3 velocityForPosition{0.0f};
  glm::vec3 vecTargetPosition{0.0f};
  int status = STATUS_NULL;
  bool flag = false;
  float timer = 0.0f;
  float limit = 0.0f;

  // Finds the partners by their object names, "UtilityCode" and "GameCode".
  void Awake() override;
  // The phase logic, then the follow step.
  void Update() override;

 protected:
  // Drops and energy items are caught when the player comes within 2.5 units.
  static constexpr float PLAYER_CATCH_LIMIT = 6.25f;

  // This member's phase logic for one frame.
  virtual void RunPhase() = 0;
  // K: the follow step's smoothing time is K frame times.
  virtual float SmoothingFrames() const = 0;
  // True when the squared distance from the pickup to point is strictly below limit.
  bool IsWithinLimit(const glm::vec3& point) const;
  // Drops and energy items: true when the player's body has come within limit.
  bool PlayerBodyWithinLimit() const;
  // Drops and energy items: start flying to where the player's body is now, arriving within 0.5.
  void StickToPlayerBody();
  // Money and drone coins: start chasing the money counter, caught within 1.5 of it.
  void StickToMoneyCounter();
  // Aims at the money counter where it is now; true once the pickup has reached it.
  bool ReachedMoneyCounter();
  // Restarts one of the pickup's animation clips.
  void PlayClip(const std::string& clip);
  // The random numbers of throws and spreads.
  static engine::Random& Dice();

 private:
  void updatePosition();
};

}  // namespace washday
