#pragma once
// Loaded scenes by name, and load and unload requests that take effect at the
// end of the frame in which they were made.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

class World;

enum class LoadSceneMode { Single, Additive };

// Where scenes come from (the scene files of the data layer, or a test's builder).
class SceneProvider {
 public:
  virtual ~SceneProvider() = default;
  // Reads and checks the scene; throws with a clear message when it cannot be used.
  virtual std::shared_ptr<const void> Prepare(const std::string& name) = 0;
  // Creates the scene's objects; root objects made meanwhile belong to the scene.
  virtual void Instantiate(World& world, const std::shared_ptr<const void>& prepared) = 0;
  // Starts preparing a scene that will be loaded soon, beside the frames where the provider
  // can; Prepare then takes that result, the same as if it had read the scene itself.
  virtual void PrepareAhead(const std::string& /*name*/) {}
};

class SceneManager {
 public:
  explicit SceneManager(World& world);

  void SetProvider(std::shared_ptr<SceneProvider> provider) { provider_ = std::move(provider); }
  // Requests a load; Single replaces every loaded scene except the kept objects.
  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  void UnloadScene(const std::string& name);
  // Lets the provider read a scene that is to come during the frames before it is asked
  // for (a wait before a load); loading stays the same, only cheaper.
  void PrepareAhead(const std::string& name);
  // How often a scene was asked for ahead: systems with preparing of their own to do
  // before a load (the renderer's warm-up) watch it.
  uint32_t preparedAheadCount() const { return preparedAhead_; }
  bool HasPendingRequests() const { return !requests_.empty(); }
  // Carries out the requests, including those made while carrying them out.
  void ProcessRequests();

  bool IsLoaded(const std::string& name) const;
  const std::string& activeSceneName() const;
  SceneId activeScene() const { return active_; }
  SceneId SceneOf(const std::string& name) const;
  std::string NameOf(SceneId scene) const;
  void SetActiveScene(const std::string& name);
  // The scene of objects kept across loads.
  SceneId keptScene() const { return kept_; }
  // The scene that new root objects join: the one loading, else the active one.
  SceneId sceneForNewRoots() const;

  Event<const std::string&> sceneLoaded;
  Event<> unusedAssetsReleased;  // after a Single load or an unload: caches drop what nobody holds

 private:
  struct Request {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
  };
  struct Record {
    SceneId id;
    std::string name;
  };
  void Load(const Request& request);
  void Unload(SceneId scene, bool releaseAssets);
  SceneId NewScene(const std::string& name);

  World& world_;
  std::shared_ptr<SceneProvider> provider_;
  std::deque<Request> requests_;
  std::vector<Record> scenes_;
  SceneId active_;
  SceneId kept_;
  SceneId loading_;
  uint32_t nextId_ = 1;
  uint32_t preparedAhead_ = 0;
};

}  // namespace engine
