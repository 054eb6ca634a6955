/*
 * Pins down what a click on a menu item does: the exact script sent to the page, or the site path
 * for items that leave it. Each test feeds ids to menu_action, and script_for flattens the result
 * to one string to compare with the expected text. Two tables, one for ids that map straight to an
 * event name and one for the rest, hold the expectations and must together cover the 119 ids that
 * the menu model test counts. A walk over the built menu then checks the other direction, that no
 * item with an id lacks an action.
 */
#include "menu/menu_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "menu/menu_model.h"

namespace tw::menu {
namespace {

// The two markers begin with "<", which an expected script never does, so a missing action or a
// site item can't pass for a script. An empty event means a site item: the path "/videos" gives
// "<site /videos>".
std::string script_for(std::string_view id, bool planner_active = true) {
  const auto action = menu_action(id, planner_active);
  if (!action) return "<none>";
  if (action->event.empty()) return "<site " + action->site_path + ">";
  return event_script(*action);
}

std::string dispatch(const std::string& event) {
  return "window.dispatchEvent(new CustomEvent('" + event + "'))";
}
// The detail goes between the quotes unescaped, so an expected value must hold no quote or
// backslash. It reaches the page as a string: autosave-5 sends '5', not a number.
std::string dispatch(const std::string& event, const std::string& detail) {
  return "window.dispatchEvent(new CustomEvent('" + event + "',{detail:'" + detail + "'}))";
}

// Items whose event is "native-" + id, as the page's action map knows them.
const char* const kPlainIds[] = {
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

// Items outside the plain pattern: they send a detail, use another event name, open the site, or,
// like file-new, depend on the planner flag. Details can't be derived from ids: theme-dark sends
// obsidian and nav-index sends /archive. The table is built on first use and kept, so the returned
// reference stays valid.
const std::map<std::string, std::string>& other_scripts() {
  static const std::map<std::string, std::string> table = {
      {"app-settings", dispatch("native-open-settings")},
      {"file-new", dispatch("native-file-new")},
      {"file-open", dispatch("native-file-open")},
      {"add-board", dispatch("native-add-board")},
      {"autosave-off", dispatch("native-autosave-set", "0")},
      {"autosave-5", dispatch("native-autosave-set", "5")},
      {"autosave-10", dispatch("native-autosave-set", "10")},
      {"autosave-15", dispatch("native-autosave-set", "15")},
      {"autosave-30", dispatch("native-autosave-set", "30")},
      {"autosave-60", dispatch("native-autosave-set", "60")},
      {"backup-10", dispatch("native-backup-set", "10")},
      {"backup-20", dispatch("native-backup-set", "20")},
      {"backup-30", dispatch("native-backup-set", "30")},
      {"backup-60", dispatch("native-backup-set", "60")},
      {"file-restore-backup", dispatch("native-restore-backup")},
      {"file-story-bible", dispatch("native-file-bible")},
      {"file-tour", dispatch("native-tour")},
      {"file-history", dispatch("native-history")},
      {"file-clear-track", dispatch("native-clear-track")},
      {"file-clear-all", dispatch("native-clear-all")},
      {"view-compact", dispatch("native-view-cycle-height")},
      {"card-full-fanned", dispatch("native-view-full-fanned")},
      {"card-full-stacked", dispatch("native-view-full-stacked")},
      {"card-mini-fanned", dispatch("native-view-mini-fanned")},
      {"card-mini-stacked", dispatch("native-view-mini-stacked")},
      {"card-compact-fanned", dispatch("native-view-compact-fanned")},
      {"card-compact-stacked", dispatch("native-view-compact-stacked")},
      {"view-dashboard", dispatch("native-open-dashboard")},
      {"view-filter", dispatch("native-filter-matrix")},
      {"theme-auto", dispatch("native-theme-set", "auto")},
      {"theme-light", dispatch("native-theme-set", "light")},
      {"theme-dark", dispatch("native-theme-set", "obsidian")},
      {"char-cmm-matrix", dispatch("native-cmm-matrix")},
      {"char-cmm-perceptions", dispatch("native-cmm-perceptions")},
      {"char-cmm-tree", dispatch("native-cmm-tree")},
      {"nav-planner", dispatch("native-navigate", "/planner")},
      {"nav-atlas", dispatch("native-navigate", "/talewright")},
      {"nav-clinic", dispatch("native-navigate", "/clinic")},
      {"nav-index", dispatch("native-navigate", "/archive")},
      {"nav-favourites", dispatch("native-navigate", "/favourites")},
      {"nav-names", dispatch("native-navigate", "/names")},
      {"nav-help", dispatch("native-navigate", "/help")},
      {"nav-guide", dispatch("native-open-guide")},
      {"help-whatsnew", dispatch("whats-new-open")},
      {"help-probe", dispatch("native-probe-search")},
      {"report-health", dispatch("native-open-reports", "health")},
      {"report-experience", dispatch("native-open-reports", "experience")},
      {"report-chars", dispatch("native-open-reports", "chars")},
      {"report-threads", dispatch("native-open-reports", "threads")},
      {"report-reader-debt", dispatch("native-open-reports", "reader-debt")},
      {"report-relationships", dispatch("native-open-reports", "relationships")},
      {"report-gravity", dispatch("native-open-reports", "gravity")},
      {"report-structure", dispatch("native-open-reports", "structure")},
      {"report-craft", dispatch("native-open-reports", "craft")},
      {"report-sensory", dispatch("native-open-reports", "sensory")},
      {"report-chapters", dispatch("native-open-reports", "chapters")},
      {"report-locations", dispatch("native-open-reports", "locations")},
      {"report-chronology", dispatch("native-open-reports", "chronology")},
      {"report-progress", dispatch("native-open-reports", "progress")},
      {"report-record", dispatch("native-open-reports", "record")},
      {"report-dossier", dispatch("native-open-reports", "dossier")},
      {"report-diff", dispatch("native-open-reports", "diff")},
      {"lang-en-gb", dispatch("native-set-language", "en-GB")},
      {"lang-en-us", dispatch("native-set-language", "en-US")},
      {"help-website", "<site />"},
      {"help-videos", "<site /videos>"},
  };
  return table;
}

TEST(MenuEvents, ExactScriptOfEveryItem) {
  // 53 plain ids and 66 table rows make 119. A new menu item needs an entry in one of the two, and
  // this number must move with it.
  EXPECT_EQ(std::size(kPlainIds) + other_scripts().size(), 119u);
  for (auto id : kPlainIds) EXPECT_EQ(script_for(id), dispatch("native-" + std::string(id))) << id;
  for (const auto& [id, script] : other_scripts()) EXPECT_EQ(script_for(id), script) << id;
}

TEST(MenuEvents, ExamplesWrittenOut) {
  EXPECT_EQ(script_for("file-save"), "window.dispatchEvent(new CustomEvent('native-file-save'))");
  EXPECT_EQ(script_for("theme-dark"), "window.dispatchEvent(new CustomEvent('native-theme-set',{detail:'obsidian'}))");
}

TEST(MenuEvents, EveryMenuIdHasAnActionAndThereAre84EventNames) {
  std::set<std::string> names;
  // A std::function lets the lambda call itself by name. A failed ASSERT_TRUE returns from the
  // current level only, so the outer levels carry on.
  std::function<void(const std::vector<shell::MenuItemSpec>&)> walk = [&](const auto& list) {
    for (const auto& s : list) {
      walk(s.children);
      // Children are walked before this test, so a submenu without an id still has its items
      // checked.
      if (s.id.empty()) continue;
      // Both states are needed to collect the names: file-new yields native-navigate with false
      // and native-file-new with true.
      for (bool active : {false, true}) {
        const auto action = menu_action(s.id, active);
        ASSERT_TRUE(action) << s.id;
        if (!action->event.empty()) names.insert(action->event);
      }
    }
  };
  walk(build_menu_specs(ShortcutsConfig::defaults()));
  // The plain ids give 53 names and the other table 31 more, because items that differ only in
  // detail share one: all 17 reports send native-open-reports.
  EXPECT_EQ(names.size(), 84u);
  int native = 0;
  // With start 0, rfind can match only at the front, so this counts names that begin with the
  // prefix.
  for (const auto& n : names) native += n.rfind("native-", 0) == 0;
  EXPECT_EQ(native, 83);
  EXPECT_TRUE(names.count("whats-new-open"));
}

// These three stay clickable without a planner, so the click leads there first, with the same
// event and detail as nav-planner.
TEST(MenuEvents, PlannerGatedItemsNavigateWhileThePlannerIsNotActive) {
  for (auto id : {"file-new", "file-open", "add-board"}) {
    EXPECT_EQ(script_for(id, false), dispatch("native-navigate", "/planner")) << id;
    EXPECT_EQ(script_for(id, true), dispatch("native-" + std::string(id))) << id;
  }
  // Everything else ignores the flag.
  EXPECT_EQ(script_for("file-save", false), script_for("file-save", true));
  EXPECT_EQ(script_for("help-whatsnew", false), dispatch("whats-new-open"));
}

TEST(MenuEvents, UnknownIdsDoNothing) {
  // Ids match whole and by case. "report-" guards against a lookup that takes the prefix alone and
  // sends an empty detail.
  for (auto id : {"", "File-Save", "native-file-save", "report-", "quit", "file-save "})
    EXPECT_FALSE(menu_action(id, true)) << id;
}

TEST(MenuEvents, MakerSiteAddresses) {
  EXPECT_EQ(maker_site_url("", "/videos"), "");
  EXPECT_EQ(maker_site_url("talewright.example", "/"), "https://talewright.example/");
  EXPECT_EQ(maker_site_url("talewright.example", "/videos"), "https://talewright.example/videos");
  EXPECT_EQ(maker_site_url("https://talewright.example/", "/videos"), "https://talewright.example/videos");
}

}  // namespace
}  // namespace tw::menu
