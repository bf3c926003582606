#pragma once
// A stand-in for SQLite's file layer that passes everything to the real one until told
// to fail as a phone's storage can: a full disk, I/O errors, a folder that cannot be
// written. Installed as SQLite's default while it lives.
namespace engine::test {

enum class StorageFault { None, DiskFull, IoError, ReadOnlyFolder };

class FaultyVfs {
 public:
  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  void Fail(StorageFault fault);
};

}  // namespace engine::test
