#pragma once
// A mark of the tutorial: an object of the game scene that stands on the target of a
// step (a station of the day found by name, the nearest dirt the washer can wash, or
// the nearest energy item), with a label over it that bobs and faces the camera, and
// an on-screen caption shown exactly while the mark is shown. The tutorial's arrow
// points at the mark.
#include <string>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class GameCode;

class TutoMarkCode : public engine::Component {
 public:
  static constexpr int SEEK_ANCHOR = 0;  // the object of the day named _anchor
  static constexpr int SEEK_DIRT = 1;    // the washable patch nearest the player
  static constexpr int SEEK_ENERGY = 2;  // the energy item nearest the player
  static constexpr float SEEK_INTERVAL = 0.5f;

  engine::Ref<GameCode> _gameCode;
  int _seek = SEEK_ANCHOR;
  std::string _anchor;
  engine::ObjectRef _label;    // bobs over the target and faces the camera
  engine::ObjectRef _caption;  // the on-screen text of the step
  float _labelHeight = 3.0f;

  static void Describe(engine::Fields<TutoMarkCode>& fields);
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Moves the mark onto its target now; false when there is none to be found.
  bool Seek();

 private:
  void BobAndFace();

  float seekTimer_ = 0.0f;
  float bobTime_ = 0.0f;
};

}  // namespace washday
