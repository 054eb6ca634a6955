// The menu's start-up, its event handler and its commands, over a fake platform.
#include "menu/menu_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "menu/menu_commands.h"
#include "menu/menu_states.h"
#include "menu/shortcut_file.h"
#include "tests/support/fake_shell.h"

namespace tw::menu {
namespace {

using testing::FakeBackend;
using testing::FakeWindow;
using testing::TempDir;

// Binary mode keeps the bytes as written, so the result can be compared exactly with the file
// form. A missing file reads as an empty string, so tests about absence ask the file system
// instead.
std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

shell::WindowConfig main_config() {
  shell::WindowConfig c;
  c.label = "main";
  return c;
}

// Runs the real start-up and commands over a fake backend. A test first prepares files if it needs
// any, then calls start, then drives the menu from two sides: call() acts as a page sending a
// command, and backend_->activate() acts as a click. Results are read from the fake items, the
// main window's recorded scripts, the state objects and the shortcut file.
class MenuSetup : public ::testing::Test {
 protected:
  // The order matters: the state types are registered on the builder before build, and the menu is
  // installed last, into an application that already has its states, backend and main window. The
  // directory is a parameter so that a test can pass an empty or unusable one.
  void start(std::string config_dir) {
    shell::Builder builder;
    manage_menu_states(builder);
    auto backend = std::make_unique<FakeBackend>();
    // Taken before ownership moves into the application below, after which the local pointer is
    // empty. It is valid only as long as app_ lives.
    backend_ = backend.get();
    std::string error;
    main_ = static_cast<FakeWindow*>(backend_->create_window(main_config(), error));
    shell::Paths paths;
    paths.config_dir = std::move(config_dir);
    paths.data_dir = dir_.path() + "/data";
    app_ = builder.build({}, std::move(backend), paths);
    add_menu_state_commands(table_);
    add_shortcut_commands(table_);
    // An empty string means success. A failure here returns from start only, and the test body
    // would still go on.
    ASSERT_EQ(install_native_menu(*app_), "");
  }
  // The window argument is the label of the calling page, which some commands check. An unknown
  // command name fails the test but still yields a failed outcome, so the caller can read the
  // result without testing for an empty optional.
  shell::CommandOutcome call(const std::string& name, Json args = Json::object(), const std::string& window = "main") {
    auto out = table_.dispatch(*app_, {name, std::move(args), window});
    EXPECT_TRUE(out.has_value()) << name;
    return out.value_or(shell::CommandOutcome::failure("no such command"));
  }

  // An unknown id throws from at(), which ends the test as a failure rather than reading a null
  // item.
  testing::FakeMenuItem& item(const std::string& id) { return *backend_->items.at(id); }
  std::string config_dir() const { return dir_.path() + "/config"; }
  std::string shortcut_path() const { return config_dir() + "/shortcuts.json"; }

  // Members are destroyed in reverse order, so the application goes before the directory object
  // that its paths lie under.
  TempDir dir_;
  FakeBackend* backend_ = nullptr;
  FakeWindow* main_ = nullptr;
  std::unique_ptr<shell::Application> app_;
  app::CommandTable table_;
};

TEST_F(MenuSetup, FillsEveryStateObjectInOrder) {
  start(config_dir());
  EXPECT_EQ(app_->state<PlannerMenuState>().items.size(), 80u);
  // The first and last ids show that items are stored in menu order, not by id or by group.
  EXPECT_EQ(app_->state<PlannerMenuState>().items.front()->id(), "file-close");
  EXPECT_EQ(app_->state<PlannerMenuState>().items.back()->id(), "help-probe");
  EXPECT_FALSE(app_->state<PlannerMenuState>().active.load());
  EXPECT_EQ(app_->state<CardViewMenu>().items.size(), 6u);
  EXPECT_EQ(app_->state<ChapterViewMenu>().items.size(), 1u);
  EXPECT_EQ(app_->state<AutosaveMenu>().items.size(), 6u);
  EXPECT_EQ(app_->state<ThemeMenu>().items.size(), 3u);
  EXPECT_EQ(app_->state<BackupMenu>().items[1]->id(), "backup-20");
  // Only items bound to a shortcut field are kept here, so the size is 35 although the record has
  // 44 fields.
  EXPECT_EQ(app_->state<ShortcutsState>().items.size(), 35u);
  EXPECT_EQ(app_->state<ShortcutsState>().path, shortcut_path());
  EXPECT_EQ(app_->state<ShortcutsState>().config, ShortcutsConfig::defaults());
  EXPECT_FALSE(std::filesystem::exists(shortcut_path()));  // the start never writes it
}

TEST_F(MenuSetup, StartsFromTheFileAndSurvivesAnUnreadableAccelerator) {
  std::filesystem::create_directories(config_dir());
  // The unnamed stream closes at the end of the statement, so the text is on disk before start
  // reads it. The version and the other fields are left out and take their defaults.
  std::ofstream(shortcut_path()) << R"({"file_export": "Hyper+Banana", "view_wc": "CmdOrCtrl+9"})";
  start(config_dir());
  EXPECT_FALSE(item("file-export").accelerator());
  EXPECT_EQ(item("view-wc").accelerator(), "CmdOrCtrl+9");
  // The record keeps the text as given even though the item could not use it, so a later save or
  // display doesn't lose what was typed.
  EXPECT_EQ(*app_->state<ShortcutsState>().config.field("file_export"), "Hyper+Banana");
}

TEST_F(MenuSetup, UnresolvedConfigDirectoryUsesTheBareName) {
  // Without a directory the name stands alone and so is relative to the working directory. The
  // test only looks at the path and saves nothing there.
  start("");
  EXPECT_EQ(app_->state<ShortcutsState>().path, "shortcuts.json");
}

TEST_F(MenuSetup, MenuEventsReachTheMainPage) {
  start(config_dir());
  backend_->activate("file-save");
  backend_->activate("theme-dark");
  backend_->activate("file-new");
  // An id without an action adds no script: four activations leave three entries below.
  backend_->activate("not-an-item");
  EXPECT_EQ(main_->scripts, (std::vector<std::string>{
                                "window.dispatchEvent(new CustomEvent('native-file-save'))",
                                "window.dispatchEvent(new CustomEvent('native-theme-set',{detail:'obsidian'}))",
                                "window.dispatchEvent(new CustomEvent('native-navigate',{detail:'/planner'}))",
                            }));
  main_->scripts.clear();
  // The same click on file-new now sends its own event, because the handler follows the planner
  // state at the time of the click.
  call("set_planner_menu_active", {{"active", true}});
  backend_->activate("file-new");
  backend_->activate("add-board");
  EXPECT_EQ(main_->scripts, (std::vector<std::string>{"window.dispatchEvent(new CustomEvent('native-file-new'))",
                                                      "window.dispatchEvent(new CustomEvent('native-add-board'))"}));
}

TEST_F(MenuSetup, WebSiteItemsNeverTouchThePage) {
  start(config_dir());
  backend_->activate("help-videos");
  backend_->activate("help-website");
  // Only the absence of page scripts is checked here; the paths themselves are covered by the
  // event tests.
  EXPECT_TRUE(main_->scripts.empty());
}

TEST_F(MenuSetup, PlannerActiveTogglesAllEightyItems) {
  start(config_dir());
  // Counts afresh on each call from the items held in the state, so it sees the effect of the
  // command just sent.
  auto enabled_count = [&] {
    int n = 0;
    for (const auto& i : app_->state<PlannerMenuState>().items) n += i->is_enabled();
    return n;
  };
  EXPECT_EQ(enabled_count(), 0);
  // add-board is enabled while the count is 0, so it isn't one of the 80; its click is redirected
  // instead.
  EXPECT_TRUE(item("add-board").is_enabled());
  EXPECT_TRUE(call("set_planner_menu_active", {{"active", true}}).ok);
  // Sending the same value twice must succeed and change nothing, so a page may repeat its state
  // freely.
  EXPECT_TRUE(call("set_planner_menu_active", {{"active", true}}).ok);
  EXPECT_EQ(enabled_count(), 80);
  EXPECT_TRUE(app_->state<PlannerMenuState>().active.load());
  call("set_planner_menu_active", {{"active", false}});
  EXPECT_EQ(enabled_count(), 0);
  EXPECT_TRUE(item("nav-help").is_enabled());
  EXPECT_FALSE(call("set_planner_menu_active", {{"active", "yes"}}).ok);
}

// The cases run in order on one menu, so each starts from the marks left by the one before. That
// is how the unknown card-huge-fanned proves its point: card-full-fanned was checked just before,
// and afterwards no mark is left. Theme-Light does the same for a wrong case after theme-dark.
TEST_F(MenuSetup, RadioCommandsCheckExactlyOneAndFireNothing) {
  start(config_dir());
  struct Case {
    const char* command;
    const char* active;
    std::vector<std::string> group;
    std::vector<std::string> checked;
  };
  const std::vector<std::string> cards = {"card-full-fanned",  "card-full-stacked",   "card-mini-fanned",
                                          "card-mini-stacked", "card-compact-fanned", "card-compact-stacked"};
  const std::vector<std::string> autosave = {"autosave-off", "autosave-5",  "autosave-10",
                                             "autosave-15",  "autosave-30", "autosave-60"};
  const Case cases[] = {
      {"set_card_view", "card-full-fanned", cards, {"card-full-fanned"}},
      {"set_card_view", "card-huge-fanned", cards, {}},
      {"set_autosave_menu", "autosave-off", autosave, {"autosave-off"}},
      {"set_backup_menu", "backup-60", {"backup-10", "backup-20", "backup-30", "backup-60"}, {"backup-60"}},
      {"set_theme_menu", "theme-dark", {"theme-auto", "theme-light", "theme-dark"}, {"theme-dark"}},
      {"set_theme_menu", "Theme-Light", {"theme-auto", "theme-light", "theme-dark"}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(call(c.command, {{"active", c.active}}).ok) << c.command;
    std::vector<std::string> checked;
    for (const auto& id : c.group)
      if (item(id).is_checked()) checked.push_back(id);
    EXPECT_EQ(checked, c.checked) << c.command << " " << c.active;
  }
  EXPECT_FALSE(call("set_card_view", Json::object()).ok);  // argument error, nothing changed
  call("set_chapter_view_menu", {{"arcBand", false}});
  EXPECT_FALSE(item("view-arc-band").is_checked());
  call("set_chapter_view_menu", {{"arcBand", true}});
  EXPECT_TRUE(item("view-arc-band").is_checked());
  // Setting marks by command must not come back to the page as if the user had clicked, or the
  // page would answer its own message.
  EXPECT_TRUE(main_->scripts.empty());
}

// The window reports physical pixels while the requested width is logical, so the size is divided
// by the scale before comparing. At scale 2, 2799 is 1399.5 and falls short of 1400, so the window
// becomes 1400 by 800; 2800 is exactly 1400 and stays. The height is kept unless it is below 600:
// a window of 1200 by 500 becomes 1400 by 600.
TEST_F(MenuSetup, EnforceMinWidth) {
  start(config_dir());
  struct Case {
    unsigned width, phys_w, phys_h;
    double scale;
    std::optional<std::pair<unsigned, unsigned>> resized;
  };
  const Case cases[] = {
      {1400, 1300, 700, 1.0, std::pair{1400u, 700u}}, {1400, 1500, 700, 1.0, std::nullopt},
      {1400, 1200, 500, 1.0, std::pair{1400u, 600u}}, {1400, 2799, 1600, 2.0, std::pair{1400u, 800u}},
      {1400, 2800, 1600, 2.0, std::nullopt},
  };
  for (const auto& c : cases) {
    main_->size = shell::PhysicalSize{c.phys_w, c.phys_h};
    main_->scale = c.scale;
    // Cleared for each case, so a resize from the one before can't be taken for a new one.
    main_->resized.reset();
    EXPECT_TRUE(call("enforce_min_width", {{"width", c.width}}).ok);
    ASSERT_TRUE(main_->min_size);
    EXPECT_EQ(main_->min_size->width, c.width);
    EXPECT_EQ(main_->min_size->height, 600u);
    std::optional<std::pair<unsigned, unsigned>> got;
    if (main_->resized) got = std::pair{main_->resized->width, main_->resized->height};
    EXPECT_EQ(got, c.resized) << c.phys_w << "x" << c.phys_h << "@" << c.scale;
  }
  main_->size.reset();  // size unknown: only the minimum is set
  main_->resized.reset();
  EXPECT_TRUE(call("enforce_min_width", {{"width", 1300u}}).ok);
  EXPECT_FALSE(main_->resized);
  // The width must be a whole number that isn't negative; other numbers are refused as argument
  // errors.
  EXPECT_FALSE(call("enforce_min_width", {{"width", -5}}).ok);
  EXPECT_FALSE(call("enforce_min_width", {{"width", 13.5}}).ok);
}

TEST_F(MenuSetup, OpenPrintExport) {
  start(config_dir());
  EXPECT_TRUE(call("open_file_with_default_app").ok);
  // The command takes no path from the page: the file name is fixed and lies under the data
  // directory given at start.
  EXPECT_EQ(backend_->opened.back(), dir_.path() + "/data/print-export.html");
  backend_->open_error = "xdg-open not found";
  const auto failed = call("open_file_with_default_app");
  EXPECT_FALSE(failed.ok);
  // The platform's message reaches the caller unchanged.
  EXPECT_EQ(failed.error, "xdg-open not found");
}

TEST_F(MenuSetup, KeysThePageClaimsLeaveTheirItemsUntilReleased) {
  start(config_dir());
  // Turns the planner gate off as a possible cause, so the enabled checks below speak about the
  // claim alone.
  call("set_planner_menu_active", {{"active", true}});
  // Claims are matched by meaning, not spelling: the lower-case entry still frees view-pomodoro,
  // whose text is CmdOrCtrl+Shift+R. The last entry is unreadable and is passed over without
  // failing the command.
  const Json writer = Json::array({"CmdOrCtrl+Shift+L", "CmdOrCtrl+Shift+E", "cmdorctrl+shift+r", "nonsense+"});
  ASSERT_TRUE(call("claim_page_keys", {{"keys", writer}}).ok);
  for (const char* id : {"view-locations", "view-waveform", "view-pomodoro"}) {
    EXPECT_EQ(item(id).accelerator(), std::nullopt) << id;
    EXPECT_TRUE(item(id).is_enabled()) << id;  // still there from the menu
  }
  EXPECT_EQ(item("view-notes").accelerator(), "CmdOrCtrl+Shift+N");
  // A shortcut changed meanwhile keeps the claim on its new key, and the freed one binds.
  ASSERT_TRUE(call("save_shortcuts", {{"config", {{"view_locations", "CmdOrCtrl+Shift+X"}}}}).ok);
  EXPECT_EQ(item("view-locations").accelerator(), "CmdOrCtrl+Shift+X");
  EXPECT_EQ(item("view-waveform").accelerator(), std::nullopt);
  // Each call replaces the whole list of claims, so an empty array gives back the keys still held.
  ASSERT_TRUE(call("claim_page_keys", {{"keys", Json::array()}}).ok);
  EXPECT_EQ(item("view-waveform").accelerator(), "CmdOrCtrl+Shift+E");
  EXPECT_EQ(item("view-pomodoro").accelerator(), "CmdOrCtrl+Shift+R");
  // A single text isn't accepted in place of an array, and a window other than main can't claim
  // keys.
  EXPECT_FALSE(call("claim_page_keys", {{"keys", "CmdOrCtrl+Shift+L"}}).ok);
  EXPECT_FALSE(call("claim_page_keys", {{"keys", Json::array()}}, "guide").ok);
}

TEST_F(MenuSetup, SaveShortcutsWritesThenReaccelerates) {
  start(config_dir());
  const auto out = call("save_shortcuts", {{"config", {{"file_export", "CmdOrCtrl+Shift+X"}, {"help_probe", "F4"}}}});
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_TRUE(out.value.is_null());
  EXPECT_EQ(item("file-export").accelerator(), "CmdOrCtrl+Shift+X");
  EXPECT_EQ(item("help-probe").accelerator(), "F4");
  // Fields missing from the argument take their defaults, not their current values.
  ShortcutsConfig expected = ShortcutsConfig::defaults();
  *expected.field("file_export") = "CmdOrCtrl+Shift+X";
  *expected.field("help_probe") = "F4";
  EXPECT_EQ(read_text(shortcut_path()), shortcuts_file_text(expected));
  // The record in memory, the file and the menu must agree after a save, so each of the three is
  // checked.
  EXPECT_EQ(call("get_shortcuts").value, shortcuts_to_json(expected));

  // In the array form the version comes first and the fields follow in declaration order, so the
  // second element is the one for view-locations. The array may stop early: the rest take their
  // defaults, which puts file-export back to CmdOrCtrl+E.
  ASSERT_TRUE(call("save_shortcuts", {{"config", Json::array({6, "CmdOrCtrl+D"})}}).ok);
  EXPECT_EQ(item("file-export").accelerator(), "CmdOrCtrl+E");
  EXPECT_EQ(item("view-locations").accelerator(), "CmdOrCtrl+D");
}

// A save doesn't judge the texts. One that can't be read just leaves its item without an
// accelerator, and two items may hold the same one; neither makes the command fail.
TEST_F(MenuSetup, SaveShortcutsKeepsUnreadableTextsAndClashes) {
  start(config_dir());
  ASSERT_TRUE(call("save_shortcuts", {{"config", {{"file_export", "Banana"}, {"help_probe", "CmdOrCtrl+E"}}}}).ok);
  EXPECT_FALSE(item("file-export").accelerator());
  EXPECT_EQ(call("get_shortcuts").value["file_export"], "Banana");
  ASSERT_TRUE(call("save_shortcuts", {{"config", {{"help_probe", "CmdOrCtrl+E"}}}}).ok);
  EXPECT_EQ(item("file-export").accelerator(), "CmdOrCtrl+E");
  EXPECT_EQ(item("help-probe").accelerator(), "CmdOrCtrl+E");
}

TEST_F(MenuSetup, FailedSaveLeavesMenuRecordAndFileAsTheyWere) {
  // The configuration "directory" is a plain file, so nothing can be created under it.
  std::ofstream(dir_.path() + "/blocked") << "x";
  start(dir_.path() + "/blocked");
  // Counting calls shows that the menu was never touched. Comparing accelerators alone would also
  // pass if they had been changed and then put back.
  const int calls_before = item("file-export").accelerator_calls;
  const auto out = call("save_shortcuts", {{"config", {{"file_export", "CmdOrCtrl+Shift+X"}}}});
  EXPECT_FALSE(out.ok);
  EXPECT_FALSE(out.error.empty());
  EXPECT_EQ(item("file-export").accelerator(), "CmdOrCtrl+E");
  EXPECT_EQ(item("file-export").accelerator_calls, calls_before);
  EXPECT_EQ(call("get_shortcuts").value, shortcuts_to_json(ShortcutsConfig::defaults()));
  EXPECT_EQ(read_text(dir_.path() + "/blocked"), "x");
}

TEST_F(MenuSetup, FailedWriteKeepsTheOldFile) {
  start(config_dir());
  ASSERT_TRUE(call("save_shortcuts", {{"config", {{"view_wc", "F6"}}}}).ok);
  // Taken after a first successful save, so there is an old file for the failed write to leave
  // intact.
  const std::string before = read_text(shortcut_path());
  // A folder where the new text would be staged makes the write fail after the target exists.
  std::filesystem::create_directory(shortcut_path() + ".tmp-" + std::to_string(::getpid()));
  const auto out = call("save_shortcuts", {{"config", {{"view_wc", "F7"}}}});
  EXPECT_FALSE(out.ok);
  // Error 21 is EISDIR on Linux: the staged file can't be opened for writing because a directory
  // has its name. The target is not involved yet, which is why its old text survives.
  EXPECT_EQ(out.error, "Is a directory (os error 21)");
  EXPECT_EQ(read_text(shortcut_path()), before);
  EXPECT_EQ(item("view-wc").accelerator(), "F6");
  EXPECT_EQ(call("get_shortcuts").value["view_wc"], "F6");
}

TEST_F(MenuSetup, UnreadableSaveArgumentChangesNothing) {
  start(config_dir());
  // In turn: neither object nor array, a version given as text, a field that is a number, and an
  // array of 46 elements where the version and 44 fields make 45 at most.
  for (const Json& bad : {Json("x"), Json{{"version", "6"}}, Json{{"view_wc", 5}}, Json(std::vector<Json>(46))}) {
    const auto out = call("save_shortcuts", {{"config", bad}});
    EXPECT_FALSE(out.ok) << bad.dump();
    // The message must name the argument at fault, so the page can tell which part of its call was
    // refused.
    EXPECT_NE(out.error.find("config"), std::string::npos) << out.error;
  }
  EXPECT_FALSE(call("save_shortcuts", Json::object()).ok);
  // The argument is read in full before anything is written, so a refused one doesn't even create
  // the file.
  EXPECT_FALSE(std::filesystem::exists(shortcut_path()));
  EXPECT_EQ(item("view-wc").accelerator(), "CmdOrCtrl+Shift+W");
}

TEST_F(MenuSetup, SuspendedShortcutsLetGoUntilRecordingEnds) {
  start(config_dir());
  // Lets a key combination reach the page while the user records it, instead of triggering the
  // item it belongs to.
  ASSERT_TRUE(call("suspend_shortcuts", {{"suspended", true}}).ok);
  EXPECT_FALSE(item("view-locations").accelerator());
  EXPECT_FALSE(item("file-export").accelerator());
  // A save while suspended changes the record and the file; the menu follows on resuming.
  ASSERT_TRUE(call("save_shortcuts", {{"config", {{"view_sq", "CmdOrCtrl+Alt+G"}}}}).ok);
  EXPECT_FALSE(item("view-sq").accelerator());
  ASSERT_TRUE(call("suspend_shortcuts", {{"suspended", false}}).ok);
  // Resuming applies the record as it is now, not the one held when the suspension began, so the
  // key saved in between takes effect.
  EXPECT_EQ(item("view-sq").accelerator(), "CmdOrCtrl+Alt+G");
  EXPECT_EQ(item("view-locations").accelerator(), "CmdOrCtrl+Shift+L");
  EXPECT_FALSE(call("suspend_shortcuts", {{"suspended", "yes"}}).ok);
  EXPECT_FALSE(call("suspend_shortcuts", {{"suspended", true}}, "guide").ok);
}

TEST_F(MenuSetup, ResetRestoresDefaultsAndRemovesTheFile) {
  start(config_dir());
  // One field that is unbound by default gets a key and one that has a default is set to null, so
  // the reset must both remove and restore.
  ASSERT_TRUE(call("save_shortcuts", {{"config", {{"view_sq", "F8"}, {"view_wc", nullptr}}}}).ok);
  EXPECT_EQ(item("view-sq").accelerator(), "F8");
  const auto out = call("reset_shortcuts");
  ASSERT_TRUE(out.ok);
  // The defaults come back as the command's result, so the page needs no second call to show them.
  EXPECT_EQ(out.value, shortcuts_to_json(ShortcutsConfig::defaults()));
  EXPECT_FALSE(std::filesystem::exists(shortcut_path()));
  EXPECT_FALSE(item("view-sq").accelerator());
  EXPECT_EQ(item("view-wc").accelerator(), "CmdOrCtrl+Shift+W");
  EXPECT_TRUE(call("reset_shortcuts").ok);  // no file: still fine
  EXPECT_EQ(call("get_shortcuts").value, shortcuts_to_json(ShortcutsConfig::defaults()));
}

TEST_F(MenuSetup, ShortcutCommandsAnswerOnlyTheMainWindow) {
  start(config_dir());
  EXPECT_FALSE(call("get_shortcuts", Json::object(), "guide").ok);
  // The check on the calling window is made per command, not for the whole table: the guide window
  // may set the theme mark but can't read the shortcuts.
  EXPECT_TRUE(call("set_theme_menu", {{"active", "theme-light"}}, "guide").ok);
}

}  // namespace
}  // namespace tw::menu
