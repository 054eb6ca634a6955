#pragma once
// How stored accelerator texts and menu labels read on Linux. Stored texts keep
// the macOS meaning: CmdOrCtrl/Cmd/Command is the primary key (Ctrl here),
// Control/Ctrl is the separate Control key (Super here), Alt/Option is Alt.
#include <optional>
#include <string>
#include <string_view>

namespace tw::menu {

struct LinuxAccelerator {
  bool ctrl = false;
  bool super = false;
  bool alt = false;
  bool shift = false;
  std::string key;  // GDK key name: "s", "1", "Up", "comma", "F5"

  // The form gtk_accelerator_parse reads, e.g. "<Control><Shift>s".
  std::string gtk_text() const;
  bool operator==(const LinuxAccelerator&) const = default;
};

// nullopt when the text cannot be read: unknown modifier or key, no key, an
// empty part, or a modifier after the key. Names are matched ignoring case.
std::optional<LinuxAccelerator> translate_accelerator(std::string_view text);

// A label as shown: "&&" is a literal "&", a single "&" (a mnemonic mark elsewhere) is dropped.
std::string menu_label_text(std::string_view label);

}  // namespace tw::menu
