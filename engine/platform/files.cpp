#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/platform/persistent_storage.h"

namespace engine {
namespace {

WriteResult Failure(const std::filesystem::path& path, std::string_view step, int error) {
  return {false, "cannot write " + path.string() + ": " + std::string(step) + ": " + std::strerror(error)};
}

// Writes every byte, retrying short writes and interrupted calls.
bool WriteAll(int fd, std::span<const unsigned char> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
  return true;
}

// Writes every byte at offset in one call, retrying an interrupted one.
bool WriteAllAt(int fd, std::span<const unsigned char> bytes, size_t offset) {
  ssize_t written = 0;
  do {
    written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
  } while (written < 0 && errno == EINTR);
  if (written >= 0 && static_cast<size_t>(written) != bytes.size()) errno = EIO;
  return written >= 0 && static_cast<size_t>(written) == bytes.size();
}

// Whether an open file is a regular file of exactly size bytes; errno says why not.
bool HasSize(int fd, size_t size) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  if (S_ISREG(info.st_mode) && static_cast<size_t>(info.st_size) == size) return true;
  errno = EINVAL;
  return false;
}

// Makes the rename itself durable: a folder entry survives power loss only once synced.
bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// Fills and syncs the temporary file; on failure it is removed and errno is kept.
WriteResult WriteTemporary(const std::filesystem::path& target, const std::string& temporary,
                           std::span<const unsigned char> bytes, bool sync) {
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Failure(target, "create " + temporary, errno);
  const char* step = nullptr;
  if (!WriteAll(fd, bytes)) step = "write";
  else if (sync && ::fsync(fd) != 0) step = "sync";
  const int error = step ? errno : 0;
  if (::close(fd) != 0 && !step) return Failure(target, "close", errno);
  if (!step) return {};
  ::unlink(temporary.c_str());
  return Failure(target, step, error);
}

// A folder opens as a stream that reads as empty; refuse it so it is not taken for an empty file.
std::ifstream OpenRegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_directory(path, ec)) in.setstate(std::ios::failbit);
  else in.open(path, std::ios::binary);
  return in;
}

}  // namespace

// The whole file in one read of its size, rather than character by character.
template <class Container>
std::optional<Container> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in = OpenRegularFile(path);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  in.seekg(0, std::ios::beg);
  Container content(static_cast<size_t>(size), 0);
  in.read(reinterpret_cast<char*>(content.data()), size);
  if (in.gcount() != size) return std::nullopt;
  return content;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) { return ReadWhole<std::string>(path); }

std::optional<std::vector<unsigned char>> ReadBinaryFile(const std::filesystem::path& path) {
  return ReadWhole<std::vector<unsigned char>>(path);
}

WriteResult WriteFileAtomic(const std::filesystem::path& path, std::span<const unsigned char> bytes,
                            Durability durability) {
  const bool sync = durability == Durability::PowerLoss;
  // The process id keeps two writers of the same file from sharing a temporary.
  const std::string temporary = path.string() + ".tmp-" + std::to_string(::getpid());
  if (WriteResult written = WriteTemporary(path, temporary, bytes, sync); !written) return written;
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return Failure(path, "replace", error);
  }
  if (sync && !SyncFolder(path.parent_path())) return Failure(path, "sync folder", errno);
  PersistentFilesChanged();
  return {};
}

WriteResult WriteFileSpan(const std::filesystem::path& path, size_t fileSize, size_t offset,
                          std::span<const unsigned char> bytes) {
  if (offset > fileSize || bytes.size() > fileSize - offset) return Failure(path, "span past the end", EINVAL);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return Failure(path, "open", errno);
  const char* step = nullptr;
  if (!HasSize(fd, fileSize)) step = "check its size";
  else if (!WriteAllAt(fd, bytes, offset)) step = "write";
  const int error = step ? errno : 0;
  if (::close(fd) != 0 && !step) return Failure(path, "close", errno);
  if (step) return Failure(path, step, error);
  PersistentFilesChanged();
  return {};
}

WriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view text) {
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  return WriteFileAtomic(path, std::span<const unsigned char>(data, text.size()));
}

}  // namespace engine
