#pragma once
// Feedback on a counter of the screen: the counter pops whenever the count it watches
// changes in play, and a rise also floats a "+N" up beside it (spending shows no number).
// It reads the saved progress every frame and changes nothing.
#include <string>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/prefabs.h"

namespace washday {

class GameCode;

class CounterFeedback : public engine::Component {
 public:
  engine::Ref<GameCode> _gameCode;
  std::string counter = "money";      // "money" or "energy": the count it watches
  engine::PrefabRef _floatingNumber;  // made a child of the counter for each rise
  std::string bumpClip;               // played on the counter at each change; empty for none

  static void Describe(engine::Fields<CounterFeedback>& fields);
  void Update() override;

  // The count it watches now, or -1 while there is no progress to read.
  int Count() const;

 private:
  void Show(int change);

  int last_ = -1;
};

}  // namespace washday
