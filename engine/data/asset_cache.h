#pragma once
// Loaded assets shared by name, released once no scene or component holds them.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class AssetCache {
 public:
  static AssetCache& Instance();

  // The folder that asset names are relative to.
  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root() const { return root_; }
  // The file of an asset name; names may not leave the root ("..", absolute paths).
  std::filesystem::path PathOf(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // The bytes of an asset file; nothing when the name is refused (logged) or the file unreadable.
  std::optional<std::vector<unsigned char>> ReadBytes(const std::string& name) const;

  // The cached asset of type T for name, loaded with load(path) on first use. Safe beside a
  // worker that reads scenes ahead: the load runs unlocked (it may ask for further assets),
  // and when two loads of one name meet, the first one stored is the one everybody gets.
  template <class T>
  std::shared_ptr<const T> Get(const std::string& name,
                               const std::function<std::shared_ptr<const T>(const std::string&)>& load) {
    const Key key{typeid(T), name};
    {
      std::lock_guard lock(mutex_);
      if (auto it = entries_.find(key); it != entries_.end()) return std::static_pointer_cast<const T>(it->second);
    }
    std::shared_ptr<const T> asset = load(name);
    std::lock_guard lock(mutex_);
    return std::static_pointer_cast<const T>(entries_.try_emplace(key, asset).first->second);
  }
  // Drops every asset only the cache still holds.
  void ReleaseUnused();
  void Clear();
  size_t size() const;

 private:
  using Key = std::pair<std::type_index, std::string>;
  std::filesystem::path root_;
  mutable std::mutex mutex_;
  std::map<Key, std::shared_ptr<const void>> entries_;
};

}  // namespace engine
