// MyselfCode's life and frame: partners, the first frame, and each frame's camera
// shift, look-back, touch steering, walk and joystick, in that order.
#include "game/player/myself_code.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/player/myself_equipment_code.h"
#include "game/presentation/utility_code.h"

namespace washday {

void MyselfCode::Describe(engine::Fields<MyselfCode>& fields) {
  fields.Field("controller", &MyselfCode::controller)
      .Field("camera", &MyselfCode::camera)
      .Field("objectController", &MyselfCode::objectController)
      .Field("objectControllerIn", &MyselfCode::objectControllerIn)
      .Field("objectHuman", &MyselfCode::objectHuman)
      .Field("objectPowers", &MyselfCode::objectPowers)
      .Field("objectRanges", &MyselfCode::objectRanges)
      .Field("objectPumps", &MyselfCode::objectPumps)
      .Field("objectMainCamera", &MyselfCode::objectMainCamera)
      .Field("objectMyselfInner", &MyselfCode::objectMyselfInner)
      .Field("objectChaserOrign", &MyselfCode::objectChaserOrign)
      .Field("objectArrow", &MyselfCode::objectArrow)
      .Field("objectPlayer", &MyselfCode::objectPlayer)
      .Field("objectLook", &MyselfCode::objectLook)
      .Field("objectLookBack", &MyselfCode::objectLookBack)
      .Field("equipment", &MyselfCode::equipment)
      .Field("effectUpgrade", &MyselfCode::effectUpgrade)
      .Field("effectPowerUp", &MyselfCode::effectPowerUp)
      .Method("SetBody", &MyselfCode::SetBody)
      .Method("CheckBoost", &MyselfCode::CheckBoost)
      .Method("PlayUpgrade", &MyselfCode::PlayUpgrade)
      .Method("BackOpenToClose", &MyselfCode::BackOpenToClose)
      .Method("PlayDeploySe", &MyselfCode::PlayDeploySe);
}

// ---------------------------------------------------------------- creation

void MyselfCode::Awake() {
  // A partner that is missing leaves its Ref empty instead of failing here; Start checks mainCode
  // and stops the player.
  engine::Object* mainObject = world().Find("MainCode");
  engine::Object* gameObject = world().Find("GameCode");
  mainCode = mainObject ? mainObject->GetComponent<MainCode>() : nullptr;
  gameCode = gameObject ? gameObject->GetComponent<GameCode>() : nullptr;
  angle_ = object().FindChild("angle");
  if (!angle_) engine::Log::Error("player \"" + object().name() + "\" has no child \"angle\" to turn");
}

// ---------------------------------------------------------------- first frame

void MyselfCode::Start() {
  active = true;
  // Taken before the early return below; CatchFall measures the fall from this height and puts the
  // player back at this point.
  if (controller) dayStart_ = controller->transform().position();
  // Differs from both states, so the SetMotion(STATE_IDLE) at the end is not dropped as a repeat.
  motion_str = "STATE_NULL";
  main_camera_sift_mode = -1;
  main_camera_sift_param = 0.0f;
  // -1 stands for no stage shown; ShowStage leaves an index alone when its stage does not exist,
  // and CurrentPump then returns null.
  power_index = range_index = -1;
  // WalkSpeed dereferences both pointers unchecked; clearing active keeps Update from reaching it.
  if (!mainCode || !mainCode->dataCode) {
    engine::Log::Error("player \"" + object().name() + "\" found no \"MainCode\" with level data: it stands still");
    active = false;
    return;
  }
  // SetBody comes first because it sets power_index, which UpdatePump uses to find the current
  // tank.
  SetBody();
  CheckBoost();
  UpdatePump(mainCode->data_weight);
  SetMotion(STATE_IDLE);
}

// ---------------------------------------------------------------- every frame

void MyselfCode::Update() {
  // Both steps stand before the active check, so the camera shift and the look-back go on while
  // the player is stopped.
  StepCameraShift();
  if (look_mode == 1) StepLookBack();
  // While stopped nothing is read and nothing moves, not even the fall; the joystick stays as it is.
  if (!active) return;
  // ReadTouch must run before Steer, which uses the direction it stores. PlaceJoystick comes last:
  // Steer clears input_touch on release, so the joystick hides in that same frame.
  const float dragLength = ReadTouch();
  MoveCharacter(Steer(dragLength));
  PlaceJoystick();
}

// motion_str changes even when there is no utility or body to animate, so that request is not
// retried by a later call with the same state.
void MyselfCode::SetMotion(const std::string& str) {
  if (str == motion_str) return;
  if (UtilityCode* utility = Utility(); utility && objectHuman) utility->CrossFade(*objectHuman, str);
  motion_str = str;
}

// One second each way; a mode set half-way continues from where the shift stands.
void MyselfCode::StepCameraShift() {
  const float dt = world().time().deltaTime;
  if (main_camera_sift_mode == 0) {
    main_camera_sift_param += dt;
    if (main_camera_sift_param >= 1.0f) {
      main_camera_sift_param = 1.0f;
      // -1 ends the shift, but the clamped 1 is still sent to the animator below, so the camera
      // stops exactly at the end.
      main_camera_sift_mode = -1;
    }
  } else if (main_camera_sift_mode == 1) {
    main_camera_sift_param -= dt;
    if (main_camera_sift_param <= 0.0f) {
      main_camera_sift_param = 0.0f;
      main_camera_sift_mode = -1;
    }
  } else {
    return;
  }
  if (UtilityCode* utility = Utility(); utility && objectMainCamera) {
    utility->SetAnimatorStopMotion(*objectMainCamera, main_camera_sift_param);
  }
}

// Reads the world's pointer, which a full-screen overlay takes away; returns this
// frame's drag length (0 without a finger down).
float MyselfCode::ReadTouch() {
  const engine::Input& input = engine::Input::Instance();
  if (input.GetWorldPointerDown()) {
    input_touch = true;
    ConvertPointer(input.pointerPosition(), input_down_x, input_down_y, input_world_down_x, input_world_down_y);
  }
  if (!input.GetWorldPointer()) return 0.0f;
  ConvertPointer(input.pointerPosition(), input_now_x, input_now_y, input_world_now_x, input_world_now_y);
  const glm::vec2 screen(input.screenSize());
  // Screen-down minus screen-now, so a finger moving right steers toward world +x.
  const float dx =
      (static_cast<float>(input_down_x) / screen.x - static_cast<float>(input_now_x) / screen.x) * DRAG_SCALE;
  // Each axis is divided by its own screen size. On a screen 1080 pixels wide, 7 pixels sideways
  // give 7 / 1080 * 16 = 0.104 and steer, while 6 give 0.089 and do not.
  const float dy =
      (static_cast<float>(input_down_y) / screen.y - static_cast<float>(input_now_y) / screen.y) * DRAG_SCALE;
  const float length = std::sqrt(dx * dx + dy * dy);
  // A shorter drag leaves the last direction and flag in place, so a finger drawn back toward its
  // start slows the walk without turning it.
  if (length >= STEER_DISTANCE) {
    input_distance = length;
    input_vector = {dx, dy};
    input_flag = true;
    // The angle is measured from the dy axis, truncated and brought into 0 to 359: dx = -1, dy = 2
    // gives -26.6, then -26, then 334.
    const int degrees = static_cast<int>(glm::degrees(std::atan2(dx, dy)));
    input_kakudo = degrees < 0 ? degrees + 360 : degrees;
  }
  return length;
}

// The walk of this frame. Its speed follows this frame's drag, its direction the last drag that steered.
glm::vec3 MyselfCode::Steer(float dragLength) {
  // Release is tested first because input_flag may still be set from the drag; clearing it makes
  // the next press wait for a new drag of STEER_DISTANCE.
  if (engine::Input::Instance().GetWorldPointerUp()) {
    input_touch = false;
    input_flag = false;
    SetMotion(STATE_IDLE);
    return glm::vec3(0.0f);
  }
  if (!input_flag) {
    SetMotion(STATE_IDLE);
    return glm::vec3(0.0f);
  }
  if (angle_) {
    const glm::vec3 euler = angle_->transform().localEulerAngles();
    angle_->transform().SetLocalEulerAngles({euler.x, static_cast<float>(input_kakudo), euler.z});
  }
  // input_vector points from the finger back to its start, so both parts are negated; the screen's
  // vertical becomes world z.
  glm::vec3 direction(-input_vector.x, 0.0f, -input_vector.y);
  const float directionLength = glm::length(direction);
  direction = directionLength > 0.00001f ? direction / directionLength : glm::vec3(0.0f);
  SetMotion(STATE_RUN);
  // A drag of 0.5 walks at half speed; from 1, a sixteenth of the screen width when sideways, the
  // speed no longer grows.
  return std::min(dragLength, 1.0f) * WalkSpeed() * world().time().deltaTime * direction;
}

void MyselfCode::MoveCharacter(const glm::vec3& walk) {
  const glm::vec3 motion(walk.x, walk.y - FALL_SPEED * world().time().deltaTime, walk.z);
  if (!controller) return;
  controller->Move(motion);
  CatchFall();
}

void MyselfCode::CatchFall() {
  const glm::vec3 at = controller->transform().position();
  // With a start height of 0 the limit is -3, reached after about 0.6 seconds of free fall at
  // FALL_SPEED.
  if (at.y >= dayStart_.y - FALLEN_DEPTH) return;
  engine::Log::Warning("the player left the ground near x " + std::to_string(static_cast<int>(at.x)) + ", z " +
                       std::to_string(static_cast<int>(at.z)) + ": it is put back where the day began");
  controller->transform().SetPosition(dayStart_);
}

void MyselfCode::PlaceJoystick() {
  if (!objectController || !objectControllerIn) return;
  if (!input_touch) {
    objectController->SetActive(false);
    return;
  }
  objectController->SetActive(true);
  const glm::vec3 base(input_world_down_x, input_world_down_y, JOYSTICK_DEPTH);
  objectController->transform().SetPosition(base);
  const glm::vec2 drag(input_world_now_x - input_world_down_x, input_world_now_y - input_world_down_y);
  const float length = glm::length(drag);
  // Beyond the radius the drag is scaled back to it: 1.44 to the right puts the knob 0.72 right of
  // the base. The test also keeps a zero length out of the division.
  const glm::vec3 knob = length > JOYSTICK_RADIUS ? base + glm::vec3(drag / length * JOYSTICK_RADIUS, 0.0f)
                                                  : glm::vec3(input_world_now_x, input_world_now_y, JOYSTICK_DEPTH);
  objectControllerIn->transform().SetPosition(knob);
}

// ---------------------------------------------------------------- helpers

// The pointer in whole pixels (truncated toward zero) and as a point of `camera`.
void MyselfCode::ConvertPointer(glm::vec2 pointer, int& x, int& y, float& worldX, float& worldY) const {
  x = static_cast<int>(pointer.x);
  y = static_cast<int>(pointer.y);
  // Without a camera the pixel values are still written, so steering works, while the world values
  // keep their last content.
  if (!camera) return;
  const glm::vec3 point = camera->ScreenToWorldPoint({pointer, JOYSTICK_DEPTH});
  worldX = point.x;
  worldY = point.y;
}

float MyselfCode::WalkSpeed() const {
  const DataCode& data = *mainCode->dataCode;
  return mainCode->data_boost_speed != 0 ? data.SPEED * data.BOOST_SPEED_MULTI : data.SPEED;
}

UtilityCode* MyselfCode::Utility() const { return mainCode ? mainCode->utilityCode.get() : nullptr; }

}  // namespace washday
