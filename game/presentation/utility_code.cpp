/*
 * Gathers helpers for animation, vibration, throwing, number text, device checks and the review
 * prompt. The animation helpers look up the component on the given object at each call, and log a
 * warning and do nothing else when it is missing. PlayVib depends on Update to run down its
 * cool-down, and the review prompt runs as a routine across frames.
 */
#include "game/presentation/utility_code.h"

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/device.h"
#include "engine/platform/network_reachability.h"
#include "engine/platform/system_language.h"
#include "game/services/review.h"
#include "game/services/vibration.h"

namespace washday {
namespace {

constexpr float kVibrationCoolTime = 0.1f;
constexpr int kVibrationMilliseconds = 50;
constexpr float kCrossFadeSeconds = 0.3f;

template <class T>
T* Find(engine::Object& obj, const char* what) {
  T* component = obj.GetComponent<T>();
  if (!component) engine::Log::Warning("\"" + obj.name() + "\" has no " + what);
  return component;
}

// value with two decimals and "," between groups of three digits, as "1,000.00".
std::string TwoDecimalsGrouped(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%.2f", value);
  const std::string digits(buffer);
  const size_t point = digits.find('.');
  std::string grouped;
  for (size_t i = 0; i < point; ++i) {
    // A comma goes in where a multiple of three digits is left before the point: in "1000.00" the
    // point is at 4, so it comes before index 1.
    if (i > 0 && (point - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped + digits.substr(point);
}

}  // namespace

void UtilityCode::Describe(engine::Fields<UtilityCode>&) {}

void UtilityCode::Update() { _vibrationCoolTime -= world().time().deltaTime; }

void UtilityCode::SetAnimation(engine::Object& obj, const std::string& anim_str) {
  auto* animation = Find<engine::Animation>(obj, "animation");
  if (!animation) return;
  if (engine::AnimationState* state = animation->GetState(anim_str)) {
    // Undoes an earlier SetAnimationSpeed, so a special speed has to be set after this call.
    state->speed = 1.0f;
    state->Restart(0.0f);
  }
  animation->Stop();  // a clip already playing starts again from its beginning
  animation->Play(anim_str);
}

void UtilityCode::StopAnimation(engine::Object& obj, const std::string& anim_str) {
  auto* animation = Find<engine::Animation>(obj, "animation");
  if (!animation) return;
  if (engine::AnimationState* state = animation->GetState(anim_str)) {
    state->speed = 1.0f;
    state->Restart(0.0f);
  }
  animation->Stop();
}

void UtilityCode::SetAnimationSpeed(engine::Object& obj, const std::string& anim_str, float anim_speed) {
  auto* animation = Find<engine::Animation>(obj, "animation");
  if (engine::AnimationState* state = animation ? animation->GetState(anim_str) : nullptr) state->speed = anim_speed;
}

bool UtilityCode::CheckIsPlayAnimation(engine::Object& obj, const std::string& anim_str) {
  auto* animation = Find<engine::Animation>(obj, "animation");
  return animation && animation->IsPlaying(anim_str);
}

void UtilityCode::SetAnimatorPlay(engine::Object& obj, const std::string& str) {
  if (auto* animator = Find<engine::Animator>(obj, "animator")) animator->Play(str, 0, 0.0f);
}

void UtilityCode::CrossFade(engine::Object& obj, const std::string& str) {
  if (auto* animator = Find<engine::Animator>(obj, "animator"))
    animator->CrossFadeInFixedTime(str, kCrossFadeSeconds, 0);
}

void UtilityCode::SetAnimatorStopMotion(engine::Object& obj, float param) {
  auto* animator = Find<engine::Animator>(obj, "animator");
  if (!animator) return;
  // Starts the state that layer 0 is already in again from param; an empty name means there is no
  // state to restart.
  const engine::AnimatorStateInfo current = animator->GetCurrentState(0);
  if (!current.name.empty()) animator->Play(current.name, 0, param);
}

void UtilityCode::PlayVib(int param) {
  // A param other than 1 means no vibration. Dropped requests do not lengthen the cool-down.
  if (param != 1 || _vibrationCoolTime > 0.0f) return;
  services::AppVibration().Vibrate(kVibrationMilliseconds);
  _vibrationCoolTime = kVibrationCoolTime;
}

// Finds the velocity that carries a body from pointA to pointB when launched at angle degrees
// above the horizontal, with gravity as the one force.
glm::vec3 UtilityCode::CalcGotoTargetVelocity(const glm::vec3& pointA, const glm::vec3& pointB, float angle) {
  const float theta = glm::radians(angle);
  const float gravity = engine::Physics::gravity().y;
  const float distance =
      std::sqrt((pointA.x - pointB.x) * (pointA.x - pointB.x) + (pointA.z - pointB.z) * (pointA.z - pointB.z));
  const float height = distance * std::tan(theta);
  const float cosine = std::cos(theta);
  // Gravity's y is negative and cancels the minus in the divisor. With gravity -10, a level target
  // 10 away and 45 degrees, height is 10 and the root is of -1000 / -10 = 100, so the speed is 10.
  // A target above the launch line makes the root negative and the result not a number.
  const float speed =
      std::sqrt(distance * distance * gravity / (cosine * cosine * -2.0f * (pointA.y - pointB.y + height)));
  if (!std::isfinite(speed)) return glm::vec3(0.0f);  // no real solution (or a target on the launch line)
  // Rises by height over the horizontal distance, which is the launch angle; pointB.y has already
  // counted in the speed.
  const glm::vec3 direction{pointB.x - pointA.x, height, pointB.z - pointA.z};
  const float length = glm::length(direction);
  return length > 0.00001f ? speed * direction / length : glm::vec3(0.0f);
}

bool UtilityCode::HitCheck(float ax, float ay, float ar, float bx, float by, float br) {
  const float dx = ax - bx;
  const float dy = ay - by;
  // Circles that just touch do not count as a hit.
  return std::sqrt(dx * dx + dy * dy) < ar + br;
}

std::string UtilityCode::Num2Str(int num) {
  if (num <= 999) return std::to_string(num);
  // 1234 becomes "1.23K". Rounding can reach four digits, as 999999 gives "1,000.00K", and that is
  // where the grouping shows.
  if (num <= 999999) return TwoDecimalsGrouped(static_cast<float>(num) / 1000.0f) + "K";
  if (num <= 999999999) return TwoDecimalsGrouped(static_cast<float>(num) / 1000000.0f) + "M";
  return "";
}

bool UtilityCode::CheckNetwork() {
  return engine::NetworkReachability::FromSettings(engine::AppSettings()).IsInternetReachable();
}

bool UtilityCode::CheckLang() { return engine::SystemLanguage::Current().iso == "ja"; }

bool UtilityCode::IsIPad() { return engine::Device::Model().find("iPad") != std::string::npos; }

void UtilityCode::ReviewFromAOS() { StartRoutine(Review()); }

engine::Routine UtilityCode::Review() {
  services::Review& review = services::AppReview();
  const auto request = review.RequestReviewFlow();
  // The wait drives the flow itself by polling the service at each check. The request is captured
  // by copy, the service by reference.
  const engine::WaitUntil requested{[&review, request] {
    review.Poll();
    return request->done;
  }};
  co_await requested;
  // Without a successful request the prompt is not launched, and the player is told nothing.
  if (request->failed) co_return;
  const auto launch = review.LaunchReviewFlow();
  const engine::WaitUntil launched{[&review, launch] {
    review.Poll();
    return launch->done;
  }};
  co_await launched;
}

}  // namespace washday
