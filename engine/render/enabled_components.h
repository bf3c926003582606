#pragma once
// The enabled components of one kind (cameras, renderers, lights, particle systems)
// in the order they were enabled, kept up to date by their OnEnable and OnDisable,
// so that the renderer reads them each frame without searching the scene.
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T>
class EnabledComponents {
 public:
  static const std::vector<T*>& All() {
    Lists& lists = Get();
    if (lists.holes > 0) Compact(lists);
    return lists.items;
  }

  static void Add(T& component) {
    Lists& lists = Get();
    if (lists.holes > lists.items.size() / 2) Compact(lists);
    if (!lists.places.emplace(&component, lists.items.size()).second) return;  // listed already
    lists.items.push_back(&component);
  }

  // Leaves a hole in the component's place: a day's thousands of renderers go one by one
  // when it ends, and closing the list up after each would cost the whole list each time.
  static void Remove(T& component) {
    Lists& lists = Get();
    const auto found = lists.places.find(&component);
    if (found == lists.places.end()) return;
    lists.items[found->second] = nullptr;
    lists.places.erase(found);
    ++lists.holes;
  }

 private:
  struct Lists {
    std::vector<T*> items;                        // in enabling order; nullptr where one was removed
    std::unordered_map<const T*, size_t> places;  // each component's index in items
    size_t holes = 0;
  };

  static Lists& Get() {
    static Lists lists;
    return lists;
  }

  // Closes the holes, keeping the order.
  static void Compact(Lists& lists) {
    size_t kept = 0;
    for (T* item : lists.items) {
      if (!item) continue;
      lists.places[item] = kept;
      lists.items[kept++] = item;
    }
    lists.items.resize(kept);
    lists.holes = 0;
  }
};

}  // namespace engine
