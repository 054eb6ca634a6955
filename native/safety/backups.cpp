/*
 * Writes, lists, totals and deletes timestamped project copies, with the file names serving as the
 * only index. A rotation reads the existing copies, decides whether a new one is due, writes it,
 * records its source path in an extended attribute and only then removes the oldest copies of the
 * same tag. Rotation narrows the copies to those of one source path, whereas listing, totals and
 * deletion go by stem alone. One parser serves rotation, listing and deletion; the totals split
 * names themselves because they start without a stem.
 */
#include "safety/backups.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unicode/uchar.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "safety/file_ops.h"
#include "safety/project_path.h"
#include "safety/utf8.h"

namespace tw::safety {

namespace {
constexpr std::string_view kExtension = ".tlwp";
// A written <ms> field has at least this many digits; requiring it keeps the
// copies of "Essay--2" out of the copies of "Essay".
constexpr size_t kMinTimestampDigits = 13;
// The project path a copy was taken from. The name only holds the stem, which
// projects of the same file name in different folders share.
constexpr char kSourceAttribute[] = "user.talewright.source";

// Alphabetic or numeric in the Unicode sense, from ICU's property tables: letters and marks
// with the Alphabetic property, and every number (decimal digits, "Ⅻ", "½", "²").
bool is_alphanumeric(char32_t c) {
  const auto u = static_cast<UChar32>(c);
  if (u_hasBinaryProperty(u, UCHAR_ALPHABETIC)) return true;
  const auto type = u_charType(u);
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool ends_with(std::string_view s, std::string_view suffix) {
  // The size test comes first because the subtraction would wrap around for a shorter string.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Unsigned decimal of at least kMinTimestampDigits digits (an optional "+" first) that fits 64 bits.
std::optional<std::uint64_t> parse_timestamp(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.size() < kMinTimestampDigits) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tests for overflow before multiplying. With value 1844674407370955161, a digit 5 gives
    // exactly UINT64_MAX and passes, while a 6 lowers the bound to 1844674407370955160 and is
    // refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// Makes an empty segment the same as an absent one, both for names being parsed and for tags that
// clean down to nothing.
std::optional<std::string> non_empty(std::string_view s) {
  return s.empty() ? std::nullopt : std::optional<std::string>(std::string(s));
}

std::optional<std::string> recorded_source(const std::string& path) {
  char buf[4096];
  const ssize_t n = ::getxattr(path.c_str(), kSourceAttribute, buf, sizeof buf);
  // Covers a missing attribute, a disk without support and a value longer than the buffer alike:
  // the source then counts as unknown.
  if (n < 0) return std::nullopt;
  return std::string(buf, static_cast<size_t>(n));
}

// Copies written before sources were recorded, or on a disk without extended
// attributes, carry no source and count for every project of their stem.
bool taken_from(const BackupEntry& entry, const std::string& source) {
  const auto recorded = recorded_source(entry.path);
  return !recorded || *recorded == source;
}

// For example "Essay", 1700000000000, "auto" and "v1" give "Essay--1700000000000--auto--v1.tlwp".
// A label without a tag is dropped, since the parser would read it back as the tag.
std::string backup_name(const std::string& stem, std::uint64_t ms, const std::optional<std::string>& tag,
                        const std::optional<std::string>& label) {
  char digits[32];
  // The zero padding must match kMinTimestampDigits: a clock value of 5 becomes "0000000000005",
  // which parse_timestamp still accepts.
  std::snprintf(digits, sizeof digits, "%013llu", static_cast<unsigned long long>(ms));
  std::string name = stem + "--" + digits;
  if (tag) {
    name += "--" + *tag;
    if (label) name += "--" + *label;
  }
  return name + std::string(kExtension);
}

std::string copy_file(const std::string& from, const std::string& to) {
  std::error_code ec;
  // Overwriting lets a second copy with the same millisecond, tag and label replace the first
  // instead of failing.
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  return ec ? os_error_text(ec.value()) : std::string();
}
}  // namespace

std::uint64_t wall_clock_ms() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
  // A clock set before 1970 gives a negative count, which would become a huge number when cast to
  // unsigned.
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

// Replaces, trims, collapses and then cuts, in that order. For example "v1/final (2)" becomes
// "v1-final -2-", and " a -- b " becomes "a - b".
std::string safe_segment(std::string_view text) {
  std::vector<char32_t> out;
  for (char32_t c : utf8_code_points(text)) {
    const bool kept = is_alphanumeric(c) || c == ' ' || c == '.' || c == '_';
    out.push_back(kept ? c : U'-');
  }
  // By now a tab or other special white space is already "-", so only plain spaces are trimmed
  // here: a leading tab leaves a leading "-".
  size_t begin = 0, end = out.size();
  while (begin < end && is_white_space(out[begin])) ++begin;
  while (end > begin && is_white_space(out[end - 1])) --end;
  std::vector<char32_t> collapsed;
  for (size_t i = begin; i < end; ++i) {
    if (out[i] == U'-' && !collapsed.empty() && collapsed.back() == U'-') continue;
    collapsed.push_back(out[i]);
  }
  // Counts code points, not bytes, so the cut cannot split a UTF-8 sequence.
  if (collapsed.size() > 40) collapsed.resize(40);
  return utf8_encode(collapsed);
}

std::vector<BackupEntry> read_backups(const std::string& dir, const std::string& stem) {
  std::vector<BackupEntry> entries;
  const auto names = list_dir(dir);
  if (!names) return entries;
  const std::string prefix = stem + "--";
  for (const auto& name : *names) {
    // The length test ensures that prefix and extension do not overlap, so the length of the
    // middle below cannot wrap around.
    if (!is_valid_utf8(name) || name.size() < prefix.size() + kExtension.size()) continue;
    if (name.compare(0, prefix.size(), prefix) != 0 || !ends_with(name, kExtension)) continue;
    const std::string_view middle =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kExtension.size());
    // For "Essay--1700000000000--auto--v1.tlwp" the middle is "1700000000000--auto--v1": the
    // digits end at 13, the rest is "auto--v1", and it splits into tag and label. Without a
    // separator, the whole middle must be the timestamp.
    const auto first = middle.find("--");
    const auto ts = parse_timestamp(middle.substr(0, first));
    if (!ts) continue;
    BackupEntry entry;
    entry.ts_ms = *ts;
    if (first != std::string_view::npos) {
      const std::string_view rest = middle.substr(first + 2);
      const auto second = rest.find("--");
      entry.tag = non_empty(rest.substr(0, second));
      // The label takes everything after the second separator, including further "--".
      if (second != std::string_view::npos) entry.label = non_empty(rest.substr(second + 2));
    }
    entry.path = dir + "/" + name;
    entry.bytes = file_size_or_zero(entry.path);
    entries.push_back(std::move(entry));
  }
  // Rotation depends on this order, both to find the newest copy and to remove the oldest first.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const BackupEntry& a, const BackupEntry& b) { return a.ts_ms > b.ts_ms; });
  return entries;
}

// The caller passes the time in, so the gap check and the new name use the same moment. The folder
// is created only once the source has been accepted and there is something to write.
Result<bool> rotate_backup(const std::string& data_dir, const RotateRequest& request, std::uint64_t now_ms) {
  using R = Result<bool>;
  auto dir = backups_dir(data_dir);
  if (!dir.ok()) return R::failure(dir.error);
  if (auto checked = require_tlwp(request.source); !checked.ok()) return R::failure(checked.error);
  struct stat st {};
  if (!request.content && ::stat(request.source.c_str(), &st) != 0) return R::success(false);  // nothing to copy
  if (auto error = ensure_dir(dir.value); !error.empty()) return R::failure(error);

  const std::string stem = project_stem(request.source);
  // A tag of nothing but spaces becomes no tag, so the copy is then subject to the minimum gap.
  const auto tag = request.tag ? non_empty(safe_segment(*request.tag)) : std::nullopt;
  const auto label = request.label ? non_empty(safe_segment(*request.label)) : std::nullopt;

  std::vector<BackupEntry> own;  // newest first
  for (auto& entry : read_backups(dir.value, stem))
    if (taken_from(entry, request.source)) own.push_back(std::move(entry));

  if (!tag && request.min_gap_ms) {
    // A copy stamped in the future (the clock went back) must not hold off every later copy.
    auto newest = std::find_if(own.begin(), own.end(), [&](const BackupEntry& e) { return e.ts_ms <= now_ms; });
    // Copies of any tag count as the newest here, though a tagged request skips the check. With a
    // gap of 60000, a copy 50000 ms old blocks a new one and a copy exactly 60000 ms old does not.
    // The search above rules out later stamps, so the subtraction cannot wrap.
    if (newest != own.end() && now_ms - newest->ts_ms < *request.min_gap_ms) return R::success(false);
  }

  const std::string path = dir.value + "/" + backup_name(stem, now_ms, tag, label);
  const std::string error = request.content ? write_file(path, *request.content) : copy_file(request.source, path);
  // Returning before the pruning means a failed write does not cost an older copy.
  if (!error.empty()) return R::failure(error);
  ::setxattr(path.c_str(), kSourceAttribute, request.source.data(), request.source.size(), 0);

  // Each tag has its own quota, and untagged copies form one group; labels play no part. The path
  // test leaves out a copy just overwritten under the same name, which would otherwise be open to
  // removal.
  std::vector<const BackupEntry*> same_kind;
  for (const auto& entry : own)
    if (entry.tag == tag && entry.path != path) same_kind.push_back(&entry);
  // The quota includes the new copy, so 0 is raised to 1. With keep 3 and three older copies, one
  // is unlinked, leaving two plus the new one.
  const size_t keep = request.keep == 0 ? 1 : request.keep;
  while (!same_kind.empty() && same_kind.size() >= keep) {
    ::unlink(same_kind.back()->path.c_str());
    // Dropped from the list even if the unlink failed, so the loop always ends.
    same_kind.pop_back();
  }
  return R::success(true);
}

// Takes in copies from every project of this stem, and gives an empty list when the folder cannot
// be resolved.
std::vector<BackupEntry> list_backups(const std::string& data_dir, const std::string& stem) {
  auto dir = backups_dir(data_dir);
  if (!dir.ok()) return {};
  return read_backups(dir.value, stem);
}

std::vector<ProjectBackups> backups_summary(const std::string& data_dir) {
  auto dir = backups_dir(data_dir);
  if (!dir.ok()) return {};
  const auto names = list_dir(dir.value);
  if (!names) return {};
  std::map<std::string, ProjectBackups> by_stem;
  for (const auto& name : *names) {
    if (!is_valid_utf8(name) || name.size() < kExtension.size() || !ends_with(name, kExtension)) continue;
    const std::string_view base = std::string_view(name).substr(0, name.size() - kExtension.size());
    // The first "--" followed by exactly 13 digits ends the stem: "Essay--2--1700000000000" gives
    // "Essay--2". Stepping by one finds overlapping separators, so "Essay---1700000000000" gives
    // "Essay-".
    for (size_t at = base.find("--"); at != std::string_view::npos; at = base.find("--", at + 1)) {
      size_t end = at + 2;
      while (end < base.size() && base[end] >= '0' && base[end] <= '9') ++end;
      if (end - (at + 2) != kMinTimestampDigits) continue;
      const std::string stem(base.substr(0, at));
      auto& group = by_stem[stem];
      group.stem = stem;
      group.count += 1;
      group.bytes += file_size_or_zero(dir.value + "/" + name);
      // The dereference relies on the digit count checked above: 13 decimal digits meet the
      // parser's minimum and fit 64 bits.
      group.newest_ts_ms = std::max(group.newest_ts_ms, *parse_timestamp(base.substr(at + 2, kMinTimestampDigits)));
      break;
    }
  }
  std::vector<ProjectBackups> out;
  for (auto& [stem, group] : by_stem) out.push_back(std::move(group));
  // The map yields stems in byte order, and the stable sort keeps that order among projects with
  // equal newest stamps.
  std::stable_sort(out.begin(), out.end(),
                   [](const ProjectBackups& a, const ProjectBackups& b) { return a.newest_ts_ms > b.newest_ts_ms; });
  return out;
}

// Removes the copies of every project sharing the stem, whatever source they record. A copy that
// cannot be unlinked is left out of the count and does not make the call fail.
Result<std::uint32_t> delete_project_backups(const std::string& data_dir, const std::string& stem) {
  auto dir = backups_dir(data_dir);
  if (!dir.ok()) return Result<std::uint32_t>::failure(dir.error);
  std::uint32_t deleted = 0;
  for (const auto& entry : read_backups(dir.value, stem))
    if (::unlink(entry.path.c_str()) == 0) ++deleted;
  return Result<std::uint32_t>::success(deleted);
}

nlohmann::json to_json(const BackupEntry& entry) {
  // The folder part of the path has not been checked as UTF-8, and nlohmann's dump throws on
  // invalid text by default. Tag and label come from names that read_backups has already checked.
  return {{"path", utf8_lossy(entry.path)},
          {"ts_ms", entry.ts_ms},
          {"tag", entry.tag ? nlohmann::json(*entry.tag) : nlohmann::json(nullptr)},
          {"label", entry.label ? nlohmann::json(*entry.label) : nlohmann::json(nullptr)},
          {"bytes", entry.bytes}};
}

nlohmann::json to_json(const ProjectBackups& project) {
  return {{"stem", project.stem},
          {"count", project.count},
          {"bytes", project.bytes},
          {"newest_ts_ms", project.newest_ts_ms}};
}

}  // namespace tw::safety
