#pragma once
// The player character, the washer operator. A finger down anywhere shows the
// joystick there and dragging walks the character in the drag's direction; the
// component also dresses the body by the power and range levels, runs the idle and
// run motions, shifts the camera while a station window is open, turns the back to
// a station to pour the tank, points the tutorial's arrow and shows the tank's fill.
//
// Its operations live in three files: the frame (myself_code.cpp), the stages,
// effects and tank display (myself_code_stages.cpp) and the look-back with the
// pouring sequence (myself_code_look_back.cpp).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class Camera;
class CharacterController;
class ParticleSystem;
}  // namespace engine

namespace washday {

class DataCode;
class DroneCode;
class GameCode;
class LookAtSmoothXZCode;
class MainCode;
class MyselfEquipmentCode;
class PumpCode;
class UtilityCode;

class MyselfCode : public engine::Component {
 public:
  static constexpr float DRAG_SCALE = 16.0f;        // a drag across the whole screen width is 16
  static constexpr float STEER_DISTANCE = 0.1f;     // shortest drag that steers
  static constexpr float FALL_SPEED = 5.0f;         // world units per second, always added
  static constexpr float FALLEN_DEPTH = 3.0f;       // this far below where the day began, the player left the ground
  static constexpr float JOYSTICK_DEPTH = 5.0f;     // the joystick's distance from `camera`
  static constexpr float JOYSTICK_RADIUS = 0.72f;   // how far the knob may leave the base
  static constexpr float POUR_SOUND_DELAY = 0.75f;  // seconds from the pour to its sound
  static constexpr float LOOK_RESET_DELAY = 1.25f;  // seconds from the pour to turning back
  static constexpr const char* STATE_IDLE = "STATE_IDLE";
  static constexpr const char* STATE_RUN = "STATE_RUN";

  // Partners found when created; empty when their objects are missing.
  engine::Ref<MainCode> mainCode;
  engine::Ref<GameCode> gameCode;

  // Scene content.
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<engine::Camera> camera;
  engine::ObjectRef objectController;
  engine::ObjectRef objectControllerIn;
  engine::ObjectRef objectHuman;
  std::vector<engine::ObjectRef> objectPowers = std::vector<engine::ObjectRef>(8);
  std::vector<engine::ObjectRef> objectRanges = std::vector<engine::ObjectRef>(8);
  std::vector<engine::ObjectRef> objectPumps = std::vector<engine::ObjectRef>(16);
  engine::ObjectRef objectMainCamera;
  engine::ObjectRef objectMyselfInner;
  engine::ObjectRef objectChaserOrign;
  engine::ObjectRef objectArrow;
  engine::ObjectRef objectPlayer;
  engine::ObjectRef objectLook;
  engine::ObjectRef objectLookBack;
  engine::Ref<DroneCode> drone;  // set by the reward drone's scene once it is built
  engine::Ref<MyselfEquipmentCode> equipment;
  engine::Ref<engine::ParticleSystem> effectUpgrade;
  engine::Ref<engine::ParticleSystem> effectPowerUp;

  // State.
  bool active = false;
  bool input_touch = false;
  bool input_flag = false;
  int input_down_x = 0;
  int input_down_y = 0;
  int input_now_x = 0;
  int input_now_y = 0;
  float input_world_down_x = 0.0f;
  float input_world_down_y = 0.0f;
  float input_world_now_x = 0.0f;
  float input_world_now_y = 0.0f;
  glm::vec2 input_vector{0.0f};
  int input_kakudo = 0;
  float input_distance = 0.0f;
  std::string motion_str = "STATE_NULL";
  int main_camera_sift_mode = -1;
  float main_camera_sift_param = 0.0f;
  int power_index = -1;
  int range_index = -1;
  int look_mode = 0;
  engine::ObjectRef look_pump_transform;

  static void Describe(engine::Fields<MyselfCode>& fields);
  void Awake() override;
  void Start() override;
  void Update() override;

  // Cross-fades the character into an animator state unless it is the one last asked for.
  void SetMotion(const std::string& str);

  // ---- Stages and effects (myself_code_stages.cpp) ----
  // Shows the body stage of the power level and the range stage of the range level.
  void SetBody();
  // Plays the power-up effect while any boost is on.
  void CheckBoost();
  // The upgrade pop of the inner body and its effect.
  void PlayUpgrade();
  // Shows the guidance arrow pointing at _tra, or hides it.
  void SetArrow(bool _flag, engine::Object* _tra);
  // Sets the current tank's displayed fill from the tank weight.
  void UpdatePump(float weight);
  // Keeps the current tank's mud effects running for time seconds more.
  void PlayGetMudEffect(float time);
  // Switches the washer's full look on or off.
  void SetFull(bool flag);

  // ---- Look-back and pouring (myself_code_look_back.cpp) ----
  // Mode 1 turns the back to tra (kept when tra is null); mode 0 looks ahead again.
  void SetLookMode(int mode, engine::Object* tra);
  // The pouring sequence: the tank's pour now, its sound, then turning back.
  void BackOpenToClose();
  void PlayDeploySe();
  void InvokeSetLookModeReset();

 private:
  // The frame's steps, in order.
  void StepCameraShift();
  void StepLookBack();
  float ReadTouch();
  glm::vec3 Steer(float dragLength);
  void MoveCharacter(const glm::vec3& walk);
  void PlaceJoystick();
  // A player that left the ground (over a wall from a heap of dirt) would fall for ever
  // and reach no station again: it is put back where the day began.
  void CatchFall();
  // Helpers.
  void ConvertPointer(glm::vec2 pointer, int& x, int& y, float& worldX, float& worldY) const;
  float WalkSpeed() const;
  PumpCode* CurrentPump() const;
  LookAtSmoothXZCode* InnerLook() const;
  UtilityCode* Utility() const;
  int CountStarRows(int lastRow, int (DataCode::*starPoint)(int) const) const;

  engine::ObjectRef angle_;
  glm::vec3 dayStart_{0.0f};  // where the controller stood when the day began
};

}  // namespace washday
