#pragma once
// Small shared operations: animation clips and animator states on a given object,
// the vibration pulse, the review prompt, a circle test, short money texts and
// device queries.
#include <glm/vec3.hpp>
#include <string>

#include "engine/data/component_registry.h"

namespace washday {

class UtilityCode : public engine::Component {
 public:
  float _vibrationCoolTime = 0.0f;

  static void Describe(engine::Fields<UtilityCode>& fields);
  void Update() override;

  // Animation clips of obj's animation component.
  void SetAnimation(engine::Object& obj, const std::string& anim_str);
  void StopAnimation(engine::Object& obj, const std::string& anim_str);
  void SetAnimationSpeed(engine::Object& obj, const std::string& anim_str, float anim_speed);
  bool CheckIsPlayAnimation(engine::Object& obj, const std::string& anim_str);
  // Animator states of obj, layer 0.
  void SetAnimatorPlay(engine::Object& obj, const std::string& str);
  void CrossFade(engine::Object& obj, const std::string& str);
  void SetAnimatorStopMotion(engine::Object& obj, float param);

  // A 50-millisecond pulse when param is 1, at most one per 0.1 seconds.
  void PlayVib(int param);
  // The launch velocity that carries a projectile from pointA at angle degrees above the
  // horizontal through pointB under the physics world's gravity; zero when there is none.
  static glm::vec3 CalcGotoTargetVelocity(const glm::vec3& pointA, const glm::vec3& pointB, float angle);
  // True when the two circles overlap (touching ones do not).
  static bool HitCheck(float ax, float ay, float ar, float bx, float by, float br);
  // "999", "1.50K", "2.50M"; empty above 999999999.
  static std::string Num2Str(int num);
  static bool CheckNetwork();
  static bool CheckLang();
  static bool IsIPad();
  void ReviewFromiOS() {}
  // Asks the store for the review prompt; a failed request changes nothing.
  void ReviewFromAOS();

 private:
  engine::Routine Review();
};

}  // namespace washday
