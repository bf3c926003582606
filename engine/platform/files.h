#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The whole file as text, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::vector<unsigned char>> ReadBinaryFile(const std::filesystem::path& path);

}  // namespace engine
