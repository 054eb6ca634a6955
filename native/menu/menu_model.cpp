/*
 * Describes the whole menu bar as a tree of MenuItemSpec values, built afresh from a shortcut
 * configuration. The id is what ties everything together: the tables here use it to decide
 * accelerators and the initial enabled state, and menu_action uses the same id to find what a
 * chosen item does. TreeBuilder applies the tables to normal items, while small helpers make check
 * items, system items, separators and submenus. Building changes no shared state, so a changed
 * configuration shows up in the specs after another call to build_menu_specs.
 */
#include "menu/menu_model.h"

#include <algorithm>

namespace tw::menu {

using shell::MenuItemKind;
using shell::MenuItemSpec;
using shell::PredefinedItem;

// Joins a configuration field to the menu item it sets the shortcut for. The pairs are spelled out
// because the names do not always correspond: "view_starter" belongs to "view-starter-beats" and
// "add_char" to "add-character". Each field must be one that ShortcutsConfig::field knows, since
// its result is dereferenced unchecked. The array size has to follow the number of rows; a size
// set too large would leave blank rows at the end.
const std::array<ShortcutBinding, 35> kShortcutBindings = {{
    {"view_locations", "view-locations"},
    {"view_sq", "view-sq"},
    {"view_kn", "view-kn"},
    {"view_pp", "view-pp"},
    {"view_timeline", "view-timeline"},
    {"view_wc", "view-wc"},
    {"view_notes", "view-notes"},
    {"view_pomodoro", "view-pomodoro"},
    {"view_starter", "view-starter-beats"},
    {"view_compact", "view-compact"},
    {"view_height_up", "view-height-up"},
    {"view_height_down", "view-height-down"},
    {"view_spread_fan", "view-spread-fan"},
    {"view_spread_stack", "view-spread-stack"},
    {"view_waveform", "view-waveform"},
    {"view_dashboard", "view-dashboard"},
    {"add_board", "add-board"},
    {"add_track", "add-track"},
    {"add_char", "add-character"},
    {"add_location", "add-location"},
    {"add_pp", "add-pp"},
    {"add_sq", "add-sq"},
    {"add_kn", "add-kn"},
    {"add_beat_before", "add-beat-before"},
    {"add_beat_after", "add-beat-after"},
    {"add_beat_to_stack", "add-beat-to-stack"},
    {"char_profiles", "char-profiles"},
    {"char_cmm_matrix", "char-cmm-matrix"},
    {"char_cmm_tree", "char-cmm-tree"},
    {"nav_planner", "nav-planner"},
    {"nav_atlas", "nav-atlas"},
    {"nav_clinic", "nav-clinic"},
    {"nav_index", "nav-index"},
    {"file_export", "file-export"},
    {"help_probe", "help-probe"},
}};

// These shortcuts do not come from the configuration. The texts use the stored form, where
// CmdOrCtrl is the primary key, so on Linux "CmdOrCtrl+Shift+S" is read as Ctrl, Shift and "s".
const std::array<FixedAccelerator, 5> kFixedAccelerators = {{
    {"app-settings", "CmdOrCtrl+Comma"},
    {"file-new", "CmdOrCtrl+N"},
    {"file-open", "CmdOrCtrl+O"},
    {"file-save", "CmdOrCtrl+S"},
    {"file-save-as", "CmdOrCtrl+Shift+S"},
}};

// Normal items listed here start out disabled. "file-new", "file-open" and "add-board" are left
// out on purpose of their action: menu_action turns them into navigation to the planner when it is
// not active, so they must stay selectable. Check items are not listed either, as check() does not
// consult this table. An id missing from the list gives an item that is enabled from the start.
const std::array<std::string_view, 80> kPlannerOnlyIds = {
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
    "file-story-bible",
    "demo-glass-key",
    "demo-hamlet",
    "demo-oz",
    "demo-holmes",
    "demo-dracula",
    "tmpl-structures",
    "tmpl-scene",
    "tmpl-tropes",
    "tmpl-save",
    "file-tour",
    "file-restore-backup",
    "file-history",
    "file-clear-track",
    "file-clear-all",
    "add-track",
    "add-character",
    "add-location",
    "add-pp",
    "add-sq",
    "add-kn",
    "add-beat-before",
    "add-beat-after",
    "add-beat-to-stack",
    "view-locations",
    "view-sq",
    "view-kn",
    "view-pp",
    "view-timeline",
    "view-wc",
    "view-notes",
    "view-pomodoro",
    "view-starter-beats",
    "view-compact",
    "view-waveform",
    "view-dashboard",
    "view-height-up",
    "view-height-down",
    "view-spread-fan",
    "view-spread-stack",
    "char-profiles",
    "char-profiles-full",
    "char-cmm-matrix",
    "char-cmm-perceptions",
    "char-cmm-tree",
    "titles-strip",
    "titles-sentence",
    "titles-sentence-names",
    "titles-title",
    "titles-upper",
    "convert-smart-quotes",
    "report-health",
    "report-experience",
    "report-chars",
    "report-threads",
    "report-reader-debt",
    "report-relationships",
    "report-gravity",
    "report-structure",
    "report-craft",
    "report-sensory",
    "report-chapters",
    "report-locations",
    "report-chronology",
    "report-progress",
    "report-record",
    "report-dossier",
    "report-diff",
    "help-probe",
};

// Three card sizes, each fanned or stacked, make six choices. The ids must equal those passed to
// check() in the Card View submenu, because marks are set by comparing ids.
const std::array<std::string_view, 6> kCardViewIds = {"card-full-fanned",    "card-full-stacked",
                                                      "card-mini-fanned",    "card-mini-stacked",
                                                      "card-compact-fanned", "card-compact-stacked"};
// A single on/off item and not one choice among several, so its mark follows a boolean rather than
// an active id.
const std::array<std::string_view, 1> kChapterViewIds = {"view-arc-band"};
// The number is the interval in minutes, so "autosave-60" is the item labelled "1 hour".
// menu_action sends "0" for "autosave-off".
const std::array<std::string_view, 6> kAutosaveIds = {"autosave-off", "autosave-5",  "autosave-10",
                                                      "autosave-15",  "autosave-30", "autosave-60"};
// The ids follow the labels, not the value sent to the page: choosing "theme-dark" sends
// "obsidian".
const std::array<std::string_view, 3> kThemeIds = {"theme-auto", "theme-light", "theme-dark"};
// Intervals in minutes again, but with no "off" entry, unlike autosave.
const std::array<std::string_view, 4> kBackupIds = {"backup-10", "backup-20", "backup-30", "backup-60"};

// Exact, case-sensitive comparison along the list. An unknown id gives false, which item() turns
// into an enabled item.
bool is_planner_only(std::string_view id) {
  return std::find(kPlannerOnlyIds.begin(), kPlannerOnlyIds.end(), id) != kPlannerOnlyIds.end();
}

namespace {

// Every normal item takes its enabled flag and accelerator from the tables above.
class TreeBuilder {
 public:
  // Keeps a reference and not a copy, so the configuration must outlive the builder.
  // build_menu_specs meets this by using the builder as a local variable.
  explicit TreeBuilder(const ShortcutsConfig& config) : config_(config) {}

  // Makes a normal item whose state depends on the id alone: "file-save" comes out disabled with
  // "CmdOrCtrl+S", "nav-help" enabled with no accelerator. The label has no influence, so it can
  // be reworded freely.
  MenuItemSpec item(std::string id, std::string label) const {
    MenuItemSpec s;
    s.kind = MenuItemKind::Normal;
    s.enabled = !is_planner_only(id);
    s.accelerator = accelerator_for(id);
    // The id is moved last because both lookups above still read it; moving it earlier would make
    // them search for a moved-from string.
    s.id = std::move(id);
    s.label = std::move(label);
    return s;
  }

 private:
  // Looks in the fixed list first, then in the configurable bindings, so a fixed shortcut would
  // win if an id were in both. "view-sq" is not fixed and takes the text of field "view_sq"; an id
  // in neither list has no accelerator.
  std::optional<std::string> accelerator_for(std::string_view id) const {
    for (const auto& f : kFixedAccelerators)
      if (f.item_id == id) return std::string(f.accelerator);
    // The text is copied out of the configuration as stored, without being parsed or checked here.
    for (const auto& b : kShortcutBindings)
      if (b.item_id == id) return *config_.field(b.field);
    return std::nullopt;
  }

  const ShortcutsConfig& config_;
};

// Goes past TreeBuilder, so a check item gets no accelerator and keeps the default enabled flag
// even if its id were planner-only. `checked` is just the mark at build time; the menu-state
// commands change it later.
MenuItemSpec check(std::string id, std::string label, bool checked = false) {
  MenuItemSpec s;
  s.kind = MenuItemKind::Check;
  s.id = std::move(id);
  s.label = std::move(label);
  s.checked = checked;
  return s;
}

// System items carry no id, so the tables here and menu_action do not apply to them. About, Hide
// and Quit pass a label with the program's name; the other uses leave it empty.
MenuItemSpec sys(PredefinedItem which, std::string label = {}) {
  MenuItemSpec s;
  s.kind = MenuItemKind::Predefined;
  s.predefined = which;
  s.label = std::move(label);
  return s;
}

MenuItemSpec sep() {
  MenuItemSpec s;
  s.kind = MenuItemKind::Separator;
  return s;
}

// Takes the children by value and moves them in, so nested submenus are built from the inside out.
// A submenu has a label but no id.
MenuItemSpec sub(std::string label, std::vector<MenuItemSpec> children) {
  MenuItemSpec s;
  s.kind = MenuItemKind::Submenu;
  s.label = std::move(label);
  s.children = std::move(children);
  return s;
}

}  // namespace

// Returns the top-level submenus in bar order. A new normal item needs an entry here, an action in
// the menu_action lists, and a place in kPlannerOnlyIds if it should start disabled; without an
// action, choosing it yields nullopt.
std::vector<MenuItemSpec> build_menu_specs(const ShortcutsConfig& config) {
  const TreeBuilder t(config);
  // Shortens t.item to item for the lists below. It captures the builder by reference, which holds
  // because it is used within this function alone.
  auto item = [&t](std::string id, std::string label) { return t.item(std::move(id), std::move(label)); };

  // Services, Hide Others and Show All exist only on macOS and are left out.
  MenuItemSpec app = sub("Talewright", {
                                           sys(PredefinedItem::About, "About Talewright"),
                                           sep(),
                                           item("app-settings", "Settings…"),
                                           sep(),
                                           sys(PredefinedItem::Hide, "Hide Talewright"),
                                           sep(),
                                           sys(PredefinedItem::Quit, "Quit Talewright"),
                                       });

  // New Project and Open are the normal items here that start enabled; the rest wait for the
  // planner. Autosave starts marked at 10 minutes and Auto Backup at 20, one mark per group.
  // "file-restore-backup" sits among the backup intervals but is a normal item, so it takes no
  // part in their marking.
  MenuItemSpec file =
      sub("File",
          {
              item("file-new", "New Project"),
              item("file-close", "Close Project"),
              sep(),
              item("file-open", "Open…"),
              item("file-import-scriv", "Import Scrivener Project…"),
              item("file-import", "Import MultiMarkdown / OPML…"),
              item("file-import-word", "Import Revisions from Word…"),
              item("file-merge", "Import Changes from Collaborator…"),
              sep(),
              item("file-save", "Save"),
              item("file-save-as", "Save As…"),
              item("file-save-collab", "Save for Collaboration…"),
              sep(),
              item("file-compile-manuscript", "Compile Manuscript…"),
              item("file-compile-review", "Compile for Review…"),
              item("file-export", "Export…"),
              item("file-story-bible", "Story Bible…"),
              sep(),
              item("file-tour", "Take a Tour"),
              sep(),
              sub("Templates",
                  {item("tmpl-structures", "Story Structures"), item("tmpl-scene", "Stack Templates"),
                   item("tmpl-tropes", "Arc Tropes"), sep(), item("tmpl-save", "Save Current Project as Template")}),
              sub("Story Examples", {item("demo-glass-key", "The Glass Key (Novel)"),
                                     item("demo-hamlet", "Hamlet (Play)"), item("demo-oz", "The Wizard of Oz (Novel)"),
                                     item("demo-holmes", "The Adventures of Sherlock Holmes (Season)"),
                                     item("demo-dracula", "Dracula (Screenplay)")}),
              sep(),
              sub("Autosave", {check("autosave-off", "Off"), check("autosave-5", "5 minutes"),
                               check("autosave-10", "10 minutes", true), check("autosave-15", "15 minutes"),
                               check("autosave-30", "30 minutes"), check("autosave-60", "1 hour")}),
              sub("Auto Backup", {check("backup-10", "Every 10 minutes"), check("backup-20", "Every 20 minutes", true),
                                  check("backup-30", "Every 30 minutes"), check("backup-60", "Every hour"), sep(),
                                  item("file-restore-backup", "Restore Earlier Version…")}),
              item("file-history", "History"),
              sep(),
              item("file-clear-track", "Clear Track"),
              item("file-clear-all", "Clear All"),
          });

  // The clipboard, undo and selection entries are system items without a page event.
  // "edit-shortcuts" is open from any page, whereas the title clean-up and quote conversion items
  // start disabled.
  MenuItemSpec edit =
      sub("Edit", {
                      sys(PredefinedItem::Undo),
                      sys(PredefinedItem::Redo),
                      sep(),
                      sys(PredefinedItem::Cut),
                      sys(PredefinedItem::Copy),
                      sys(PredefinedItem::Paste),
                      sep(),
                      sys(PredefinedItem::SelectAll),
                      sep(),
                      item("edit-shortcuts", "Customize Keyboard Shortcuts…"),
                      sep(),
                      sub("Clean Up Titles",
                          {item("titles-strip", "Strip Chapter Numbering"), item("titles-sentence", "Sentence case"),
                           item("titles-sentence-names", "Sentence case + NAMES"), item("titles-title", "Title Case"),
                           item("titles-upper", "UPPER CASE")}),
                      sep(),
                      item("convert-smart-quotes", "Convert Smart Quotes"),
                  });

  // "&&" is needed for a visible "&": menu_label_text turns "Plant && Payoff" into "Plant &
  // Payoff", and a single "&" would vanish. Board is the one entry here that starts enabled.
  MenuItemSpec add = sub("Add", {
                                    item("add-beat-before", "Beat Card Before"),
                                    item("add-beat-after", "Beat Card After"),
                                    item("add-beat-to-stack", "Add to Stack"),
                                    sep(),
                                    item("add-track", "Track"),
                                    item("add-board", "Board"),
                                    sep(),
                                    item("add-character", "Character"),
                                    item("add-location", "Location"),
                                    item("add-pp", "Plant && Payoff"),
                                    item("add-sq", "Story Question"),
                                    item("add-kn", "Story Knowledge"),
                                });

  // Card View mixes two kinds of entry: normal items that step the height or change the spread,
  // and six check items that each name a complete view. The initial marks are Full · Stacked, the
  // arc band and the automatic theme. Filter Beats and Favourites are the normal items that start
  // enabled.
  MenuItemSpec view = sub(
      "View", {
                  item("view-filter", "Filter Beats…"),
                  sep(),
                  item("view-locations", "Locations"),
                  item("view-sq", "Story Questions"),
                  item("view-kn", "Story Knowledge"),
                  item("view-pp", "Plants && Payoffs"),
                  item("view-timeline", "Story Timeline"),
                  item("view-wc", "Word Count"),
                  item("view-notes", "Notes"),
                  item("view-pomodoro", "Sprint Timer"),
                  sep(),
                  item("view-starter-beats", "Starter Beat Cards"),
                  sep(),
                  sub("Card View",
                      {item("view-compact", "Cycle Card Height"), sep(), item("view-height-up", "Taller"),
                       item("view-height-down", "Shorter"), item("view-spread-fan", "Fan Out"),
                       item("view-spread-stack", "Stack"), sep(), check("card-full-fanned", "Full · Fanned"),
                       check("card-full-stacked", "Full · Stacked", true), check("card-mini-fanned", "Mini · Fanned"),
                       check("card-mini-stacked", "Mini · Stacked"), check("card-compact-fanned", "Compact · Fanned"),
                       check("card-compact-stacked", "Compact · Stacked")}),
                  sep(),
                  check("view-arc-band", "Show Chapter Arc Band", true),
                  sep(),
                  item("view-waveform", "Waveform"),
                  item("view-dashboard", "Dashboard"),
                  sep(),
                  item("nav-favourites", "Favourites"),
                  sep(),
                  sub("Theme", {check("theme-auto", "Automatic (Match computer)", true), check("theme-light", "Light"),
                                check("theme-dark", "Dark")}),
                  sep(),
                  sys(PredefinedItem::Fullscreen),
              });

  // The whole submenu starts disabled. Profiles, the conflicts matrix and the character map take
  // shortcuts from the configuration; the expanded profiles and Perceptions have no binding.
  MenuItemSpec characters = sub("Characters", {
                                                  item("char-profiles", "Profiles"),
                                                  item("char-profiles-full", "Profiles (Expanded)"),
                                                  sep(),
                                                  item("char-cmm-matrix", "Conflicts && Connections"),
                                                  item("char-cmm-perceptions", "Perceptions"),
                                                  item("char-cmm-tree", "Character Map"),
                                              });

  // Go by the ids here, as labels and routes differ: "nav-planner" is shown as Talewright and
  // opens "/planner", "nav-atlas" opens "/talewright", and "nav-index" opens "/archive". All four
  // are enabled from the start and have configurable shortcuts.
  MenuItemSpec navigate = sub("Navigate", {
                                              item("nav-planner", "Talewright"),
                                              item("nav-atlas", "Story Atlas"),
                                              item("nav-clinic", "The Clinic"),
                                              item("nav-index", "Index"),
                                          });

  // Opens "/names" through the same navigation event as the Navigate items, but has no shortcut
  // binding.
  MenuItemSpec tools = sub("Tools", {item("nav-names", "Character Names")});

  // The id suffix is the report name sent to the page, so "report-chars" asks for "chars" whatever
  // its label says. Each id must also be in the report list behind menu_action and in
  // kPlannerOnlyIds; a report left out of the latter would be selectable without the planner. None
  // has a shortcut.
  MenuItemSpec reports = sub("Reports", {
                                            item("report-health", "Story Health"),
                                            sep(),
                                            item("report-experience", "Reader Experience"),
                                            item("report-chars", "Character Presence"),
                                            item("report-threads", "Plot Threads"),
                                            sep(),
                                            item("report-reader-debt", "Reader Debt"),
                                            item("report-relationships", "Undramatised Relationships"),
                                            item("report-gravity", "Character Gravity"),
                                            item("report-structure", "Structure vs Template"),
                                            item("report-craft", "Craft Deployment"),
                                            item("report-sensory", "Sensory Signature"),
                                            sep(),
                                            item("report-chapters", "Chapters && Words"),
                                            item("report-locations", "Location Usage"),
                                            item("report-chronology", "Story Chronology"),
                                            item("report-progress", "Draft Progress"),
                                            sep(),
                                            item("report-record", "Writing Record"),
                                            item("report-dossier", "Development Dossier"),
                                            item("report-diff", "Draft Comparison"),
                                        });

  // Both entries are system items, so choosing them involves no id lookup.
  MenuItemSpec window = sub("Window", {sys(PredefinedItem::Minimize), sys(PredefinedItem::Zoom)});

  // "help-videos" and "help-website" lead to a site path instead of a page event. "help-probe" is
  // the one item here that starts disabled, and the one with a configurable shortcut. The
  // languages are normal items, not check items, so the menu carries no mark for the current one.
  MenuItemSpec help =
      sub("Help", {
                      item("nav-help", "Talewright Help"),
                      item("nav-guide", "How-to Guide"),
                      item("help-videos", "How-to Videos"),
                      item("help-website", "Talewright Website"),
                      item("help-whatsnew", "What's New"),
                      sep(),
                      item("help-probe", "Probe Search"),
                      sep(),
                      sub("Set Language", {item("lang-en-gb", "English (UK)"), item("lang-en-us", "English (US)")}),
                  });

  // The order of this list is the order of the menu bar. The braced list copies each submenu with
  // all its children, so the result shares nothing with the locals or the builder.
  return {app, file, edit, add, view, characters, navigate, tools, reports, window, help};
}

}  // namespace tw::menu
