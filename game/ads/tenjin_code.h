#pragma once
// Passes level events of selected days to the install-attribution service.
#include <array>
#include <string>

#include "engine/core/component.h"

namespace washday {

class TenjinCode : public engine::Component {
 public:
  // The day numbers that produce attribution events (16 … 19 are left out).
  static constexpr std::array<int, 14> _cpeStages = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20};

  // The service's API key: a build setting ("attribution.api_key"), read when created.
  std::string ApiKey;

  void Awake() override;

  // "level_start_{level}" when the day number is one of _cpeStages.
  void LevelStart(int level);
  // "level_complete_{level}" likewise.
  void LevelComplete(int level);

  // Whether a day number produces attribution events.
  static bool IsCpeStage(int level);

 private:
  void SendIfCpeStage(const std::string& prefix, int level);
};

}  // namespace washday
