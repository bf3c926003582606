#pragma once
// Prints a level plan as a level document: the three tables as "element" + row
// objects whose every value is text, then the settings, in the order and with
// the keys the download reads (game/leveldata/level_layout.h).
#include <string>

#include "tools/levelgen/level_plan.h"

namespace levelgen {

class DocumentWriter {
 public:
  explicit DocumentWriter(const LevelPlan& plan) : plan_(plan) {}

  // The document's text: indented JSON ending in a newline, the same bytes for the same plan.
  std::string Text() const;

 private:
  const LevelPlan& plan_;
};

}  // namespace levelgen
