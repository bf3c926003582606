#pragma once
// One headless bake: a fresh world with Bullet physics, a scene built in it,
// a baker on it, and fixed 0.02-second frames until the baker has written its
// file. Fixed seeds and steps make every bake of the same scene the same.
#include <filesystem>
#include <string>
#include <vector>

#include "game/cleaning/pose_record.h"
#include "tools/bake/day_dirt.h"
#include "tools/bake/ground_scatter.h"

namespace bake {

class BakeSession {
 public:
  static constexpr float kStep = 0.02f;

  // Scenes and prefabs come from the assets folder; baker files go to the work folder.
  BakeSession(std::filesystem::path assets, std::filesystem::path workFolder);

  // Runs the authoring scene "bake_" + variant with CreateBushCode<variant> on its object
  // "Baker", whose children are the circle points in order; returns the baker file written.
  std::filesystem::path RunVariant(int variant) const;
  // Lays a day row's dirt over the "SafeZone" ground of its scene "day" + day and returns
  // the records of the baker file, checked to lie on that ground.
  std::vector<washday::PoseRecord> RunDay(const DayDirt& dirt) const;

 private:
  std::string SceneText(const std::string& name) const;

  std::filesystem::path assets_;
  std::filesystem::path workFolder_;
};

}  // namespace bake
