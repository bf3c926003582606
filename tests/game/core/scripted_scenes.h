#pragma once
// Scenes made by code for tests: each name builds its objects with a function, and
// every load is recorded. Components wake once the whole scene exists, as they do
// when a scene file loads.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace washday::test {

class ScriptedScenes : public engine::SceneProvider {
 public:
  using Builder = std::function<void(engine::World&)>;

  void Add(const std::string& name, Builder build) { builders_[name] = std::move(build); }

  std::shared_ptr<const void> Prepare(const std::string& name) override {
    const auto found = builders_.find(name);
    if (found == builders_.end()) throw std::runtime_error("no scene \"" + name + "\" in this test");
    loads.push_back(name);
    return std::make_shared<Builder>(found->second);
  }
  void PrepareAhead(const std::string& name) override { preparedAhead.push_back(name); }
  void Instantiate(engine::World& world, const std::shared_ptr<const void>& prepared) override {
    const size_t batch = world.BeginAwakeBatch();
    (*static_cast<const Builder*>(prepared.get()))(world);
    world.EndAwakeBatch(batch);
  }

  // The names of the scenes loaded so far, in order, and of those asked for ahead.
  std::vector<std::string> loads;
  std::vector<std::string> preparedAhead;

 private:
  std::map<std::string, Builder> builders_;
};

// Installs scripted scenes in a world; "main" and "game" exist and are empty.
inline std::shared_ptr<ScriptedScenes> UseScriptedScenes(engine::World& world) {
  auto scenes = std::make_shared<ScriptedScenes>();
  scenes->Add("main", [](engine::World&) {});
  scenes->Add("game", [](engine::World&) {});
  world.scenes().SetProvider(scenes);
  return scenes;
}

}  // namespace washday::test
