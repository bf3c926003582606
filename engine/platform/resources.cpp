/*
 * Turns asset names into paths below root_ and reads the files there. Both loaders go through
 * Resolve, so a name that StaysInside refuses never reaches the disk.
 */
#include "engine/platform/resources.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

// Names are plain relative paths below the root: no root part, no "..", no NUL.
bool StaysInside(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  const std::filesystem::path path(name);
  // Both are asked because on Windows "C:x" has a root name but no root directory; either can make
  // root_ / name drop root_.
  if (path.has_root_name() || path.has_root_directory()) return false;
  // Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it would end
  // below the root.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

}  // namespace

Resources& Resources::Instance() {
  static Resources resources;
  return resources;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view name) const {
  if (!StaysInside(name)) {
    Log::Warning("resources: refused name \"" + std::string(name) + "\" (not a plain path below " + root_.string() +
                 ")");
    return std::nullopt;
  }
  return root_ / name;
}

std::optional<std::vector<unsigned char>> Resources::LoadBinary(std::string_view name) const {
  const auto path = Resolve(name);
  if (!path) return std::nullopt;
  auto bytes = ReadBinaryFile(*path);
  if (!bytes) Log::Warning("resources: cannot read " + path->string());
  return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
  const auto path = Resolve(name);
  if (!path) return std::nullopt;
  auto text = ReadTextFile(*path);
  if (!text) Log::Warning("resources: cannot read " + path->string());
  return text;
}

}  // namespace engine
