/*
 * Runs the dirt bakers without the game: it builds a scene in a fresh physics world, attaches a
 * baker to the "Baker" object, steps frames until the baker has saved its file, and reports
 * failures as BakeError. RunVariant uses a scene with its own circle points and one of four fixed
 * programs. RunDay takes the ground from a day's scene, plans points and program for it, then
 * reads the saved records back and checks where the dirt came to rest. The constructor sets up the
 * shared registries and folders both need, so it has to come first.
 */
#include "tools/bake/bake_session.h"

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/load_error.h"
#include "engine/data/object_template.h"
#include "engine/data/scene_file.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "engine/render/register_render_components.h"
#include "game/cleaning/baker_file.h"
#include "game/cleaning/create_bush_code0.h"
#include "game/cleaning/create_bush_code1.h"
#include "game/cleaning/create_bush_code2.h"
#include "game/cleaning/create_bush_code3.h"
#include "game/cleaning/create_bush_code_program.h"
#include "game/cleaning/register_baker_components.h"
#include "tools/bake/bake_error.h"
#include "tools/bake/day_ground.h"

namespace bake {
namespace {

// World time, not clock time: the baker's own delay before saving plus two seconds of margin.
constexpr float kSecondsAllowed = washday::CreateBushCode::SAVE_DELAY + 2.0f;
constexpr float kPointLift = 0.05f;   // circle points sit just above the ground, as in the authoring scenes
constexpr float kLowestRest = -0.5f;  // below the ground's top: a dummy that fell through
constexpr float kHighestRest = 3.0f;  // above it: a dummy stuck on something tall
constexpr float kFenceHeight = 8.0f;

// The world a bake runs in: the physics system outlives the world, whose colliders leave it as it goes.
// Colliders join in the order they register, the order the shipped layouts were baked in.
struct BakeWorld {
  // Declared before the world because members are destroyed in reverse order.
  engine::PhysicsSystem physics{engine::JoinOrder::Registration};
  engine::World world;
  BakeWorld() { world.AddSystem(physics); }
};

// Turns the loader's error into a BakeError, so a broken scene reaches callers as the same type as
// other bake failures.
void Build(BakeWorld& bake, const std::string& text, const std::string& name) {
  try {
    engine::Instantiate(bake.world, engine::ParseSceneText(text, name, false));
  } catch (const engine::LoadError& error) {
    throw BakeError(error.what());
  }
}

void RunUntilSaved(BakeWorld& bake, const washday::CreateBushCode& baker, const std::string& name) {
  // Multiplies the frame number by the step instead of adding steps up, so rounding does not build
  // up. The loop ends as soon as the baker has saved, or when the time is used up.
  for (int frame = 0; frame * BakeSession::kStep < kSecondsAllowed && !baker.saved(); ++frame) {
    bake.world.RunFrame(BakeSession::kStep);
  }
  if (!baker.saved()) throw BakeError(name + ": the baker did not write " + baker.FilePath().string());
}

// The default case is variant 3. Other numbers would land there too, so the range must be checked
// before this is called.
washday::CreateBushCode& AddVariant(engine::Object& object, int variant) {
  switch (variant) {
    case 0:
      return object.AddComponent<washday::CreateBushCode0>();
    case 1:
      return object.AddComponent<washday::CreateBushCode1>();
    case 2:
      return object.AddComponent<washday::CreateBushCode2>();
    default:
      return object.AddComponent<washday::CreateBushCode3>();
  }
}

// Asks the program for its point count without an instance, so the scene can be checked before a
// baker is attached. Its cases must match those of AddVariant.
int PointsNeeded(int variant) {
  switch (variant) {
    case 0:
      return washday::CreateBushCode0::Program().PointCount();
    case 1:
      return washday::CreateBushCode1::Program().PointCount();
    case 2:
      return washday::CreateBushCode2::Program().PointCount();
    default:
      return washday::CreateBushCode3::Program().PointCount();
  }
}

// Gives a reference because it throws when the object or its collider is absent; callers need no
// null check.
engine::BoxCollider& SafeZoneOf(engine::World& world, const std::string& name) {
  engine::Object* ground = world.Find("SafeZone");
  engine::BoxCollider* collider = ground ? ground->GetComponent<engine::BoxCollider>() : nullptr;
  if (!collider) throw BakeError(name + " has no object \"SafeZone\" with a box collider");
  return *collider;
}

// Tall walls around the ground, for the bake only: a dummy thrown up by a crowded landing
// falls back onto the ground instead of over the place's low walls into the void.
void FenceIn(engine::World& world, const engine::Bounds& ground) {
  // The extents are half sizes. Each wall is 1 thick with its centre 0.5 past the edge, so its
  // inner face meets the edge: ground ending at x 10 gets a wall from 10 to 11. The extra 2 in
  // length carries each wall past both ends and closes the corners.
  const glm::vec3 c = ground.center(), e = ground.extents();
  const glm::vec3 sides[4][2] = {{{c.x + e.x + 0.5f, 0, c.z}, {1, 0, e.z * 2 + 2}},
                                 {{c.x - e.x - 0.5f, 0, c.z}, {1, 0, e.z * 2 + 2}},
                                 {{c.x, 0, c.z + e.z + 0.5f}, {e.x * 2 + 2, 0, 1}},
                                 {{c.x, 0, c.z - e.z - 0.5f}, {e.x * 2 + 2, 0, 1}}};
  for (const auto& [centre, size] : sides) {
    engine::Object& fence = world.CreateObject("BakeFence");
    // Raised by half its height, so the wall starts at the ground's top and reaches 8 above it.
    fence.transform().SetPosition({centre.x, ground.max.y + kFenceHeight * 0.5f, centre.z});
    fence.AddComponent<engine::BoxCollider>().SetSize({size.x, kFenceHeight, size.z});
  }
}

std::vector<washday::PoseRecord> ReadBack(const std::filesystem::path& file) {
  const auto bytes = engine::ReadBinaryFile(file);
  // A file that cannot be read and one that does not decode both end as an empty optional, and so
  // share one error.
  auto records = bytes ? washday::BakerFile::Decode(*bytes) : std::nullopt;
  if (!records) throw BakeError(file.string() + " is missing or not a whole baker file");
  return std::move(*records);
}

// Every kept dummy must have come to rest on the day's ground.
void CheckResting(const std::vector<washday::PoseRecord>& records, const engine::Bounds& ground,
                  const std::string& name) {
  int astray = 0;
  for (const washday::PoseRecord& record : records) {
    // An empty record holds no dummy, so its position means nothing and must not be counted as
    // astray.
    if (record.empty()) continue;
    const glm::dvec3 p = record.position;
    const bool inside = p.x >= ground.min.x && p.x <= ground.max.x && p.z >= ground.min.z && p.z <= ground.max.z;
    // Measured from the ground's top, with the limits themselves allowed. For a top at y 0, a
    // dummy at -0.4 passes and one at 3.2 is astray.
    const double height = p.y - ground.max.y;
    if (!inside || height < kLowestRest || height > kHighestRest) ++astray;
  }
  if (astray > 0)
    throw BakeError(name + ": " + std::to_string(astray) + " patches did not come to rest on the SafeZone");
}

}  // namespace

// Registers the component types and sets the asset root and data folder, which scene loading and
// the bakers depend on. These are shared by the whole process, so two sessions with different
// folders in one process would not stay apart.
BakeSession::BakeSession(std::filesystem::path assets, std::filesystem::path workFolder)
    : assets_(std::move(assets)), workFolder_(std::move(workFolder)) {
  engine::RegisterPhysicsComponents(engine::ComponentRegistry::Instance());
  engine::RegisterRenderComponents();
  washday::RegisterBakerComponents(engine::ComponentRegistry::Instance());
  engine::AssetCache::Instance().SetRoot(assets_);
  engine::SetPersistentDataPath(workFolder_);
}

std::string BakeSession::SceneText(const std::string& name) const {
  const auto text = engine::ReadTextFile(assets_ / "scenes" / (name + ".json"));
  if (!text) throw BakeError("cannot read the scene " + name + " from " + (assets_ / "scenes").string());
  return *text;
}

std::filesystem::path BakeSession::RunVariant(int variant) const {
  // Checked before anything else because both switches treat unknown numbers as variant 3.
  if (variant < 0 || variant > 3)
    throw BakeError("there is no baker variant " + std::to_string(variant) + "; they are 0 to 3");
  const std::string name = "bake_" + std::to_string(variant);
  BakeWorld bake;
  Build(bake, SceneText(name), name);
  engine::Object* holder = bake.world.Find("Baker");
  if (!holder) throw BakeError(name + " has no object \"Baker\"");
  // Checked before the baker is attached, so a scene with too few points fails with a clear
  // message instead of partway through the program.
  if (static_cast<int>(holder->childCount()) < PointsNeeded(variant)) {
    throw BakeError(name + ": the program needs " + std::to_string(PointsNeeded(variant)) +
                    " circle points under \"Baker\"");
  }
  washday::CreateBushCode& baker = AddVariant(*holder, variant);
  // The list is rebuilt from the children in scene order, so a point's index in the program is its
  // place under "Baker".
  baker.objectCirclePoint.clear();
  for (size_t child = 0; child < holder->childCount(); ++child)
    baker.objectCirclePoint.push_back(holder->GetChild(child));
  RunUntilSaved(bake, baker, name);
  // The path is returned by value and outlives the world, which is destroyed on return; the file
  // stays on disk.
  return baker.FilePath();
}

std::vector<washday::PoseRecord> BakeSession::RunDay(const DayDirt& dirt) const {
  const std::string name = "day" + std::to_string(dirt.day);
  const DayGround ground = DayGround::FromSceneText(SceneText(name), name);
  BakeWorld bake;
  Build(bake, ground.PlaceText(), name);
  // The scene has to be built first, as the bounds come from its collider. They are kept as a copy
  // for the fence, the plan, the points and the final check.
  const engine::Bounds bounds = SafeZoneOf(bake.world, name).bounds();
  FenceIn(bake.world, bounds);
  // The plan is flat: the ground's x and z become the x and y of its rectangle.
  const ScatterPlan plan =
      GroundScatter::Plan({{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}}, ground.keepOuts(), dirt);

  engine::Object& holder = bake.world.CreateObject("Baker");
  auto& baker = holder.AddComponent<washday::CreateBushCodeProgram>();
  baker.DAY_INDEX = dirt.row;
  // The seed depends on the row alone, so baking a day again starts from the same seed, while
  // different rows get different ones. Row 0 uses 1.
  baker.seed = dirt.row + 1;
  baker.program = plan.calls;
  // The program and the points below come from the same plan, so they have to be handed over
  // together.
  baker.objectCirclePoint.clear();
  for (size_t i = 0; i < plan.points.size(); ++i) {
    engine::Object& point = bake.world.CreateObject("CirclePoint" + std::to_string(i), &holder);
    // The plan's y is the world's z; the height comes from the ground's top.
    point.transform().SetPosition({plan.points[i].x, bounds.max.y + kPointLift, plan.points[i].y});
    baker.objectCirclePoint.push_back(point);
  }
  RunUntilSaved(bake, baker, name);
  // Asked only after the run, when the baker is done placing. Patches that found no room make the
  // whole day fail, so a day with too little dirt is not returned.
  if (baker.shortfall() > 0)
    throw BakeError(name + ": " + std::to_string(baker.shortfall()) + " patches found no free ground");
  // Reads the file back instead of asking the baker, so the check and the returned records cover
  // what was actually written.
  std::vector<washday::PoseRecord> records = ReadBack(baker.FilePath());
  CheckResting(records, bounds, name);
  return records;
}

}  // namespace bake
