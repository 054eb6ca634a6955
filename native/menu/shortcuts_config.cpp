/*
 * Defines the shortcut record and converts it to and from JSON. Text is parsed with a check for
 * repeated fields, then read over a full set of defaults, and an older record can be migrated
 * before use. On the way out, one ordered form serves both the page and the file. Names, defaults
 * and stored accelerators are separate arrays tied together only by position, so their order must
 * agree.
 */
#include "menu/shortcuts_config.h"

#include <limits>
#include <set>

namespace tw::menu {

const std::array<std::string_view, kAcceleratorFieldCount> kAcceleratorFields = {
    "view_locations",  "view_sq",           "view_kn",       "view_pp",         "view_timeline",  "view_wc",
    "view_notes",      "view_pomodoro",     "view_starter",  "view_compact",    "view_height_up", "view_height_down",
    "view_spread_fan", "view_spread_stack", "view_waveform", "view_dashboard",  "add_board",      "add_track",
    "add_char",        "add_location",      "add_pp",        "add_sq",          "add_kn",         "add_beat_before",
    "add_beat_after",  "add_beat_to_stack", "char_profiles", "char_cmm_matrix", "char_cmm_tree",  "nav_planner",
    "nav_atlas",       "nav_clinic",        "nav_index",     "file_export",     "help_probe",     "bw_focus",
    "bw_notes",        "bw_context",        "bw_split",      "bw_typewriter",   "bw_microrev",    "bw_tags",
    "bw_book",         "bw_script",
};

namespace {

// Defaults in field order; nullptr is unbound.
constexpr std::array<const char*, kAcceleratorFieldCount> kDefaults = {
    "CmdOrCtrl+Shift+L",
    nullptr,
    "CmdOrCtrl+Shift+K",
    "CmdOrCtrl+Shift+P",
    "CmdOrCtrl+Shift+T",
    "CmdOrCtrl+Shift+W",
    "CmdOrCtrl+Shift+N",
    "CmdOrCtrl+Shift+R",
    "CmdOrCtrl+Shift+B",
    "CmdOrCtrl+Shift+F",
    "CmdOrCtrl+Alt+Shift+Up",
    "CmdOrCtrl+Alt+Shift+Down",
    "CmdOrCtrl+Alt+Shift+Right",
    "CmdOrCtrl+Alt+Shift+Left",
    "CmdOrCtrl+Shift+E",
    "CmdOrCtrl+D",
    "CmdOrCtrl+Alt+B",
    "CmdOrCtrl+Alt+T",
    "CmdOrCtrl+Alt+C",
    "CmdOrCtrl+Alt+L",
    "CmdOrCtrl+Alt+P",
    "CmdOrCtrl+Alt+I",
    "CmdOrCtrl+Alt+K",
    "CmdOrCtrl+Alt+Left",
    "CmdOrCtrl+Alt+Right",
    "CmdOrCtrl+Alt+S",
    "CmdOrCtrl+Alt+Shift+C",
    "CmdOrCtrl+Alt+Shift+M",
    "CmdOrCtrl+Alt+Shift+T",
    "CmdOrCtrl+1",
    "CmdOrCtrl+2",
    "CmdOrCtrl+3",
    "CmdOrCtrl+4",
    "CmdOrCtrl+E",
    nullptr,
    "CmdOrCtrl+Control+E",
    "CmdOrCtrl+Control+N",
    "CmdOrCtrl+Control+C",
    "CmdOrCtrl+Control+V",
    "CmdOrCtrl+Control+W",
    "CmdOrCtrl+Control+M",
    "CmdOrCtrl+Control+T",
    "CmdOrCtrl+Control+B",
    "CmdOrCtrl+Control+S",
};

// The match is exact, including case. Gives -1 for an unknown name and also for "version", which
// is not an accelerator field.
int field_index(std::string_view name) {
  for (std::size_t i = 0; i < kAcceleratorFields.size(); ++i)
    if (kAcceleratorFields[i] == name) return static_cast<int>(i);
  return -1;
}

std::string describe(const Json& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "boolean `" + v.dump() + "`";
  // Tested before is_number, which is true for integers as well: 3 is described as an integer, 3.5
  // as floating point.
  if (v.is_number_integer()) return "integer `" + v.dump() + "`";
  if (v.is_number()) return "floating point `" + v.dump() + "`";
  if (v.is_string()) return "string " + v.dump();
  if (v.is_array()) return "sequence";
  return "map";
}

// Accepts integers from 0 to 4294967295. The unsigned and signed cases are tested in their own
// types, so -1 is refused rather than wrapping to a large number; 5.0 is refused because it is a
// floating point value.
std::string read_version(const Json& v, std::uint32_t& out) {
  const bool fits = v.is_number_unsigned()  ? v.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()
                    : v.is_number_integer() ? v.get<std::int64_t>() >= 0 &&
                                                  v.get<std::int64_t>() <= std::numeric_limits<std::uint32_t>::max()
                                            : false;
  if (!fits) return "invalid value: " + describe(v) + ", expected u32 for `version`";
  out = static_cast<std::uint32_t>(v.get<std::uint64_t>());
  return {};
}

// Null clears the field, which is different from leaving the key out: then the default stays. A
// string is stored as it is, without testing whether it forms a usable accelerator.
std::string read_accelerator(const Json& v, std::string_view name, std::optional<std::string>& out) {
  if (v.is_null()) {
    out.reset();
    return {};
  }
  if (!v.is_string())
    return "invalid type: " + describe(v) + ", expected a string or null for `" + std::string(name) + "`";
  out = v.get<std::string>();
  return {};
}

}  // namespace

ShortcutsConfig ShortcutsConfig::defaults() {
  ShortcutsConfig c;
  for (std::size_t i = 0; i < kDefaults.size(); ++i)
    if (kDefaults[i]) c.accelerators[i] = kDefaults[i];
  return c;
}

// The pointer leads into this record and is valid only as long as the record is. Unknown names
// give null, which read_shortcuts uses to skip foreign keys.
std::optional<std::string>* ShortcutsConfig::field(std::string_view name) {
  const int i = field_index(name);
  return i < 0 ? nullptr : &accelerators[static_cast<std::size_t>(i)];
}

const std::optional<std::string>* ShortcutsConfig::field(std::string_view name) const {
  const int i = field_index(name);
  return i < 0 ? nullptr : &accelerators[static_cast<std::size_t>(i)];
}

// Accepts an object or an array and lays it over the defaults. For example, an object holding only
// a null add_sq unbinds that field and leaves the other 43 at their defaults. The first bad value
// rejects the whole record, so no half-read one is returned.
ShortcutsRead read_shortcuts(const Json& value) {
  ShortcutsConfig c = ShortcutsConfig::defaults();
  std::string error;
  if (value.is_object()) {
    for (const auto& [key, v] : value.items()) {
      if (key == "version") {
        error = read_version(v, c.version);
      } else if (auto* f = c.field(key)) {
        error = read_accelerator(v, key, *f);
      }
      if (!error.empty()) return {std::nullopt, error};
    }
    return {c, {}};
  }
  if (value.is_array()) {
    // One element for the version plus 44 fields makes 45. A shorter array is allowed, and the
    // fields past its end keep their defaults.
    if (value.size() > kAcceleratorFieldCount + 1)
      return {std::nullopt, "invalid length " + std::to_string(value.size()) + ", expected at most 45 elements"};
    for (std::size_t i = 0; i < value.size(); ++i) {
      // Element 0 is the version, so element 1 fills field 0, view_locations.
      error = i == 0 ? read_version(value[i], c.version)
                     : read_accelerator(value[i], kAcceleratorFields[i - 1], c.accelerators[i - 1]);
      if (!error.empty()) return {std::nullopt, error};
    }
    return {c, {}};
  }
  return {std::nullopt, "invalid type: " + describe(value) + ", expected struct ShortcutsConfig"};
}

ShortcutsRead read_shortcuts_text(const std::string& text) {
  // The parsed value keeps only the last of repeated keys, so repeats are caught while parsing.
  std::set<std::string> seen;
  std::string duplicate;
  auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
    // Depth 1 means a key of the outermost object; keys of nested objects are not counted. Only
    // the first repeat is kept for the message.
    if (event == Json::parse_event_t::key && depth == 1 && duplicate.empty()) {
      const std::string key = parsed.get<std::string>();
      // Repeated unknown keys are let through, since read_shortcuts ignores them anyway.
      const bool is_field = key == "version" || field_index(key) >= 0;
      if (is_field && !seen.insert(key).second) duplicate = key;
    }
    // True keeps the element; returning false would drop it from the parsed value.
    return true;
  };
  Json value;
  try {
    value = Json::parse(text, watch);
  } catch (const Json::parse_error& e) {
    return {std::nullopt, e.what()};
  }
  // Comes after parsing, so a syntax error is reported ahead of a repeat, and a repeat ahead of a
  // wrong value.
  if (!duplicate.empty()) return {std::nullopt, "duplicate field `" + duplicate + "`"};
  return read_shortcuts(value);
}

namespace {
// Folds only A to Z, independent of locale. The spelling must otherwise agree, including the order
// of the modifiers.
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}
}  // namespace

// Three cases: above 5 the record comes back unchanged, below 5 there is no result, and exactly 5
// is upgraded. `config` is a copy, so the caller's record is not altered.
std::optional<ShortcutsConfig> migrate_shortcuts(ShortcutsConfig config) {
  if (config.version > 5) return config;
  if (config.version < 5) return std::nullopt;
  // Version 5 gave Add Story Question Alt+Q; move it to Alt+I unless another field already took Alt+I.
  auto& add_sq = *config.field("add_sq");
  if (add_sq && equals_ignoring_ascii_case(*add_sq, "CmdOrCtrl+Alt+Q")) {
    bool taken = false;
    for (std::size_t i = 0; i < kAcceleratorFieldCount; ++i) {
      const auto& other = config.accelerators[i];
      // add_sq itself is left out of the search. If view_pp holds "cmdorctrl+alt+i", the key
      // counts as taken and add_sq keeps Alt+Q.
      if (kAcceleratorFields[i] != "add_sq" && other && equals_ignoring_ascii_case(*other, "CmdOrCtrl+Alt+I"))
        taken = true;
    }
    if (!taken) add_sq = "CmdOrCtrl+Alt+I";
  }
  // The version is raised even when no key moved, so the record counts as migrated either way.
  config.version = kShortcutsVersion;
  return config;
}

namespace {
// Puts version first and then the fields in kAcceleratorFields order. Unbound fields are written
// as null, not left out, because a missing field would be read back as its default.
nlohmann::ordered_json ordered(const ShortcutsConfig& config) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["version"] = config.version;
  for (std::size_t i = 0; i < kAcceleratorFieldCount; ++i) {
    const auto& v = config.accelerators[i];
    out[std::string(kAcceleratorFields[i])] = v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
  }
  return out;
}
}  // namespace

Json shortcuts_to_json(const ShortcutsConfig& config) {
  // Dumping and parsing again turns the ordered JSON type into the one the commands return.
  return Json::parse(ordered(config).dump());
}

std::string shortcuts_file_text(const ShortcutsConfig& config) {
  // Indented by two spaces, with no newline after the closing brace.
  return ordered(config).dump(2);
}

}  // namespace tw::menu
