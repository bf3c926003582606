#pragma once
// Binary and text assets loaded by name from the assets folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  // The one set used by the game; its root is set once at start.
  static Resources& Instance();

  // The assets folder that names are looked up in.
  void SetRoot(const std::filesystem::path& root) { root_ = root; }
  const std::filesystem::path& root() const { return root_; }

  // The file of a name such as "levels/first.json", or nothing (logged)
  // when the name is empty, absolute or climbs out of the root with "..".
  std::optional<std::filesystem::path> Resolve(std::string_view name) const;
  // The asset's content, or nothing (logged) when refused or unreadable.
  std::optional<std::vector<unsigned char>> LoadBinary(std::string_view name) const;
  std::optional<std::string> LoadText(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
