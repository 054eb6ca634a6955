#pragma once
// The keyboard-shortcut record: a version and 44 accelerator texts, each
// possibly unbound. Texts are stored exactly as given; only the menu platform
// interprets them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/command.h"

namespace tw::menu {

using shell::Json;

inline constexpr std::uint32_t kShortcutsVersion = 6;
inline constexpr std::size_t kAcceleratorFieldCount = 44;

// Field names after `version`, in declaration order (the key order of every JSON form).
extern const std::array<std::string_view, kAcceleratorFieldCount> kAcceleratorFields;

struct ShortcutsConfig {
  std::uint32_t version = kShortcutsVersion;
  std::array<std::optional<std::string>, kAcceleratorFieldCount> accelerators;

  static ShortcutsConfig defaults();

  // nullptr for a name that is no accelerator field.
  std::optional<std::string>* field(std::string_view name);
  const std::optional<std::string>* field(std::string_view name) const;

  bool operator==(const ShortcutsConfig&) const = default;
};

// A record read from JSON, or the reader's message.
struct ShortcutsRead {
  std::optional<ShortcutsConfig> config;
  std::string error;
};

// Object form (unknown keys ignored, absent fields default) or array form (fields in order).
ShortcutsRead read_shortcuts(const Json& value);
// File text: as above, and a field key given twice or anything after the value fails.
ShortcutsRead read_shortcuts_text(const std::string& text);

// Version 6 or later unchanged; version 5 brought to 6; older ones discarded.
std::optional<ShortcutsConfig> migrate_shortcuts(ShortcutsConfig config);

// Compact object for command results.
Json shortcuts_to_json(const ShortcutsConfig& config);
// The file form: one key per line in field order, two-space indent, no final newline.
std::string shortcuts_file_text(const ShortcutsConfig& config);

}  // namespace tw::menu
