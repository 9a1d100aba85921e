#pragma once

namespace engine::testing {

// A disk that can run full, for SQLite: while one lives, every database file opened is opened
// through it, and while it is full each write to such a file fails as a full disk makes it
// fail ("database or disk is full"). One at a time; files opened through it outlive it as files
// on a disk with space.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void SetFull(bool full);
};

}  // namespace engine::testing
