#pragma once
// The common part of the dirt-layout bakers, authoring components that the
// content tools run and the game never does. On its first frame a baker runs
// its scatter program: dummy patches dropped around circle points, of which
// those that start above a collider named "SafeZone" are kept. Physics lets
// them fall and settle, and 5 seconds later Save writes their poses to the
// baker file "data" + DAY_INDEX + ".bytes" in the persistent data folder.
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/platform/random.h"
#include "game/cleaning/baker_file.h"
#include "game/cleaning/scatter_call.h"

namespace washday {

class CreateBushCode : public engine::Component {
 public:
  static constexpr int DATA_SIZE = static_cast<int>(BakerFile::kSlots);      // slots per file
  static constexpr int ONE_SIZE = static_cast<int>(BakerFile::kRecordSize);  // bytes per record of the baker file
  static constexpr float SAVE_DELAY = 5.0f;

  int DAY_INDEX = 0;  // the number in the file name: fixed per variant, the day row for day programs

  std::vector<engine::ObjectRef> objectCirclePoint = std::vector<engine::ObjectRef>(16);  // scatter centres
  std::vector<engine::ObjectRef> objectDummyBush;                                         // the kept dummies, by slot
  std::vector<int> dataType;       // patch type per slot; -1 = empty
  std::vector<glm::vec3> dataVec;  // saved world position per slot
  std::vector<glm::quat> dataQua;  // saved world rotation per slot
  int count = 0;                   // dummies kept so far; also the next slot
  int seed = 1;                    // of the scatter's random numbers: the same seed, the same layout

  // Runs the scatter program, logs "count:" and the count, and saves SAVE_DELAY seconds later.
  void Start() override;

  // Drops _num dummies of type _type inside a circle of radius _size around circle point
  // _index, _height above it, keeping those that start above the "SafeZone" ground.
  void Create(int _index, int _type, int _num, float _size, float _height);
  // Records where the kept dummies are now and writes the baker file.
  void Save();
  // Reads the baker file back and puts kinematic dummies where it says.
  void Load();

  // Whether Save has written the file.
  bool saved() const { return saved_; }
  // The baker file in the persistent data folder.
  std::filesystem::path FilePath() const;

 protected:
  explicit CreateBushCode(int dayIndex) : DAY_INDEX(dayIndex) {}

  // The fields every baker reads from scene files.
  template <class T>
  static void DescribeBaker(engine::Fields<T>& f) {
    f.Field("objectCirclePoint", static_cast<std::vector<engine::ObjectRef> T::*>(&CreateBushCode::objectCirclePoint))
        .Field("seed", static_cast<int T::*>(&CreateBushCode::seed))
        .Method("Save", static_cast<void (T::*)()>(&CreateBushCode::Save))
        .Method("Load", static_cast<void (T::*)()>(&CreateBushCode::Load));
  }

  // The variant's fixed sequence of Create calls.
  virtual void Scatter() = 0;
  // Makes each call, in order.
  void RunCalls(const std::vector<ScatterCall>& calls);
  // Create, answering how many of the dummies were kept.
  int Drop(int index, int type, int num, float size, float height);

 private:
  void EnsureSlots();
  void ClearSlots();
  bool DropOne(const glm::vec3& centre, int type, float size, float height);
  glm::vec2 RandomInsideUnitCircle();
  bool StartsAboveSafeZone(const glm::vec3& position) const;
  void ReadFile();

  engine::Random random_{1};
  bool saved_ = false;
  bool fullReported_ = false;
};

}  // namespace washday
