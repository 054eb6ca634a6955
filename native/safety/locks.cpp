/*
 * Tells running copies apart by a small JSON record, kept in a lock file whose name comes from the
 * project path. Acquire, refresh and release first pass through checked_lock_file, so the path
 * guard and the naming are the same for the three. Acquire and refresh then read the present
 * holder and write their own record only when is_live finds no other live process there. A holder
 * must refresh within kLockStaleSeconds, or another copy may take the project. Clear and the
 * sweeps work on the whole folder instead of one path.
 */
#include "safety/locks.h"

#include <signal.h>
#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <nlohmann/json.hpp>

#include "safety/file_ops.h"
#include "safety/project_path.h"
#include "safety/sodium_ready.h"
#include "safety/text_codecs.h"
#include "safety/utf8.h"

namespace tw::safety {

namespace {
// Without a clock reading every lock counts as fresh, and the process check alone decides. A
// refresh time ahead of the clock gives age 0, since the unsigned subtraction would otherwise wrap
// to a huge age. Refreshed at 1000, a lock is fresh at 1119 (age 119) and stale at 1120 (age 120).
bool is_fresh(const LockHolder& holder, const LockProbe& probe) {
  if (!probe.now_s) return true;
  const std::uint64_t now = *probe.now_s;
  const std::uint64_t age = now > holder.refreshed_at ? now - holder.refreshed_at : 0;
  return age < kLockStaleSeconds;
}

// Our own pid does not count, so a process can acquire or refresh a lock it already holds. Pid 0
// is what read_holder gives for a record without a usable pid.
bool is_live(const LockHolder& holder, const LockProbe& probe) {
  return holder.pid != 0 && holder.pid != probe.self_pid && is_fresh(holder, probe) && probe.alive(holder.pid);
}

// A missing, non-integer or negative field becomes 0, so a damaged record reads as held by nobody
// and does not throw. The unsigned case is taken first because a value above the signed 64-bit
// range would turn negative in the second read.
std::uint64_t non_negative(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return 0;
  if (it->is_number_unsigned()) return it->get<std::uint64_t>();
  const auto v = it->get<std::int64_t>();
  return v < 0 ? 0 : static_cast<std::uint64_t>(v);
}

// The temporary files of write_lock end in ".tmp", so clear and sweep pass over a lock that is
// just being written.
bool is_lock_name(const std::string& name) {
  const auto ext = extension_of(name);
  return ext && *ext == "json";
}

// Written through a temporary file and a rename, so a reader (another copy's
// start-up sweep) never sees a half-written lock and takes it for a dead one.
std::string write_lock(const std::string& lock_file, const std::string& project, const LockProbe& probe) {
  // dump() throws on text that is not valid UTF-8, and a path may hold any bytes, hence the lossy
  // conversion. read_holder does not use the project text.
  const nlohmann::json record = {
      {"pid", probe.self_pid}, {"project", utf8_lossy(project)}, {"refreshedAt", probe.now_s.value_or(0)}};
  return replace_file(lock_file, record.dump(), Durability::Plain, ".tmp");
}

// The extension is checked before lock_file_for runs, so a refused path does not even create the
// Locks folder.
Result<std::string> checked_lock_file(const std::string& data_dir, const std::string& path) {
  auto checked = require_tlwp(path);
  if (!checked.ok()) return checked;
  return lock_file_for(data_dir, path);
}
}  // namespace

// The time is read once, here, so a probe ages: build a new one for each operation.
LockProbe LockProbe::system() {
  LockProbe probe;
  probe.self_pid = static_cast<std::uint32_t>(::getpid());
  const auto secs =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  if (secs >= 0) probe.now_s = static_cast<std::uint64_t>(secs);
  probe.alive = pid_alive;
  return probe;
}

bool pid_alive(std::uint32_t pid) {
  // 0 and values above the pid range would address process groups, not a process.
  if (pid == 0 || pid > static_cast<std::uint32_t>(INT_MAX)) return false;
  // Signal 0 delivers nothing and only tests whether the process can be signalled. EPERM means
  // that it exists but belongs to another user, so it counts as alive.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The path text is hashed as given, without resolving links or relative parts, so copies meet at
// the same lock only when they pass the same spelling.
Result<std::string> lock_file_for(const std::string& data_dir, const std::string& project_path) {
  auto dir = locks_dir(data_dir);
  if (!dir.ok()) return dir;
  ensure_sodium();
  const std::string text = utf8_lossy(project_path);
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  const std::string name = encode_hex(std::string_view(reinterpret_cast<const char*>(digest), 16));
  return Result<std::string>::success(dir.value + "/" + name + ".json");
}

// Gives nullopt for a file that cannot be read or is not JSON. JSON of another kind, such as a
// list, gives a holder with pid 0, which is_live treats as nobody.
std::optional<LockHolder> read_holder(const std::string& lock_file) {
  const auto text = read_file(lock_file);
  if (!text) return std::nullopt;
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  LockHolder holder;
  if (json.is_object()) {
    holder.pid = static_cast<std::uint32_t>(non_negative(json, "pid") & 0xFFFFFFFFu);
    holder.refreshed_at = non_negative(json, "refreshedAt");
  }
  return holder;
}

// A project held by another copy is a successful answer with held_by_other set; failure means a
// refused path, a folder problem or a failed write. A stale, dead or unreadable lock is simply
// overwritten.
Result<LockStatus> project_lock_acquire(const std::string& data_dir, const std::string& path, const LockProbe& probe) {
  using R = Result<LockStatus>;
  auto file = checked_lock_file(data_dir, path);
  if (!file.ok()) return R::failure(file.error);
  if (auto holder = read_holder(file.value); holder && is_live(*holder, probe)) return R::success({true, holder->pid});
  if (auto error = write_lock(file.value, path, probe); !error.empty()) return R::failure(error);
  return R::success({false, probe.self_pid});
}

// Also writes the lock when it is missing or stale, so a holder gets its lock back after
// project_locks_clear.
std::string project_lock_refresh(const std::string& data_dir, const std::string& path, const LockProbe& probe) {
  auto file = checked_lock_file(data_dir, path);
  if (!file.ok()) return file.error;
  // A live lock of another copy is never touched, and the caller learns it does not hold the project.
  if (auto holder = read_holder(file.value); holder && is_live(*holder, probe))
    return "the project is locked by another running copy (pid " + std::to_string(holder->pid) + ")";
  return write_lock(file.value, path, probe);
}

std::string project_lock_release(const std::string& data_dir, const std::string& path, const LockProbe& probe) {
  auto file = checked_lock_file(data_dir, path);
  if (!file.ok()) return file.error;
  // Another copy may have taken the lock over since, so only a record with our pid is removed. A
  // missing or foreign lock still ends in success.
  if (auto holder = read_holder(file.value); holder && holder->pid == probe.self_pid) ::unlink(file.value.c_str());
  return {};
}

// Asks nothing about the holders: locks of live processes go too, this one's included. A folder
// that cannot be listed counts as 0 deleted.
Result<std::uint32_t> project_locks_clear(const std::string& data_dir) {
  auto dir = locks_dir(data_dir);
  if (!dir.ok()) return Result<std::uint32_t>::failure(dir.error);
  std::uint32_t deleted = 0;
  if (const auto names = list_dir(dir.value)) {
    for (const auto& name : *names)
      if (is_lock_name(name) && ::unlink((dir.value + "/" + name).c_str()) == 0) ++deleted;
  }
  return Result<std::uint32_t>::success(deleted);
}

int sweep_dead_locks(const std::string& data_dir, const LockProbe& probe) {
  try {
    auto dir = locks_dir(data_dir);
    if (!dir.ok()) return 0;
    const auto names = list_dir(dir.value);
    if (!names) return 0;
    int removed = 0;
    for (const auto& name : *names) {
      if (!is_lock_name(name)) continue;
      const std::string file = dir.value + "/" + name;
      const auto holder = read_holder(file);
      // is_live would not do here, as it leaves out our own pid and the sweep would then delete
      // our own fresh lock.
      const bool keep = holder && is_fresh(*holder, probe) && probe.alive(holder->pid);
      if (!keep && ::unlink(file.c_str()) == 0) ++removed;
    }
    return removed;
  } catch (...) {
    return 0;  // start-up goes on whatever happens here
  }
}

// This second handler covers LockProbe::system(), which runs before the inner function's own try
// block is entered.
int sweep_dead_locks(const std::string& data_dir) {
  try {
    return sweep_dead_locks(data_dir, LockProbe::system());
  } catch (...) {
    return 0;
  }
}

}  // namespace tw::safety
