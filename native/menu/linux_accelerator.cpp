/*
 * Reads stored accelerator texts into modifier flags plus a GDK key name, and turns menu labels
 * into the text shown. translate_accelerator cuts the text at each "+", trims and lower-cases the
 * part, then looks it up among the modifiers and after that among the named keys; gtk_text writes
 * the result back out for GTK. Both lookup tables are built on first use and are constant from
 * then on.
 */
#include "menu/linux_accelerator.h"

#include <map>

namespace tw::menu {

namespace {

// Changes ASCII letters alone, independent of the locale; bytes of multi-byte UTF-8 characters
// pass through unchanged.
std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& ch : out)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return out;
}

// Returns a view into the caller's text, so nothing is copied. A part made of blanks becomes
// empty, which translate_accelerator rejects.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

enum class Mod { Ctrl, Super, Alt, Shift };

const std::map<std::string, Mod>& modifiers() {
  // Keys must be lower-case because the lookup uses a lower-cased name. Synonyms set the same
  // flag, so repeating a modifier has no further effect.
  static const std::map<std::string, Mod> table = {
      {"cmdorctrl", Mod::Ctrl},
      {"commandorcontrol", Mod::Ctrl},
      {"commandorctrl", Mod::Ctrl},
      {"cmdorcontrol", Mod::Ctrl},
      {"cmd", Mod::Ctrl},
      {"command", Mod::Ctrl},
      {"control", Mod::Super},
      {"ctrl", Mod::Super},
      {"alt", Mod::Alt},
      {"option", Mod::Alt},
      {"shift", Mod::Shift},
  };
  return table;
}

// Named keys (lower-case) to GDK key names.
const std::map<std::string, std::string>& named_keys() {
  static const std::map<std::string, std::string> table = [] {
    std::map<std::string, std::string> t = {
        {"up", "Up"},
        {"arrowup", "Up"},
        {"down", "Down"},
        {"arrowdown", "Down"},
        {"left", "Left"},
        {"arrowleft", "Left"},
        {"right", "Right"},
        {"arrowright", "Right"},
        {"comma", "comma"},
        {",", "comma"},
        {"period", "period"},
        {".", "period"},
        {"slash", "slash"},
        {"/", "slash"},
        {"semicolon", "semicolon"},
        {";", "semicolon"},
        {"quote", "apostrophe"},
        {"'", "apostrophe"},
        {"bracketleft", "bracketleft"},
        {"[", "bracketleft"},
        {"bracketright", "bracketright"},
        {"]", "bracketright"},
        {"backslash", "backslash"},
        {"\\", "backslash"},
        {"minus", "minus"},
        {"-", "minus"},
        {"equal", "equal"},
        {"=", "equal"},
        {"backquote", "grave"},
        {"`", "grave"},
        {"space", "space"},
        {"enter", "Return"},
        {"return", "Return"},
        {"tab", "Tab"},
        {"backspace", "BackSpace"},
        {"delete", "Delete"},
        {"del", "Delete"},
        {"insert", "Insert"},
        {"home", "Home"},
        {"end", "End"},
        {"pageup", "Page_Up"},
        {"pagedown", "Page_Down"},
        {"escape", "Escape"},
        {"esc", "Escape"},
    };
    // Both "s" and "keys" give "s". The value stays lower-case even with Shift, which is carried
    // as a separate flag.
    for (char c = 'a'; c <= 'z'; ++c) {
      t[std::string(1, c)] = std::string(1, c);
      t["key" + std::string(1, c)] = std::string(1, c);
    }
    for (char c = '0'; c <= '9'; ++c) {
      t[std::string(1, c)] = std::string(1, c);
      t["digit" + std::string(1, c)] = std::string(1, c);
    }
    for (int n = 1; n <= 24; ++n) t["f" + std::to_string(n)] = "F" + std::to_string(n);
    return t;
  }();
  return table;
}

}  // namespace

// Modifiers come out in this fixed order whatever order the text had: "Shift+CmdOrCtrl+S" gives
// "<Control><Shift>s".
std::string LinuxAccelerator::gtk_text() const {
  std::string out;
  if (ctrl) out += "<Control>";
  if (super) out += "<Super>";
  if (alt) out += "<Alt>";
  if (shift) out += "<Shift>";
  return out + key;
}

std::optional<LinuxAccelerator> translate_accelerator(std::string_view text) {
  LinuxAccelerator acc;
  bool have_key = false;
  std::size_t start = 0;
  // The "<=" allows one more pass when the text ends in "+": for "Alt+" start becomes 4, the size,
  // the part is empty and the text is rejected. Empty text fails the same way on the first pass.
  while (start <= text.size()) {
    const std::size_t plus = text.find('+', start);
    const std::string_view part =
        trim(text.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start));
    // The key has to be the last part, so "S+Alt" and "A+B" both stop here on their second part.
    if (part.empty() || have_key) return std::nullopt;
    const std::string name = lower(part);
    if (auto m = modifiers().find(name); m != modifiers().end()) {
      switch (m->second) {
        case Mod::Ctrl:
          acc.ctrl = true;
          break;
        case Mod::Super:
          acc.super = true;
          break;
        case Mod::Alt:
          acc.alt = true;
          break;
        case Mod::Shift:
          acc.shift = true;
          break;
      }
    } else if (auto k = named_keys().find(name); k != named_keys().end()) {
      acc.key = k->second;
      have_key = true;
    } else {
      return std::nullopt;
    }
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  // Reached without a key when the text holds modifiers alone, such as "Alt+Shift".
  if (!have_key) return std::nullopt;
  return acc;
}

// "Plant && Payoff" becomes "Plant & Payoff" and "&File" becomes "File"; a lone "&" at the very
// end is dropped too.
std::string menu_label_text(std::string_view label) {
  std::string out;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] != '&') {
      out += label[i];
    } else if (i + 1 < label.size() && label[i + 1] == '&') {
      out += '&';
      // Skips the second "&" of the pair so it is not read as the start of another: "&&&&" gives
      // "&&".
      ++i;
    }
  }
  return out;
}

}  // namespace tw::menu
