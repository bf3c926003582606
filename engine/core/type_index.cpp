/*
 * Files component ids under each searched type they match. ConcreteOf remembers the matches per
 * concrete type and tests only the searches tracked since its last call.
 */
#include "engine/core/type_index.h"

namespace engine {

void TypeIndex::Add(const Component& component) {
  for (size_t search : ConcreteOf(component).searches) {
    Members& members = searches_[search]->members;
    members.ids.push_back(component.id());
    ++members.changes;
  }
}

// Only counts the id as gone; it stays in the list until Compact erases it.
void TypeIndex::Remove(const Component& component) {
  const auto found = concrete_.find(&typeid(component));
  if (found == concrete_.end()) return;
  for (size_t search : found->second.searches) {
    Members& members = searches_[search]->members;
    ++members.gone;
    ++members.changes;
  }
}

// The concrete type of a live component, matched against every searched type there is.
TypeIndex::Concrete& TypeIndex::ConcreteOf(const Component& component) {
  Concrete& concrete = concrete_[&typeid(component)];
  for (; concrete.matchedUpTo < searches_.size(); ++concrete.matchedUpTo) {
    if (searches_[concrete.matchedUpTo]->matches(component)) concrete.searches.push_back(concrete.matchedUpTo);
  }
  return concrete;
}

void TypeIndex::Track(std::type_index type, Matcher matches) {
  searchOf_.emplace(type, searches_.size());
  // Held by pointer, so the Members references that Of returns survive growth of searches_.
  searches_.push_back(std::make_unique<Search>(Search{matches, {}}));
}

}  // namespace engine
