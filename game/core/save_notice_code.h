#pragma once
// Tells the player, once a run, that progress cannot be saved right now (a full disk, a
// store that can only be read): a small notice at the top of the screen for a while.
// The game goes on; what the store could not write is retried.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class SaveNoticeCode : public engine::Component {
 public:
  engine::ObjectRef notice;  // hidden until needed
  float seconds = 6.0f;      // how long it shows

  static void Describe(engine::Fields<SaveNoticeCode>& fields);

  void Start() override;
  void Update() override;

  bool shown() const { return shown_; }

 private:
  bool shown_ = false;
  float left_ = 0.0f;
};

}  // namespace washday
