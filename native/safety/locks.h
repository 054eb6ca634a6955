#pragma once
// Advisory lock files, one per project path, that tell running copies of the
// program which of them has a project open. A lock counts only while it is
// fresh (refreshed less than 120 s ago) and its process is alive.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "safety/result.h"

namespace tw::safety {

inline constexpr std::uint64_t kLockStaleSeconds = 120;

// Who is asking and when; tests pass their own.
struct LockProbe {
  std::uint32_t self_pid = 0;
  std::optional<std::uint64_t> now_s;  // nullopt: the clock reads before the epoch
  std::function<bool(std::uint32_t)> alive;

  static LockProbe system();
};

struct LockHolder {
  std::uint32_t pid = 0;
  std::uint64_t refreshed_at = 0;
};

struct LockStatus {
  bool held_by_other = false;
  std::uint32_t holder_pid = 0;
};

bool pid_alive(std::uint32_t pid);

// Locks/<first 32 hex digits of SHA-256 of the path text>.json, creating Locks.
Result<std::string> lock_file_for(const std::string& data_dir, const std::string& project_path);
std::optional<LockHolder> read_holder(const std::string& lock_file);

Result<LockStatus> project_lock_acquire(const std::string& data_dir, const std::string& path, const LockProbe& probe);
std::string project_lock_refresh(const std::string& data_dir, const std::string& path, const LockProbe& probe);
std::string project_lock_release(const std::string& data_dir, const std::string& path, const LockProbe& probe);
Result<std::uint32_t> project_locks_clear(const std::string& data_dir);

// Removes lock files that cannot be read, are stale or name a dead process.
// Returns how many were removed; never throws.
int sweep_dead_locks(const std::string& data_dir, const LockProbe& probe);
int sweep_dead_locks(const std::string& data_dir);

}  // namespace tw::safety
