#pragma once
// The tracking toggle: shown once the user has answered, it shows whether tracking
// is allowed and flips the stored answer and every service on a click.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class ApproveTrackingButton : public engine::Component {
 public:
  engine::ObjectRef _btnOnObject;
  engine::ObjectRef _btnOffObject;
  engine::ObjectRef _toggleObject;

  static void Describe(engine::Fields<ApproveTrackingButton>& fields);

  void Start() override;
  void OnApplicationPause(bool paused) override;

  void OnClick();

 private:
  void Refresh();
  void Draw();
};

}  // namespace washday
