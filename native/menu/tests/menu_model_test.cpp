/*
 * Checks the menu as plain data, before any platform widget exists, and the translation of
 * accelerator texts for GTK. Most menu tests build the specs from a ShortcutsConfig, flatten the
 * tree to a list of pointers and look up or count items in it. The counts tie the specs to the
 * planner-only and binding tables, so changing one side alone fails here. The accelerator tests
 * need no menu: they compare translated texts with a table and then make sure that the built-in
 * ones can be read.
 */
#include "menu/menu_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "menu/linux_accelerator.h"

namespace tw::menu {
namespace {

using shell::MenuItemKind;
using shell::MenuItemSpec;

// Lists parents before their children, in menu order. The pointers lead into the argument, so the
// menus must outlive the result; the list itself may be a temporary.
std::vector<const MenuItemSpec*> flatten(const std::vector<MenuItemSpec>& menus) {
  std::vector<const MenuItemSpec*> out;
  std::function<void(const std::vector<MenuItemSpec>&)> walk = [&](const auto& list) {
    for (const auto& s : list) {
      out.push_back(&s);
      walk(s.children);
    }
  };
  walk(menus);
  return out;
}

// The first match wins, which is enough because the count test below holds ids unique. The callers
// dereference the result directly, so they must ask for an id that is in the menu.
const MenuItemSpec* find(const std::vector<const MenuItemSpec*>& all, const std::string& id) {
  for (auto* s : all)
    if (s->id == id) return s;
  return nullptr;
}

// Fills even the fields that are unbound by default, so the accelerator count doesn't depend on
// the defaults. Sharing one text is fine here, as only its presence is counted.
ShortcutsConfig every_field_bound() {
  ShortcutsConfig c = ShortcutsConfig::defaults();
  for (auto& a : c.accelerators) a = "CmdOrCtrl+F9";
  return c;
}

TEST(MenuModel, CountsOfIdsPlannerOnlyChecksAndAccelerators) {
  const auto menus = build_menu_specs(every_field_bound());
  const auto all = flatten(menus);
  std::set<std::string> ids;
  int planner_only = 0, checks = 0, with_accelerator = 0;
  for (auto* s : all) {
    if (s->id.empty()) continue;
    EXPECT_TRUE(ids.insert(s->id).second) << "duplicate id " << s->id;
    if (!s->enabled) ++planner_only;
    if (s->kind == MenuItemKind::Check) {
      ++checks;
      EXPECT_FALSE(s->accelerator) << s->id;
    }
    if (s->accelerator) ++with_accelerator;
    // Right after building, an item is enabled exactly when it is not planner-only, which is why
    // counting disabled items above gives the planner-only total.
    EXPECT_EQ(s->enabled, !is_planner_only(s->id)) << s->id;
  }
  EXPECT_EQ(ids.size(), 119u);
  EXPECT_EQ(planner_only, 80);
  // The 20 are 6 autosave, 4 backup, 6 card view and 3 theme items plus view-arc-band.
  EXPECT_EQ(checks, 20);
  EXPECT_EQ(with_accelerator, 35 + 5);
  // The reverse direction: an id in either table that no menu item carries would never be reached
  // by the loop above.
  for (auto id : kPlannerOnlyIds) EXPECT_TRUE(ids.count(std::string(id))) << id;
  for (const auto& b : kShortcutBindings) EXPECT_TRUE(ids.count(std::string(b.item_id))) << b.item_id;
  EXPECT_EQ(std::set<std::string_view>(kPlannerOnlyIds.begin(), kPlannerOnlyIds.end()).size(), 80u);
}

TEST(MenuModel, ElevenMenusInOrder) {
  const auto menus = build_menu_specs(ShortcutsConfig::defaults());
  std::vector<std::string> titles;
  for (const auto& m : menus) {
    EXPECT_EQ(m.kind, MenuItemKind::Submenu);
    titles.push_back(m.label);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Talewright", "File", "Edit", "Add", "View", "Characters", "Navigate",
                                              "Tools", "Reports", "Window", "Help"}));
}

TEST(MenuModel, DefaultAcceleratorsAndInitialMarks) {
  const auto menus = build_menu_specs(ShortcutsConfig::defaults());
  const auto all = flatten(menus);
  const std::map<std::string, std::optional<std::string>> expected = {
      {"app-settings", "CmdOrCtrl+Comma"},   {"file-new", "CmdOrCtrl+N"},
      {"file-open", "CmdOrCtrl+O"},          {"file-save", "CmdOrCtrl+S"},
      {"file-save-as", "CmdOrCtrl+Shift+S"}, {"file-export", "CmdOrCtrl+E"},
      {"add-character", "CmdOrCtrl+Alt+C"},  {"view-starter-beats", "CmdOrCtrl+Shift+B"},
      {"nav-planner", "CmdOrCtrl+1"},        {"view-sq", std::nullopt},
      {"help-probe", std::nullopt},          {"file-close", std::nullopt},
      {"view-filter", std::nullopt},
  };
  // nullopt in the table means that the item must show no accelerator, not that the check is
  // skipped.
  for (const auto& [id, acc] : expected) EXPECT_EQ(find(all, id)->accelerator, acc) << id;

  std::set<std::string> checked;
  for (auto* s : all)
    if (s->kind == MenuItemKind::Check && s->checked) checked.insert(s->id);
  // One mark for each of the four radio groups, and view-arc-band, which is a switch of its own.
  EXPECT_EQ(checked,
            (std::set<std::string>{"autosave-10", "backup-20", "card-full-stacked", "view-arc-band", "theme-auto"}));
}

TEST(MenuModel, NullFieldLeavesItemEnabledWithoutAccelerator) {
  ShortcutsConfig c = ShortcutsConfig::defaults();
  *c.field("add_board") = std::nullopt;
  const auto menus = build_menu_specs(c);
  const auto* board = find(flatten(menus), "add-board");
  EXPECT_FALSE(board->accelerator);
  EXPECT_TRUE(board->enabled);
}

TEST(MenuModel, FileMenuBeforeThePlannerMounts) {
  const auto menus = build_menu_specs(ShortcutsConfig::defaults());
  // Index 1 is File, as the order test above fixes. The copy is a named variable because flatten
  // returns pointers into it.
  const std::vector<MenuItemSpec> file_menu = {menus[1]};
  std::set<std::string> enabled;
  for (auto* s : flatten(file_menu))
    if (!s->id.empty() && s->enabled) enabled.insert(s->id);
  // New and open stay enabled because their action leads to the planner while it is inactive; the
  // other ten are the autosave and backup choices.
  EXPECT_EQ(enabled,
            (std::set<std::string>{"file-new", "file-open", "autosave-off", "autosave-5", "autosave-10", "autosave-15",
                                   "autosave-30", "autosave-60", "backup-10", "backup-20", "backup-30", "backup-60"}));
}

TEST(MenuModel, BindingsPairFieldsWithItems) {
  // Every id is the field name with "_" as "-", except two.
  for (const auto& b : kShortcutBindings) {
    // For example, file_export becomes file-export. The two exceptions replace the whole derived
    // text, since view_starter would otherwise give view-starter.
    std::string derived(b.field);
    for (auto& ch : derived)
      if (ch == '_') ch = '-';
    if (b.field == "view_starter") derived = "view-starter-beats";
    if (b.field == "add_char") derived = "add-character";
    EXPECT_EQ(b.item_id, derived);
    // A non-null pointer proves only that the field name exists; the field may still be unbound.
    EXPECT_NE(ShortcutsConfig::defaults().field(b.field), nullptr) << b.field;
  }
}

// A doubled ampersand stands for a literal one and a single one is dropped as a mnemonic mark.
// Underscores must come through untouched.
TEST(MenuModel, LinuxLabels) {
  EXPECT_EQ(menu_label_text("Plant && Payoff"), "Plant & Payoff");
  EXPECT_EQ(menu_label_text("Conflicts && Connections"), "Conflicts & Connections");
  EXPECT_EQ(menu_label_text("&File"), "File");
  EXPECT_EQ(menu_label_text("Save_As"), "Save_As");
  const auto menus = build_menu_specs(ShortcutsConfig::defaults());
  const auto all = flatten(menus);
  for (auto* s : all) EXPECT_EQ(s->label.find("Mac"), std::string::npos) << s->label;
  EXPECT_EQ(find(all, "theme-auto")->label, "Automatic (Match computer)");
}

struct Translation {
  const char* text;
  std::optional<std::string> gtk;  // nullopt: unreadable
};

// Cmd, Command, CmdOrCtrl and CommandOrControl become Control, so a plain Ctrl or Control has to
// become Super to stay distinct; "CmdOrCtrl+Control+E" uses both. Names match in any case, and
// letters come out lower-case even with Shift. A readable text has its modifiers first and exactly
// one known key last, so "S+CmdOrCtrl", "CmdOrCtrl+S+D" and an empty part are refused.
TEST(MenuAccelerator, LinuxTranslationTable) {
  const Translation cases[] = {
      {"CmdOrCtrl+S", "<Control>s"},
      {"CmdOrCtrl+Shift+S", "<Control><Shift>s"},
      {"Cmd+Q", "<Control>q"},
      {"Command+1", "<Control>1"},
      {"CommandOrControl+Shift+L", "<Control><Shift>l"},
      {"cmdorctrl+alt+q", "<Control><Alt>q"},
      {"Control+E", "<Super>e"},
      {"Ctrl+X", "<Super>x"},
      {"CmdOrCtrl+Control+E", "<Control><Super>e"},
      {"Option+Left", "<Alt>Left"},
      {"CmdOrCtrl+Alt+Shift+Up", "<Control><Alt><Shift>Up"},
      {"CmdOrCtrl+ArrowDown", "<Control>Down"},
      {"CmdOrCtrl+Comma", "<Control>comma"},
      {"CmdOrCtrl+Period", "<Control>period"},
      {"CmdOrCtrl+Slash", "<Control>slash"},
      {"CmdOrCtrl+Quote", "<Control>apostrophe"},
      {"CmdOrCtrl+Backquote", "<Control>grave"},
      {"CmdOrCtrl+BracketLeft", "<Control>bracketleft"},
      {"CmdOrCtrl+Space", "<Control>space"},
      {"CmdOrCtrl+Enter", "<Control>Return"},
      {"CmdOrCtrl+PageDown", "<Control>Page_Down"},
      {"F5", "F5"},
      {"Shift+F12", "<Shift>F12"},
      {"Shift+A", "<Shift>a"},
      {"CmdOrCtrl+KeyK", "<Control>k"},
      {"CmdOrCtrl+Digit4", "<Control>4"},
      {"", std::nullopt},
      {"CmdOrCtrl", std::nullopt},
      {"CmdOrCtrl+", std::nullopt},
      {"+S", std::nullopt},
      {"CmdOrCtrl++S", std::nullopt},
      {"S+CmdOrCtrl", std::nullopt},
      {"CmdOrCtrl+S+D", std::nullopt},
      {"Hyper+S", std::nullopt},
      {"CmdOrCtrl+Unidentified", std::nullopt},
      {"CmdOrCtrl+F25", std::nullopt},
      {"CmdOrCtrl+É", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = translate_accelerator(c.text);
    // An unreadable text becomes nullopt on both sides, so refusals and translations go through
    // the same comparison.
    EXPECT_EQ(got ? std::optional<std::string>(got->gtk_text()) : std::nullopt, c.gtk) << c.text;
  }
}

TEST(MenuAccelerator, EveryDefaultIsReadable) {
  const ShortcutsConfig defaults = ShortcutsConfig::defaults();
  for (const auto& b : kShortcutBindings) {
    const auto& text = *defaults.field(b.field);
    // Fields unbound by default have no text to translate and are skipped.
    if (text) {
      EXPECT_TRUE(translate_accelerator(*text)) << *text;
    }
  }
  for (const auto& f : kFixedAccelerators) EXPECT_TRUE(translate_accelerator(f.accelerator)) << f.accelerator;
}

}  // namespace
}  // namespace tw::menu
