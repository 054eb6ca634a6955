// File access for the page, limited to the file scope. Text writes go through
// a temporary file and a rename, so a reader never sees half a file.
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/plugin_args.h"
#include "app/plugins.h"
#include "safety/bounded_read.h"
#include "safety/file_ops.h"

namespace fs = std::filesystem;

namespace tw::app {

using shell::CommandOutcome;
using shell::Json;

namespace {
// Tries one sized read first and falls back to a stream copy. An empty file takes the second way
// and gives an empty string, not an error.
std::optional<std::string> read_all(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "failed to open file at path: " + path + " with error: " + std::strerror(errno);
    return std::nullopt;
  }
  // Read in one piece where the size is known: a stream copy costs a large project's file
  // several milliseconds on every open.
  std::string bytes;
  in.seekg(0, std::ios::end);
  // tellg gives -1 on failure, and some special files report 0, so both go to the fallback.
  if (const auto size = in.tellg(); size > 0) {
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(bytes.data(), size);
    // The count must be tested before peek, because peek is itself a read and resets it. Finding
    // more bytes after the expected size means the file grew, and the result is thrown away.
    if (in.gcount() == size && in.peek() == std::char_traits<char>::eof()) return bytes;
  }
  // A file whose size the system does not give (or that changed while read): read to its end.
  in.clear();
  // Only works after the clear above: a short read or a peek at the end leaves state bits that
  // would make the next read fail.
  in.seekg(0);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Written beside the target, flushed, then renamed over it: a crash leaves the old file or
// the new one, never an empty or half-written file.
bool write_replacing(const std::string& path, const std::string& bytes, std::string& error) {
  // An empty text means success, so error serves as both result and message.
  error = safety::replace_file(path, bytes, safety::Durability::Flushed, ".tmp");
  if (error.empty()) return true;
  error = "failed to write " + path + ": " + error;
  return false;
}

std::string to_base64(const std::string& bytes) {
  // The length from the library includes a closing zero byte: 3 bytes need 4 characters plus 1.
  // The resize below drops it.
  std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(std::strlen(out.c_str()));
  return out;
}

std::optional<std::string> from_base64(const std::string& text) {
  // Decoded data is never longer than its base64 text, so the text's size is room enough; 4
  // characters give at most 3 bytes.
  std::string out(text.size(), '\0');
  size_t len = 0;
  // Spaces and line breaks are skipped. With no end pointer given, leftover characters that are
  // not base64 make the call fail instead of being ignored.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), " \n\r",
                        &len, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return std::nullopt;
  out.resize(len);
  return out;
}

// The part below a millisecond is dropped: 2 s and 345678901 ns give 2345. A failed stat gives 0.
double mtime_ms(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return static_cast<double>(st.st_mtim.tv_sec) * 1000.0 + static_cast<double>(st.st_mtim.tv_nsec / 1000000);
}
}  // namespace

// Paths are read and checked against the scope before the operation is looked at, so each branch
// below can rely on them. It also means an unknown operation without a path is answered as a
// missing argument, not with nullopt.
shell::Plugin fs_plugin(std::shared_ptr<shell::FileScope> scope) {
  shell::Plugin p;
  p.name = "fs";
  p.invoke = [scope](shell::Application&, const std::string& op,
                     const shell::CommandCall& call) -> std::optional<CommandOutcome> {
    const Json& a = call.args;
    const bool two_paths = op == "rename" || op == "copy_file";
    std::string path, to;
    if (two_paths) {
      auto from = text_arg(a, "from");
      auto dest = text_arg(a, "to");
      if (!from) return missing(op.c_str(), "from");
      if (!dest) return missing(op.c_str(), "to");
      path = *from, to = *dest;
      // Source and target must both be in the scope, since one is read or removed and the other is
      // written.
      for (const auto* each : {&path, &to})
        if (auto refusal = scope->check(*each); !refusal.empty()) return CommandOutcome::failure(refusal);
    } else {
      auto given = text_arg(a, "path");
      if (!given) return missing(op.c_str(), "path");
      path = *given;
      if (auto refusal = scope->check(path); !refusal.empty()) return CommandOutcome::failure(refusal);
    }
    // The error code forms of the filesystem calls report through this value, so their failures
    // become answers rather than exceptions.
    std::error_code ec;
    std::string error;
    if ((op == "read_text_file" || op == "read_file") && a.contains("maxBytes")) {
      // An import's read: a regular file only, no link followed, no FIFO opened, bounded.
      if (!a["maxBytes"].is_number_unsigned()) return missing(op.c_str(), "maxBytes");
      auto r = safety::read_regular_file(path, a["maxBytes"].get<std::uint64_t>());
      switch (r.status) {
        case safety::BoundedRead::Status::Ok:
          // Raw bytes may not be valid text in JSON, so read_file answers in base64 and only
          // read_text_file passes the bytes as they are.
          return CommandOutcome::success(op == "read_file" ? to_base64(r.bytes) : r.bytes);
        case safety::BoundedRead::Status::NotRegular:
          return CommandOutcome::failure("not a regular file: " + path);
        case safety::BoundedRead::Status::TooLarge:
          return CommandOutcome::failure("too large: " + std::to_string(r.size));
        case safety::BoundedRead::Status::Failed:
          break;
      }
      return CommandOutcome::failure("failed to open file at path: " + path + " with error: " + r.error);
    }
    if (op == "read_text_file" || op == "read_file") {
      auto bytes = read_all(path, error);
      if (!bytes) return CommandOutcome::failure(error);
      if (op == "read_file") return CommandOutcome::success(to_base64(*bytes));
      return CommandOutcome::success(std::move(*bytes));
    }
    if (op == "write_text_file" || op == "write_file") {
      const char* key = op == "write_file" ? "data" : "contents";
      auto payload = text_arg(a, key);
      if (!payload) return missing(op.c_str(), key);
      std::string bytes = *payload;
      if (op == "write_file") {
        // Decoding comes before the write, so bad base64 leaves the existing file untouched.
        auto decoded = from_base64(*payload);
        if (!decoded) return CommandOutcome::failure("write_file: `data` is not base64");
        bytes = std::move(*decoded);
      }
      if (!write_replacing(path, bytes, error)) return CommandOutcome::failure(error);
      return CommandOutcome::success();
    }
    // An error while looking, such as a folder that may not be searched, reads as false.
    if (op == "exists") return CommandOutcome::success(fs::exists(path, ec));
    if (op == "remove") {
      // remove reports an absent path as false without an error, so that case is turned into one.
      // A recursive removal of an absent path still succeeds, because remove_all counts it as
      // nothing removed.
      if (bool_arg(a, "recursive"))
        fs::remove_all(path, ec);
      else if (!fs::remove(path, ec) && !ec)
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
      if (ec) return CommandOutcome::failure("failed to remove " + path + ": " + ec.message());
      return CommandOutcome::success();
    }
    if (op == "mkdir") {
      // Without recursive the parent folder must already exist.
      if (bool_arg(a, "recursive"))
        fs::create_directories(path, ec);
      else
        fs::create_directory(path, ec);
      if (ec) return CommandOutcome::failure("failed to create " + path + ": " + ec.message());
      return CommandOutcome::success();
    }
    if (op == "read_dir") {
      Json entries = Json::array();
      // A failed step ends the loop with ec set, so the check below turns a listing that broke off
      // into a failure instead of a partial answer.
      for (auto it = fs::directory_iterator(path, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        entries.push_back({{"name", it->path().filename().string()},
                           {"isFile", it->is_regular_file()},
                           {"isDirectory", it->is_directory()},
                           {"isSymlink", it->is_symlink()}});
      }
      if (ec) return CommandOutcome::failure("failed to read " + path + ": " + ec.message());
      return CommandOutcome::success(entries);
    }
    if (op == "rename") {
      // An existing file at the target is replaced. A move to another file system fails, as rename
      // does not copy.
      fs::rename(path, to, ec);
      if (ec) return CommandOutcome::failure("failed to rename " + path + ": " + ec.message());
      return CommandOutcome::success();
    }
    if (op == "copy_file") {
      fs::copy_file(path, to, fs::copy_options::overwrite_existing, ec);
      if (ec) return CommandOutcome::failure("failed to copy " + path + ": " + ec.message());
      return CommandOutcome::success();
    }
    if (op == "stat") {
      auto status = fs::status(path, ec);
      if (ec || !fs::exists(status)) return CommandOutcome::failure("failed to stat " + path + ": no such file");
      const bool file = fs::is_regular_file(status);
      // Anything but a regular file reports size 0, so a folder's size is never asked for.
      return CommandOutcome::success(Json{{"size", file ? fs::file_size(path, ec) : 0},
                                          {"mtimeMs", mtime_ms(path)},
                                          {"isFile", file},
                                          {"isDirectory", fs::is_directory(status)}});
    }
    return std::nullopt;
  };
  return p;
}

}  // namespace tw::app
