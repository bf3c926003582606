#pragma once
// A map of where the washer can walk on the day's ground, made by casting rays down
// over the "SafeZone": a cell is blocked when anything stands on it (props, walls,
// station bodies, dirt the washer cannot wash now and is too high to step onto).
// Cells under dirt it can wash stay open at a cost: the washer goes round dirt where it
// can and washes its way through where it must, so a carpet of dirt never shuts it in;
// dirt that stands but is low enough to step onto is walked over, at a cost too. With
// a full tank only the latter stays open. Dirt is washed away as the day goes on, so
// the map is made again now and then, casting again only the rays near what changed.
// Paths are found on it with A* and cut short where a straight line is clear, so the
// washer walks round props instead of pushing against them.
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/physics/repeated_raycasts.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace washday {

class DirtField;

class WalkGrid {
 public:
  // Maps the ground of the day scene, telling the washable patches of the dirt field
  // (if any) from what stands while the tank has room to wash them (canWash), and the
  // standing patches the player's character controller can step onto; without a
  // "SafeZone" the grid stays empty.
  void Build(engine::World& world, const engine::Object* player, const DirtField* dirt, bool canWash);
  bool empty() const { return cells_.empty(); }

  // The cell centres of a path from `from` to the free cell nearest `to`, ending at `to`
  // itself; empty when no path exists. Without a map the path is the straight line.
  std::vector<glm::vec3> FindRoute(const glm::vec3& from, const glm::vec3& to) const;
  // The first point of a route that lies under washable dirt, if any.
  std::optional<glm::vec3> FirstDirt(const std::vector<glm::vec3>& route) const;
  // The point to walk toward now along a route: the farthest of its next points that a
  // straight line reaches without touching anything.
  glm::vec3 NextWaypoint(const glm::vec3& from, const std::vector<glm::vec3>& route) const;

 private:
  struct Cell {
    int x;
    int z;
  };
  // What a search needs per cell, kept from one search to the next: a cell's cost and
  // step back hold only when its stamp is the search's own.
  struct Search {
    std::vector<float> cost;
    std::vector<int> from;
    std::vector<uint32_t> stamp;
    uint32_t current = 0;
    std::vector<uint64_t> open;  // cost so far plus the estimate left, then the cell
  };
  struct KnownPath {
    size_t start;
    size_t goal;
    std::vector<Cell> path;
  };
  bool Inside(Cell c) const { return c.x >= 0 && c.z >= 0 && c.x < width_ && c.z < depth_; }
  bool Free(Cell c) const { return Inside(c) && !blocked_[Index(c)]; }
  size_t Index(Cell c) const {
    return static_cast<size_t>(c.z) * static_cast<size_t>(width_) + static_cast<size_t>(c.x);
  }
  Cell CellOf(const glm::vec3& p) const;
  glm::vec3 CentreOf(Cell c) const;
  std::optional<Cell> NearestFree(Cell c) const;
  const std::vector<Cell>& PathBetween(Cell start, Cell goal) const;
  std::vector<Cell> FindPath(Cell start, Cell goal) const;
  bool ClearLine(const glm::vec3& a, const glm::vec3& b) const;
  void Inflate();
  void PriceSteps();

  glm::vec3 origin_{0.0f};  // the corner of cell (0, 0)
  int width_ = 0;
  int depth_ = 0;
  std::vector<bool> cells_;      // something stands there
  std::vector<bool> blocked_;    // too near something for the washer's body
  std::vector<bool> dirt_;       // washable dirt lies there
  std::vector<bool> rough_;      // dirt that stands, but low enough to step onto
  std::vector<float> stepCost_;  // of a step onto each cell; infinite where blocked
  mutable Search search_;
  // The last few paths found on this map: a washer standing still asks for the same again.
  mutable std::vector<KnownPath> known_;
  std::vector<engine::Ray> down_;  // one down each cell, by its index
  engine::RepeatedRaycasts rays_;  // cast again only where something changed
};

}  // namespace washday
