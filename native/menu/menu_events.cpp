/*
 * Translates the id of a chosen menu item into an action, and actions into the script or web
 * address that carries them out. menu_action first handles the few ids whose result depends on the
 * planner being active, then searches a table merged from the constant lists. An action with an
 * event name goes to event_script, while one with a site path has its address made by
 * maker_site_url.
 */
#include "menu/menu_events.h"

#include <map>

namespace tw::menu {

namespace {

// Items whose event is "native-" followed by the id, without detail.
constexpr std::string_view kPlainEventIds[] = {
    "file-close",
    "file-import-scriv",
    "file-import",
    "file-import-word",
    "file-save",
    "file-save-as",
    "file-save-collab",
    "file-merge",
    "file-compile-manuscript",
    "file-compile-review",
    "file-export",
    "demo-glass-key",
    "demo-hamlet",
    "demo-oz",
    "demo-holmes",
    "demo-dracula",
    "tmpl-structures",
    "tmpl-scene",
    "tmpl-tropes",
    "tmpl-save",
    "edit-shortcuts",
    "titles-strip",
    "titles-sentence",
    "titles-sentence-names",
    "titles-title",
    "titles-upper",
    "convert-smart-quotes",
    "add-beat-before",
    "add-beat-after",
    "add-beat-to-stack",
    "add-track",
    "add-character",
    "add-location",
    "add-pp",
    "add-sq",
    "add-kn",
    "view-locations",
    "view-sq",
    "view-kn",
    "view-pp",
    "view-timeline",
    "view-wc",
    "view-notes",
    "view-pomodoro",
    "view-starter-beats",
    "view-height-up",
    "view-height-down",
    "view-spread-fan",
    "view-spread-stack",
    "view-arc-band",
    "view-waveform",
    "char-profiles",
    "char-profiles-full",
};

// The views point at string literals, so rows and the table keys taken from them stay valid for
// the whole run.
struct Row {
  std::string_view id;
  std::string_view event;
  std::string_view detail;  // empty: none
};

// Related items share one event and differ in the detail: "autosave-5" and "autosave-30" both send
// "native-autosave-set", with "5" and "30" as text. The detail need not match the id, as
// "theme-dark" sends "obsidian".
constexpr Row kOtherRows[] = {
    {"app-settings", "native-open-settings", ""},
    {"autosave-off", "native-autosave-set", "0"},
    {"autosave-5", "native-autosave-set", "5"},
    {"autosave-10", "native-autosave-set", "10"},
    {"autosave-15", "native-autosave-set", "15"},
    {"autosave-30", "native-autosave-set", "30"},
    {"autosave-60", "native-autosave-set", "60"},
    {"backup-10", "native-backup-set", "10"},
    {"backup-20", "native-backup-set", "20"},
    {"backup-30", "native-backup-set", "30"},
    {"backup-60", "native-backup-set", "60"},
    {"file-restore-backup", "native-restore-backup", ""},
    {"file-story-bible", "native-file-bible", ""},
    {"file-tour", "native-tour", ""},
    {"file-history", "native-history", ""},
    {"file-clear-track", "native-clear-track", ""},
    {"file-clear-all", "native-clear-all", ""},
    {"view-compact", "native-view-cycle-height", ""},
    {"card-full-fanned", "native-view-full-fanned", ""},
    {"card-full-stacked", "native-view-full-stacked", ""},
    {"card-mini-fanned", "native-view-mini-fanned", ""},
    {"card-mini-stacked", "native-view-mini-stacked", ""},
    {"card-compact-fanned", "native-view-compact-fanned", ""},
    {"card-compact-stacked", "native-view-compact-stacked", ""},
    {"view-dashboard", "native-open-dashboard", ""},
    {"view-filter", "native-filter-matrix", ""},
    {"theme-auto", "native-theme-set", "auto"},
    {"theme-light", "native-theme-set", "light"},
    {"theme-dark", "native-theme-set", "obsidian"},
    {"char-cmm-matrix", "native-cmm-matrix", ""},
    {"char-cmm-perceptions", "native-cmm-perceptions", ""},
    {"char-cmm-tree", "native-cmm-tree", ""},
    {"nav-planner", "native-navigate", "/planner"},
    {"nav-atlas", "native-navigate", "/talewright"},
    {"nav-clinic", "native-navigate", "/clinic"},
    {"nav-index", "native-navigate", "/archive"},
    {"nav-favourites", "native-navigate", "/favourites"},
    {"nav-names", "native-navigate", "/names"},
    {"nav-help", "native-navigate", "/help"},
    {"nav-guide", "native-open-guide", ""},
    {"help-whatsnew", "whats-new-open", ""},
    {"help-probe", "native-probe-search", ""},
    {"lang-en-gb", "native-set-language", "en-GB"},
    {"lang-en-us", "native-set-language", "en-US"},
};

// The part after "report-" is what the page receives, so renaming an id here also changes the
// detail sent.
constexpr std::string_view kReportIds[] = {
    "report-health",        "report-experience", "report-chars",      "report-threads",  "report-reader-debt",
    "report-relationships", "report-gravity",    "report-structure",  "report-craft",    "report-sensory",
    "report-chapters",      "report-locations",  "report-chronology", "report-progress", "report-record",
    "report-dossier",       "report-diff",
};

// Dispatch their own event only while the planner page is mounted.
constexpr std::string_view kPlannerGatedIds[] = {"file-new", "file-open", "add-board"};

// Merges the lists into one map. Assignment through operator[] means that an id present in two
// lists would take its action from the later one.
std::map<std::string_view, MenuAction> build_fixed_actions() {
  std::map<std::string_view, MenuAction> t;
  for (auto id : kPlainEventIds) t[id] = {"native-" + std::string(id), std::nullopt, {}};
  // An empty detail turns into nullopt, so the script leaves the detail out instead of sending an
  // empty string.
  for (const auto& r : kOtherRows)
    t[r.id] = {std::string(r.event), r.detail.empty() ? std::nullopt : std::optional<std::string>(r.detail), {}};
  // "report-reader-debt" becomes the event "native-open-reports" with the detail "reader-debt".
  for (auto id : kReportIds)
    t[id] = {"native-open-reports", std::string(id.substr(std::string_view("report-").size())), {}};
  // The empty event name marks these two as web-site items.
  t["help-website"] = {{}, std::nullopt, "/"};
  t["help-videos"] = {{}, std::nullopt, "/videos"};
  return t;
}

// Adds quotes without escaping, so event names and details must not contain a single quote, a
// backslash or a line break.
std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

}  // namespace

std::optional<MenuAction> menu_action(std::string_view id, bool planner_active) {
  // These ids are in none of the table's lists, because their action changes with planner_active.
  // "file-new" gives "native-file-new" on the planner and otherwise "native-navigate" with
  // "/planner"; the original request is not carried along.
  for (auto gated : kPlannerGatedIds)
    if (gated == id) {
      if (planner_active) return MenuAction{"native-" + std::string(id), std::nullopt, {}};
      return MenuAction{"native-navigate", std::string("/planner"), {}};
    }
  // Built once, on the first call that gets past the gated ids; the language makes this
  // initialisation thread-safe. Callers get a copy of the entry.
  static const auto table = build_fixed_actions();
  auto it = table.find(id);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

// Expects an action with an event name. Without a detail the result is, for example,
// window.dispatchEvent(new CustomEvent('native-tour')).
std::string event_script(const MenuAction& action) {
  std::string script = "window.dispatchEvent(new CustomEvent(" + quoted(action.event);
  if (action.detail) script += ",{detail:" + quoted(*action.detail) + "}";
  return script + "))";
}

std::string maker_site_url(std::string_view domain, std::string_view path) {
  if (domain.empty()) return {};
  // A domain that already names a scheme is kept as it is. One trailing slash is cut below because
  // the path brings its own, which avoids a double slash before "videos".
  const std::string origin =
      domain.find("://") == std::string_view::npos ? "https://" + std::string(domain) : std::string(domain);
  return (origin.back() == '/' ? origin.substr(0, origin.size() - 1) : origin) + std::string(path);
}

}  // namespace tw::menu
