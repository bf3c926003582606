/*
 * Bakes a day's dirt layout: dummies are dropped at random around circle points, and their poses
 * are later saved to the day's file or loaded back from it. Four parallel arrays, indexed by slot,
 * hold each dummy, its type, position and rotation, and a slot of the empty type is skipped
 * throughout. Start clears the slots, seeds the generator, scatters and schedules Save, in that
 * order. The seed repeats a layout only as long as the random draws keep their order.
 */
#include "game/cleaning/create_bush_code.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "game/cleaning/baker_file.h"
#include "game/cleaning/dummy_bush.h"

namespace washday {
namespace {

constexpr float kGroundTestLength = 20.0f;
constexpr const char* kGroundName = "SafeZone";
// Leaves out the dummies' own layer, so that one dropped earlier cannot hide the ground from the
// test of the next.
constexpr uint32_t kGroundTestLayers = engine::kAllLayers & ~(1u << DummyBush::kLayer);

}  // namespace

// ---------------------------------------------------------------- first frame

void CreateBushCode::Start() {
  ClearSlots();
  random_ = engine::Random(static_cast<uint32_t>(seed));
  Scatter();
  engine::Log::Info("count:" + std::to_string(count));
  // Save reads the poses as they stand after this delay, not the ones the dummies were dropped
  // with.
  Invoke(&CreateBushCode::Save, SAVE_DELAY);
}

void CreateBushCode::RunCalls(const std::vector<ScatterCall>& calls) {
  for (const ScatterCall& call : calls) Create(call.point, call.type, call.attempts, call.radius, call.height);
}

// ---------------------------------------------------------------- scattering

void CreateBushCode::Create(int _index, int _type, int _num, float _size, float _height) {
  Drop(_index, _type, _num, _size, _height);
}

int CreateBushCode::Drop(int index, int type, int num, float size, float height) {
  // Lets a drop made before Start find arrays of full size.
  EnsureSlots();
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  const bool known = index >= 0 && static_cast<size_t>(index) < objectCirclePoint.size();
  engine::Object* point = known ? objectCirclePoint[static_cast<size_t>(index)].get() : nullptr;
  if (!point) {
    engine::Log::Warning("baker: circle point " + std::to_string(index) +
                         " is missing, so its dummies are not dropped");
    return 0;
  }
  const glm::vec3 centre = point->transform().position();
  int kept = 0;
  // num counts attempts, not results: a refused dummy is not tried again, so fewer may be kept.
  for (int attempt = 0; attempt < num; ++attempt) kept += DropOne(centre, type, size, height) ? 1 : 0;
  return kept;
}

// One dummy: placed at a random spot of the circle, turned and scaled up, then kept
// only if it starts above the allowed ground and a slot is free.
bool CreateBushCode::DropOne(const glm::vec3& centre, int type, float size, float height) {
  const glm::vec2 spot = RandomInsideUnitCircle();
  const glm::vec3 start = glm::vec3(spot.x * size, centre.y + height, spot.y * size) + centre;
  // One draw serves all three axes. It is made before the checks below, so a refused dummy uses up
  // its draws just as a kept one does.
  const float turn = static_cast<float>(random_.Range(0, 360));
  const glm::quat rotation = engine::QuatFromEulerDegrees({turn, turn, turn});
  engine::Object& dummy = DummyBush::Create(world(), type, start, rotation, glm::vec3(DummyBush::kBakerScale));

  const bool full = count >= DATA_SIZE;
  // Reported once, since each further attempt would otherwise repeat the warning.
  if (full && !fullReported_) {
    engine::Log::Warning("baker: all " + std::to_string(DATA_SIZE) + " slots are taken; further dummies are dropped");
    fullReported_ = true;
  }
  if (full || !StartsAboveSafeZone(start)) {
    world().Destroy(dummy);
    return false;
  }
  // count is both the number kept and the next free slot, so the first dummy is "Bush0" and the
  // slots fill without gaps. It must rise only after the arrays are written.
  dummy.SetName("Bush" + std::to_string(count));
  objectDummyBush[static_cast<size_t>(count)] = dummy;
  dataType[static_cast<size_t>(count)] = type;
  ++count;
  return true;
}

glm::vec2 CreateBushCode::RandomInsideUnitCircle() {
  glm::vec2 spot;
  // Draws from the square until a point falls in the circle, which spreads the points evenly over
  // its area: (0.9, 0.9) has a squared length of 1.62 and is drawn again, (0.6, 0.6) has 0.72 and
  // stays.
  do {
    spot = {random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)};
  } while (spot.x * spot.x + spot.y * spot.y > 1.0f);
  return spot;
}

bool CreateBushCode::StartsAboveSafeZone(const glm::vec3& position) const {
  // Down is taken from the baker's own orientation, so tilting the baker tilts the test. No hit
  // within the length, or a hit on an object of another name, refuses the spot.
  const engine::Ray down{position, -transform().up()};
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(down, kGroundTestLength, hit, kGroundTestLayers)) return false;
  return hit.collider && hit.collider->object().name() == kGroundName;
}

// ---------------------------------------------------------------- saving and loading

void CreateBushCode::Save() {
  EnsureSlots();
  std::vector<PoseRecord> records(DATA_SIZE);
  for (size_t slot = 0; slot < records.size(); ++slot) {
    if (dataType[slot] == PoseRecord::kEmptyType) continue;
    // A slot whose dummy no longer exists is still written, with the pose its arrays last held.
    if (engine::Object* dummy = objectDummyBush[slot].get()) {
      dataVec[slot] = dummy->transform().position();
      dataQua[slot] = dummy->transform().rotation();
    }
    // Widening float to double is exact, so ReadFile narrows these back to the same values.
    records[slot] = {dataType[slot], glm::dvec3(dataVec[slot]), glm::dquat(dataQua[slot])};
  }
  const engine::WriteResult written = engine::WriteFileAtomic(FilePath(), BakerFile::Encode(records));
  if (!written) {
    engine::Log::Error("baker: " + written.error);
    return;
  }
  // Set only after the write succeeded; a failed one returns above with the flag untouched.
  saved_ = true;
  engine::Log::Info("saved...");
}

void CreateBushCode::Load() {
  EnsureSlots();
  // If this reads nothing, the loop below works from whatever the arrays already hold.
  ReadFile();
  int created = 0;
  for (size_t slot = 0; slot < dataType.size(); ++slot) {
    if (dataType[slot] == PoseRecord::kEmptyType) continue;
    engine::Object& dummy =
        DummyBush::Create(world(), dataType[slot], dataVec[slot], dataQua[slot], glm::vec3(DummyBush::kBakerScale));
    dummy.SetName("Bush" + std::to_string(slot));
    // Keeps physics from moving a loaded dummy, so it stays in the pose it was stored with.
    dummy.GetComponent<engine::Rigidbody>()->isKinematic = true;
    objectDummyBush[slot] = dummy;
    ++created;
  }
  engine::Log::Info("loaded:" + std::to_string(created));
}

// A file that cannot be read, or is not a whole baker file, leaves the arrays as they were.
void CreateBushCode::ReadFile() {
  const auto bytes = engine::ReadBinaryFile(FilePath());
  const auto records = bytes ? BakerFile::Decode(*bytes) : std::nullopt;
  if (!records) {
    engine::Log::Warning("baker: " + FilePath().string() + " is missing or not " + std::to_string(BakerFile::kBytes) +
                         " bytes long; nothing read");
    return;
  }
  int negative = 0;
  for (size_t slot = 0; slot < records->size(); ++slot) {
    const PoseRecord& record = (*records)[slot];
    // A kind below zero names no patch (and no width): the slot reads as empty.
    const bool known = record.type >= 0 || record.type == PoseRecord::kEmptyType;
    // Counts only the other negative kinds: an ordinary empty slot is expected and causes no
    // warning.
    negative += known ? 0 : 1;
    dataType[slot] = known ? record.type : PoseRecord::kEmptyType;
    dataVec[slot] = glm::vec3(record.position);
    dataQua[slot] = glm::quat(record.rotation);
  }
  if (negative > 0) {
    engine::Log::Warning("baker: " + FilePath().string() + ": " + std::to_string(negative) +
                         " records of a negative kind are left out");
  }
}

std::filesystem::path CreateBushCode::FilePath() const {
  // Save and Load both come here, so they share one file per day index.
  return engine::PersistentDataPath() / BakerFile::FileName(DAY_INDEX);
}

void CreateBushCode::EnsureSlots() {
  // The array size doubles as the sign that the slots are set up; once it is right, repeated calls
  // leave the contents alone.
  if (dataType.size() != static_cast<size_t>(DATA_SIZE)) ClearSlots();
}

void CreateBushCode::ClearSlots() {
  objectDummyBush.assign(DATA_SIZE, {});
  dataType.assign(DATA_SIZE, PoseRecord::kEmptyType);
  dataVec.assign(DATA_SIZE, glm::vec3(0.0f));
  // All zeros, as an empty record has in the file, and not the identity rotation, whose w is 1.
  dataQua.assign(DATA_SIZE, glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
  // Must go back together with the arrays, because DropOne uses it as the next slot.
  count = 0;
}

}  // namespace washday
