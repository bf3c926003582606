/*
 * Queues load and unload requests and carries them out in ProcessRequests in the order they were
 * made. A load prepares the scene, removes the old ones if it is Single, registers the new scene,
 * lets the provider fill it and then fires the events. The kept scene is the first record, and
 * lookups by name skip it, so it is never unloaded. loading_ and active_ decide which scene new
 * root objects join.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/frame_wake.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
  // Ids start at 1, so the kept scene gets 1 and "untitled" 2, while 0 stays free to mean no
  // scene.
  kept_ = NewScene("DontDestroyOnLoad");
  active_ = NewScene("untitled");
}

SceneId SceneManager::NewScene(const std::string& name) {
  const SceneId id{nextId_++};
  scenes_.push_back({id, name});
  return id;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { requests_.push_back({name, mode, false}); }

void SceneManager::UnloadScene(const std::string& name) { requests_.push_back({name, LoadSceneMode::Single, true}); }

void SceneManager::PrepareAhead(const std::string& name) {
  ++preparedAhead_;
  if (provider_) provider_->PrepareAhead(name);
}

void SceneManager::ProcessRequests() {
  // A scene's Awake may ask for more scenes (a day on top of the game); those load
  // in this same pass so that everything exists before the next frame's Start.
  constexpr int kMaxLoadsPerFrame = 64;
  // Unloads count towards the limit too: with 65 requests queued, the last is dropped.
  for (int i = 0; i < kMaxLoadsPerFrame && !requests_.empty(); ++i) {
    // A copy, because pop_front destroys the queued request.
    const Request request = requests_.front();
    requests_.pop_front();
    if (request.unload) {
      const SceneId scene = SceneOf(request.name);
      if (scene) Unload(scene, true);
      else Log::Warning("cannot unload scene \"" + request.name + "\": it is not loaded");
    } else {
      Load(request);
    }
  }
  if (!requests_.empty()) {
    Log::Error("scene loads keep requesting more scenes; dropping the rest");
    requests_.clear();
  }
}

void SceneManager::Load(const Request& request) {
  if (!provider_) {
    Log::Error("cannot load scene \"" + request.name + "\": no scene provider");
    return;
  }
  std::shared_ptr<const void> prepared;
  try {
    // Done before anything is unloaded, so a scene that cannot be prepared leaves the current ones
    // in place.
    prepared = provider_->Prepare(request.name);
  } catch (const std::exception& e) {
    Log::Error("cannot load scene \"" + request.name + "\": " + e.what());
    return;
  }
  if (request.mode == LoadSceneMode::Single) {
    // The ids are gathered first because Unload erases from scenes_, which would break a loop over
    // it.
    std::vector<SceneId> old;
    for (const Record& record : scenes_) {
      if (record.id != kept_) old.push_back(record.id);
    }
    for (SceneId scene : old) Unload(scene, false);
  }
  const SceneId scene = NewScene(request.name);
  if (request.mode == LoadSceneMode::Single || !active_) active_ = scene;
  // Set only while the provider builds, so the roots of an Additive load join the new scene
  // although another one stays active.
  loading_ = scene;
  try {
    provider_->Instantiate(world_, prepared);
  } catch (const std::exception& e) {
    Log::Error("scene \"" + request.name + "\" failed while loading: " + e.what());
  }
  loading_ = {};
  // Assets the old scenes held and the new one does not are released after the load.
  if (request.mode == LoadSceneMode::Single) unusedAssetsReleased.Invoke();
  sceneLoaded.Invoke(request.name);
  // The new scene's first frame follows at once rather than after the rest of this one.
  FrameWake::Request();
}

void SceneManager::Unload(SceneId scene, bool releaseAssets) {
  world_.DestroySceneNow(scene);
  std::erase_if(scenes_, [scene](const Record& record) { return record.id == scene; });
  // The kept scene's record always remains, so a size above 1 means another scene is left; the
  // newest one takes over.
  if (active_ == scene) active_ = scenes_.size() > 1 ? scenes_.back().id : SceneId{};
  if (releaseAssets) unusedAssetsReleased.Invoke();
}

bool SceneManager::IsLoaded(const std::string& name) const { return static_cast<bool>(SceneOf(name)); }

SceneId SceneManager::SceneOf(const std::string& name) const {
  // Searches from the newest: if ids 3 and 4 share a name, 4 is found.
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
    if (it->name == name && it->id != kept_) return it->id;
  }
  return {};
}

std::string SceneManager::NameOf(SceneId scene) const {
  for (const Record& record : scenes_) {
    if (record.id == scene) return record.name;
  }
  return {};
}

const std::string& SceneManager::activeSceneName() const {
  // Static because the function returns a reference, which must outlive the call when no scene is
  // active.
  static const std::string kNone;
  for (const Record& record : scenes_) {
    if (record.id == active_) return record.name;
  }
  return kNone;
}

void SceneManager::SetActiveScene(const std::string& name) {
  if (const SceneId scene = SceneOf(name)) active_ = scene;
}

SceneId SceneManager::sceneForNewRoots() const {
  if (loading_) return loading_;
  if (active_) return active_;
  return kept_;
}

}  // namespace engine
