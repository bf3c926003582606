/*
 * Answers whether the player can get near a point, using a grid worked out once in the
 * constructor. Each cell is first marked free or blocked by testing its centre, then a flood from
 * the start marks the free cells connected to it. Reaches only reads those marks, so later changes
 * to the day are not seen.
 */
#include "tools/daygen/reachability.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "tools/daygen/place_builder.h"
#include "tools/daygen/station_sizes.h"

namespace daygen {

Reachability::Reachability(const DayDescription& day, const PropCatalogue& catalogue, const PlaceStyle& style,
                           const glm::dvec2& start)
    : inside_(PlaceBuilder::InsideWalls(day, style)) {
  const glm::dvec2 size = inside_.max - inside_.min;
  // A strip narrower than a cell at the far edges is left out: a width of 10.1 gives 40 columns,
  // not 40.4.
  columns_ = static_cast<size_t>(std::floor(size.x / kCell));
  rows_ = static_cast<size_t>(std::floor(size.y / kCell));
  free_.assign(columns_ * rows_, 0);
  for (size_t row = 0; row < rows_; ++row) {
    for (size_t column = 0; column < columns_; ++column) {
      free_[row * columns_ + column] = Blocked(CellCentre(column, row), day, catalogue) ? 0 : 1;
    }
  }
  reached_.assign(free_.size(), 0);
  const glm::dvec2 cell = (start - inside_.min) / kCell;
  // The bounds are tested before the casts, as a negative double cannot be converted to size_t. A
  // start outside the grid floods nothing, and Reaches is then false for every point.
  if (cell.x >= 0.0 && cell.y >= 0.0 && cell.x < static_cast<double>(columns_) && cell.y < static_cast<double>(rows_)) {
    Flood(static_cast<size_t>(cell.y) * columns_ + static_cast<size_t>(cell.x));
  }
}

bool Reachability::Blocked(const glm::dvec2& point, const DayDescription& day, const PropCatalogue& catalogue) const {
  // Shrinking the walls by the player's radius lets the body be treated as a point from here on.
  if (!inside_.Grown(-kPlayerRadius).Contains(point)) return true;
  for (const PropPlacement& prop : day.props) {
    const PropKind* kind = catalogue.Find(prop.kind);
    const auto blocking = kind ? kind->Blocking(prop.at, prop.turn) : std::nullopt;
    if (blocking && blocking->DistanceTo(point) < kPlayerRadius) return true;
  }
  for (const StationPlacement& station : day.stations) {
    if (station.kind == "DustBox" && glm::distance(point, station.at) < StationSizes::kDustBoxBody + kPlayerRadius) {
      return true;
    }
  }
  return false;
}

void Reachability::Flood(size_t start) {
  // A blocked start leaves the whole grid unreached.
  if (!free_[start]) return;
  std::vector<size_t> open = {start};
  reached_[start] = 1;
  while (!open.empty()) {
    const size_t cell = open.back();
    open.pop_back();
    const size_t column = cell % columns_, row = cell / columns_;
    // At an edge of the grid the neighbour is the cell itself, which is already reached and so
    // skipped. This also stops a step sideways from wrapping into the next row.
    const size_t neighbours[4] = {column > 0 ? cell - 1 : cell, column + 1 < columns_ ? cell + 1 : cell,
                                  row > 0 ? cell - columns_ : cell, row + 1 < rows_ ? cell + columns_ : cell};
    for (size_t next : neighbours) {
      if (free_[next] && !reached_[next]) {
        // Marked when pushed rather than when popped, so no cell is queued twice.
        reached_[next] = 1;
        open.push_back(next);
      }
    }
  }
}

bool Reachability::Reaches(const glm::dvec2& point, double reach) const {
  // Only the square around the point is scanned. With the grid's corner at 0, a point at 2 and a
  // reach of 1, that is cells 4 to 12 on each axis; the distance test then drops those whose
  // centres lie too far off. The low end is clamped because it is cast to an unsigned index.
  const glm::dvec2 low = glm::max((point - reach - inside_.min) / kCell, glm::dvec2(0.0));
  const glm::dvec2 high = (point + reach - inside_.min) / kCell;
  for (size_t row = static_cast<size_t>(low.y); row < rows_ && static_cast<double>(row) <= high.y; ++row) {
    for (size_t column = static_cast<size_t>(low.x); column < columns_ && static_cast<double>(column) <= high.x;
         ++column) {
      if (reached_[row * columns_ + column] && glm::distance(CellCentre(column, row), point) <= reach) return true;
    }
  }
  return false;
}

glm::dvec2 Reachability::CellCentre(size_t column, size_t row) const {
  return inside_.min + (glm::dvec2(static_cast<double>(column), static_cast<double>(row)) + 0.5) * kCell;
}

}  // namespace daygen
