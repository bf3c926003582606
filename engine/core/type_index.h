#pragma once
// The live components of each searched type, in creation order, so that finding
// every component of a type costs the number found instead of a walk over every
// object. A searched type's list is made on its first search and kept up to date
// from then on; each concrete type is matched against each searched type once.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class TypeIndex {
 public:
  using Matcher = bool (*)(const Component&);
  // The ids of one searched type; some may be of components gone since (they fail to resolve).
  struct Members {
    std::vector<ComponentId> ids;
    size_t gone = 0;       // ids whose component has been freed
    uint64_t changes = 0;  // counts additions and removals, for callers that cache what they found
  };

  // A component registers once it is made and leaves as its slot is freed (still alive then).
  void Add(const Component& component);
  void Remove(const Component& component);
  // The members of a searched type; live() lists the components of the world in creation
  // order, called only the first time this type is searched.
  template <class Live>
  Members& Of(std::type_index type, Matcher matches, const Live& live);
  // Drops the ids of freed components once they are many; resolves says whether an id is live.
  template <class Resolves>
  static void Compact(Members& members, const Resolves& resolves);

 private:
  struct Concrete {
    std::vector<size_t> searches;  // the searched types this concrete type belongs to
    size_t matchedUpTo = 0;        // searched types matched so far
  };
  struct Search {
    Matcher matches;
    Members members;
  };

  Concrete& ConcreteOf(const Component& component);
  void Track(std::type_index type, Matcher matches);

  // Keyed by the address of the type's type_info: cheaper to hash than its name. Should a
  // type have two type_info objects, each gets its own entry, matched alike.
  std::unordered_map<const std::type_info*, Concrete> concrete_;
  std::vector<std::unique_ptr<Search>> searches_;
  std::unordered_map<std::type_index, size_t> searchOf_;
};

template <class Live>
TypeIndex::Members& TypeIndex::Of(std::type_index type, Matcher matches, const Live& live) {
  if (auto found = searchOf_.find(type); found != searchOf_.end()) return searches_[found->second]->members;
  Track(type, matches);
  const size_t search = searches_.size() - 1;
  Members& members = searches_[search]->members;
  for (const Component* component : live()) {
    const Concrete& concrete = ConcreteOf(*component);
    if (!concrete.searches.empty() && concrete.searches.back() == search) members.ids.push_back(component->id());
  }
  return members;
}

template <class Resolves>
void TypeIndex::Compact(Members& members, const Resolves& resolves) {
  if (members.gone < 32 || members.gone * 2 < members.ids.size()) return;
  std::erase_if(members.ids, [&](ComponentId id) { return !resolves(id); });
  members.gone = 0;
}

}  // namespace engine
