#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Outcome of a write: ok, or a text that names the file and the step that failed.
struct WriteResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
};

// The whole file as text, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::vector<unsigned char>> ReadBinaryFile(const std::filesystem::path& path);

// Whether a replaced file must also survive power loss (synced to the device, a few
// milliseconds) or only a killed process (the rename alone, for a file that can be
// rebuilt from elsewhere and is written often).
enum class Durability { PowerLoss, ProcessKill };

// Replaces the file's content as one step: the bytes go to a temporary file beside it,
// which is synced and renamed over the target, then the folder is synced. A crash or a
// failure at any point leaves either the old file or the new one, never a torn mix.
WriteResult WriteFileAtomic(const std::filesystem::path& path, std::span<const unsigned char> bytes,
                            Durability durability = Durability::PowerLoss);
WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

// Writes bytes over part of a regular file of exactly fileSize bytes, at offset, in one
// write and without a new file: for a small file that changes a few bytes at a time. A
// killed process leaves the old bytes or the new ones, never a mix, when the span lies
// within one page of the file; nothing is synced to the device. Fails, changing nothing,
// when the file is missing, not a regular file or of another size.
WriteResult WriteFileSpan(const std::filesystem::path& path, size_t fileSize, size_t offset,
                          std::span<const unsigned char> bytes);

}  // namespace engine
