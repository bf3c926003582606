#include "game/app/autopilot/walk_grid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/bit_copy.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/cleaning/dirt_field.h"

namespace washday {
namespace {

constexpr float kCell = 0.5f;
constexpr float kStepHeight = 0.15f;  // dirt lying on the ground already slows the washer
constexpr float kDirtCost = 6.0f;     // a step through dirt costs this many steps round it
constexpr float kRoughCost = 10.0f;   // a step over dirt that stands, but low enough to step onto
constexpr float kRayTop = 8.0f;
constexpr float kRayReach = kRayTop + 1.0f;
constexpr int kBodyCells = 1;  // the washer's radius, in cells, kept from anything standing

bool Ignored(const engine::Object& object, const engine::Object* player) {
  return player && (&object == player || object.transform().IsChildOf(player->transform()));
}

// Ordered so that an object in two slots of the field is washable when either slot is.
enum class Patch : uint8_t { None, Standing, Washable };

// What each patch of the field is to the washer now, by its object's slot in the world.
// Only patches the washer can wash now can be washed out of the way; the others stand like props.
std::vector<Patch> PatchesBySlot(const DirtField* field, bool canWash) {
  std::vector<Patch> patches;
  if (!field) return patches;
  for (size_t slot = 0; slot < field->objectBush.size(); ++slot) {
    const engine::Object* patch = field->objectBush[slot].get();
    if (!patch) continue;
    const size_t index = patch->id().index;
    if (index >= patches.size()) patches.resize(index + 1, Patch::None);
    const bool washable = canWash && field->bush_status[slot] == DirtField::STATUS_BUSH_ACTIVE;
    patches[index] = std::max(patches[index], washable ? Patch::Washable : Patch::Standing);
  }
  return patches;
}

Patch PatchOf(const std::vector<Patch>& patches, const engine::Object& object) {
  const size_t index = object.id().index;
  return index < patches.size() ? patches[index] : Patch::None;
}

}  // namespace

void WalkGrid::Build(engine::World& world, const engine::Object* player, const DirtField* field, bool canWash) {
  cells_.clear();
  blocked_.clear();
  dirt_.clear();
  rough_.clear();
  stepCost_.clear();
  known_.clear();
  const std::vector<Patch> patches = PatchesBySlot(field, canWash);
  const auto* body = player ? player->GetComponentInChildren<engine::CharacterController>() : nullptr;
  const float step = body ? body->stepOffset : 0.0f;
  const engine::Object* ground = world.Find("SafeZone");
  if (!ground) return;
  const glm::vec3 size = ground->transform().lossyScale();
  origin_ = ground->transform().position() - glm::vec3(size.x, 0.0f, size.z) * 0.5f;
  width_ = static_cast<int>(std::ceil(size.x / kCell));
  depth_ = static_cast<int>(std::ceil(size.z / kCell));
  cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(depth_), false);
  dirt_.assign(cells_.size(), false);
  rough_.assign(cells_.size(), false);
  down_.clear();
  for (int z = 0; z < depth_; ++z) {
    for (int x = 0; x < width_; ++x)
      down_.push_back({CentreOf({x, z}) + glm::vec3(0.0f, kRayTop, 0.0f), {0.0f, -1.0f, 0.0f}});
  }
  rays_.BeginPass();
  rays_.CastAll(down_, kRayReach);
  for (int z = 0; z < depth_; ++z) {
    for (int x = 0; x < width_; ++x) {
      for (const engine::RaycastHit& hit : rays_.All(Index({x, z}), down_[Index({x, z})], kRayReach)) {
        const engine::Collider* collider = hit.collider.get();
        if (!collider || Ignored(collider->object(), player) || hit.point.y <= kStepHeight) continue;
        // Washable dirt can be washed away on the way: it costs a detour's worth, but does not close the way.
        const Patch patch = PatchOf(patches, collider->object());
        if (patch == Patch::Washable) dirt_[Index({x, z})] = true;
        // Dirt low enough to step onto can be walked over, at a cost.
        else if (hit.point.y <= step && patch == Patch::Standing) rough_[Index({x, z})] = true;
        else cells_[Index({x, z})] = true;
        break;
      }
    }
  }
  Inflate();
  PriceSteps();
}

// Cells near anything standing, or near the walls round the ground, are too tight for
// the washer's body.
void WalkGrid::Inflate() {
  blocked_ = cells_;
  for (int z = 0; z < depth_; ++z) {
    for (int x = 0; x < width_; ++x) {
      const bool edge = x < kBodyCells || z < kBodyCells || x >= width_ - kBodyCells || z >= depth_ - kBodyCells;
      if (edge) blocked_[Index({x, z})] = true;
      if (!cells_[Index({x, z})]) continue;
      for (int dz = -kBodyCells; dz <= kBodyCells; ++dz) {
        for (int dx = -kBodyCells; dx <= kBodyCells; ++dx) {
          if (Inside({x + dx, z + dz})) blocked_[Index({x + dx, z + dz})] = true;
        }
      }
    }
  }
}

WalkGrid::Cell WalkGrid::CellOf(const glm::vec3& p) const {
  return {static_cast<int>(std::floor((p.x - origin_.x) / kCell)),
          static_cast<int>(std::floor((p.z - origin_.z) / kCell))};
}

glm::vec3 WalkGrid::CentreOf(Cell c) const {
  return origin_ + glm::vec3((static_cast<float>(c.x) + 0.5f) * kCell, 0.0f, (static_cast<float>(c.z) + 0.5f) * kCell);
}

// The free cell nearest to c, searched ring by ring.
std::optional<WalkGrid::Cell> WalkGrid::NearestFree(Cell c) const {
  c = {std::clamp(c.x, 0, width_ - 1), std::clamp(c.z, 0, depth_ - 1)};
  for (int ring = 0; ring < std::max(width_, depth_); ++ring) {
    for (int dz = -ring; dz <= ring; ++dz) {
      for (int dx = -ring; dx <= ring; ++dx) {
        if (std::max(std::abs(dx), std::abs(dz)) != ring) continue;
        if (Free({c.x + dx, c.z + dz})) return Cell{c.x + dx, c.z + dz};
      }
    }
  }
  return std::nullopt;
}

// Blocked cells cost an infinite step, so a search needs one look per neighbour.
void WalkGrid::PriceSteps() {
  stepCost_.assign(cells_.size(), std::numeric_limits<float>::infinity());
  for (size_t i = 0; i < stepCost_.size(); ++i) {
    if (blocked_[i]) continue;
    stepCost_[i] = rough_[i] ? kRoughCost : (dirt_[i] ? kDirtCost : 1.0f);
  }
}

// A* over the free cells, the open list ordered by estimated total and then by cell index.
// Free cells never lie on the ground's rim (Inflate blocks it), so every neighbour of one
// lies inside the grid.
std::vector<WalkGrid::Cell> WalkGrid::FindPath(Cell start, Cell goal) const {
  Search& s = search_;
  if (s.stamp.size() != stepCost_.size() || ++s.current == 0) {
    s.cost.assign(stepCost_.size(), 0.0f);
    s.from.assign(stepCost_.size(), -1);
    s.stamp.assign(stepCost_.size(), 0);
    s.current = 1;
  }
  const auto costOf = [&](int at) {
    return s.stamp[static_cast<size_t>(at)] == s.current ? s.cost[static_cast<size_t>(at)]
                                                         : std::numeric_limits<float>::max();
  };
  const auto reach = [&](int at, float cost, int from) {
    s.stamp[static_cast<size_t>(at)] = s.current;
    s.cost[static_cast<size_t>(at)] = cost;
    s.from[static_cast<size_t>(at)] = from;
  };
  const auto estimate = [&](Cell c) {
    const int dx = c.x - goal.x;
    const int dz = c.z - goal.z;
    return std::sqrt(static_cast<float>(dx * dx + dz * dz));
  };
  // A total is never negative, so its bits order as the floats do and one integer orders
  // by total and then by cell.
  const auto open = [&](float total, int at) {
    s.open.push_back(uint64_t{engine::BitCopy<uint32_t>(total)} << 32 | static_cast<uint32_t>(at));
    std::push_heap(s.open.begin(), s.open.end(), std::greater<>());
  };
  const auto free = [&](int at) {
    return stepCost_[static_cast<size_t>(at)] != std::numeric_limits<float>::infinity();
  };
  const int startAt = static_cast<int>(Index(start));
  const int goalAt = static_cast<int>(Index(goal));
  s.open.clear();
  reach(startAt, 0.0f, -1);
  open(estimate(start), startAt);
  while (!s.open.empty()) {
    std::pop_heap(s.open.begin(), s.open.end(), std::greater<>());
    const float queued = engine::BitCopy<float>(static_cast<uint32_t>(s.open.back() >> 32));
    const int at = static_cast<int>(s.open.back() & 0xffffffffu);
    s.open.pop_back();
    const float here = s.cost[static_cast<size_t>(at)];
    const Cell c{at % width_, at / width_};
    // A cell queued again at a lower cost was taken then: this older entry would change nothing.
    if (queued > here + estimate(c)) continue;
    if (at == goalAt) break;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int next = at + dz * width_ + dx;
        if ((dx == 0 && dz == 0) || !free(next)) continue;
        // No cutting a corner between two blocked cells.
        if (dx != 0 && dz != 0 && (!free(at + dx) || !free(at + dz * width_))) continue;
        const float length = (dx != 0 && dz != 0) ? 1.4142f : 1.0f;
        const float step = here + length * stepCost_[static_cast<size_t>(next)];
        if (step >= costOf(next)) continue;
        reach(next, step, at);
        open(step + estimate({c.x + dx, c.z + dz}), next);
      }
    }
  }
  std::vector<Cell> path;
  if (costOf(goalAt) == std::numeric_limits<float>::max()) return path;
  for (int at = goalAt; at != -1; at = s.from[static_cast<size_t>(at)]) path.push_back({at % width_, at / width_});
  std::reverse(path.begin(), path.end());
  return path;
}

const std::vector<WalkGrid::Cell>& WalkGrid::PathBetween(Cell start, Cell goal) const {
  constexpr size_t kKnownPaths = 4;
  for (const KnownPath& known : known_) {
    if (known.start == Index(start) && known.goal == Index(goal)) return known.path;
  }
  if (known_.size() == kKnownPaths) known_.erase(known_.begin());
  known_.push_back({Index(start), Index(goal), FindPath(start, goal)});
  return known_.back().path;
}

bool WalkGrid::ClearLine(const glm::vec3& a, const glm::vec3& b) const {
  const float length = glm::length(glm::vec2(b.x - a.x, b.z - a.z));
  const int steps = std::max(1, static_cast<int>(length / (kCell * 0.5f)));
  for (int i = 0; i <= steps; ++i) {
    const glm::vec3 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps));
    if (!Free(CellOf(p)) || dirt_[Index(CellOf(p))] || rough_[Index(CellOf(p))]) return false;
  }
  return true;
}

std::vector<glm::vec3> WalkGrid::FindRoute(const glm::vec3& from, const glm::vec3& to) const {
  if (empty()) return {to};
  const std::optional<Cell> start = NearestFree(CellOf(from));
  const std::optional<Cell> goal = NearestFree(CellOf(to));
  if (!start || !goal) return {};
  const std::vector<Cell>& path = PathBetween(*start, *goal);
  std::vector<glm::vec3> route;
  if (path.empty()) return route;
  for (const Cell& cell : path) route.push_back(CentreOf(cell));
  // The goal may stand in a blocked cell (a dust box, a station): the last step pushes on
  // toward it, into the station's zone.
  route.push_back(to);
  return route;
}

std::optional<glm::vec3> WalkGrid::FirstDirt(const std::vector<glm::vec3>& route) const {
  for (const glm::vec3& point : route) {
    const Cell cell = CellOf(point);
    if (Inside(cell) && dirt_[Index(cell)]) return point;
  }
  return std::nullopt;
}

glm::vec3 WalkGrid::NextWaypoint(const glm::vec3& from, const std::vector<glm::vec3>& route) const {
  constexpr size_t kLookAhead = 24;
  size_t nearest = 0;
  for (size_t i = 0; i < route.size(); ++i) {
    if (glm::length(glm::vec2(route[i].x - from.x, route[i].z - from.z)) <
        glm::length(glm::vec2(route[nearest].x - from.x, route[nearest].z - from.z))) {
      nearest = i;
    }
  }
  size_t best = std::min(nearest + 1, route.size() - 1);
  for (size_t i = best; i < route.size() && i < nearest + kLookAhead; ++i) {
    if (i + 1 == route.size() || ClearLine(from, route[i])) best = i;
    else if (i > nearest + 1) break;
  }
  return route[best];
}

}  // namespace washday
