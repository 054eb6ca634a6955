/*
 * Exercises the shortcut record through the whole path it takes: reading JSON text or values,
 * migrating an old version, loading at start-up and writing the file form. Expected records are
 * built by changing a few fields of the defaults, so each case states just its difference from
 * them. The load cases run from a table, each against a directory of its own, and also check that
 * loading leaves the disk as it was. Reading and migration are tested apart from loading, because
 * they accept or reject versions by different rules.
 */
#include "menu/shortcuts_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "menu/shortcut_file.h"
#include "tests/support/fake_shell.h"

namespace tw::menu {
namespace {

using testing::TempDir;

// Names must be real fields: field() gives nullptr for an unknown one, as the Defaults test shows,
// and the result is dereferenced here without a check. A std::nullopt value unbinds the field,
// while a field left out keeps its default.
ShortcutsConfig with(std::initializer_list<std::pair<const char*, std::optional<std::string>>> fields,
                     std::uint32_t version = 6) {
  ShortcutsConfig c = ShortcutsConfig::defaults();
  c.version = version;
  for (const auto& [name, value] : fields) *c.field(name) = value;
  return c;
}

// Yields 46 elements, the 6 plus 45 nulls. That is one more than the record holds: the version and
// 44 accelerators.
std::string too_long_array() {
  std::string text = "[6";
  for (int i = 0; i < 45; ++i) text += ",null";
  return text + "]";
}

void write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(ShortcutConfig, Defaults) {
  const auto d = ShortcutsConfig::defaults();
  EXPECT_EQ(d.version, 6u);
  EXPECT_EQ(*d.field("view_locations"), "CmdOrCtrl+Shift+L");
  EXPECT_EQ(*d.field("add_sq"), "CmdOrCtrl+Alt+I");
  EXPECT_EQ(*d.field("bw_script"), "CmdOrCtrl+Control+S");
  EXPECT_FALSE(*d.field("view_sq"));
  EXPECT_FALSE(*d.field("help_probe"));
  int bound = 0;
  // Each bool adds 0 or 1. The 42 bound accelerators and the two unbound ones checked above make
  // up all 44.
  for (const auto& a : d.accelerators) bound += a.has_value();
  EXPECT_EQ(bound, 42);
  EXPECT_EQ(d.field("nope"), nullptr);
}

struct LoadCase {
  const char* name;
  std::optional<std::string> file;  // nullopt: no file
  ShortcutsConfig expected;
};

TEST(ShortcutLoad, StartUpTableOfFiles) {
  const ShortcutsConfig defaults = ShortcutsConfig::defaults();
  // In the version 5 rows, "cmdorctrl+alt+q" matches the old add_sq default whatever its case and
  // becomes "CmdOrCtrl+Alt+I", so the result equals the defaults. The move is held back when
  // another field already has Alt+I, and "Alt+CmdOrCtrl+Q" is not recognised because the text is
  // compared, not the set of keys. One badly typed or duplicated known field rejects the whole
  // file, not just that field.
  const LoadCase cases[] = {
      {"missing file", std::nullopt, defaults},
      {"not JSON", "{\"version\": 6,", defaults},
      {"empty file", "", defaults},
      {"a string", "\"CmdOrCtrl+S\"", defaults},
      {"only add_sq unbound", R"({"add_sq": null})", with({{"add_sq", std::nullopt}})},
      {"version 4 discarded", R"({"version": 4, "view_wc": "CmdOrCtrl+9"})", defaults},
      {"version 5 moves Alt+Q", R"({"version": 5, "add_sq": "cmdorctrl+alt+q"})", defaults},
      {"version 5 keeps Alt+Q when Alt+I is taken",
       R"({"version": 5, "add_sq": "cmdorctrl+alt+q", "add_kn": "CMDORCTRL+ALT+I"})",
       with({{"add_sq", "cmdorctrl+alt+q"}, {"add_kn", "CMDORCTRL+ALT+I"}})},
      {"version 5 other order left alone", R"({"version": 5, "add_sq": "Alt+CmdOrCtrl+Q"})",
       with({{"add_sq", "Alt+CmdOrCtrl+Q"}})},
      {"version 5 without add_sq key takes the default", R"({"version": 5})", defaults},
      {"version 7 used as read", R"({"version": 7, "view_wc": "F2"})", with({{"view_wc", "F2"}}, 7)},
      {"unknown key ignored", R"({"view_wc": "F3", "colour": {"deep": [1, 2]}})", with({{"view_wc", "F3"}})},
      {"duplicate field", R"({"view_wc": "F3", "view_wc": "F4"})", defaults},
      {"duplicate unknown key is fine", R"({"x": 1, "x": 2, "view_wc": "F3"})", with({{"view_wc", "F3"}})},
      {"number as accelerator", R"({"view_wc": 5})", defaults},
      {"version as text", R"({"version": "6"})", defaults},
      {"version negative", R"({"version": -1})", defaults},
      {"version fraction", R"({"version": 6.5})", defaults},
      {"version too large", R"({"version": 4294967296})", defaults},
      {"version null", R"({"version": null})", defaults},
      {"array of three", R"([6, "CmdOrCtrl+D", null])",
       with({{"view_locations", "CmdOrCtrl+D"}, {"view_sq", std::nullopt}})},
      {"array too long", too_long_array(), defaults},
      {"trailing text", R"({"view_wc": "F3"} x)", defaults},
      {"trailing white space", "{\"view_wc\": \"F3\"}\n\t ", with({{"view_wc", "F3"}})},
      {"case of keys matters", R"({"View_WC": "F3"})", defaults},
      {"texts kept unchanged", R"({"view_wc": "  not a key  "})", with({{"view_wc", "  not a key  "}})},
      {"invalid UTF-8", "{\"view_wc\": \"\xff\"}", defaults},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = shortcut_file_path(dir.path());
    if (c.file) write(path, *c.file);
    EXPECT_EQ(load_shortcut_file(path), c.expected) << c.name;
    if (c.file) {  // the start-up never writes the file
      std::ifstream in(path, std::ios::binary);
      // Compared byte for byte, so even a migrated version 5 file must still hold its old text
      // after loading.
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), *c.file) << c.name;
    } else {
      EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
    }
  }
}

TEST(ShortcutLoad, ADirectoryInPlaceOfTheFileGivesTheDefaults) {
  TempDir dir;
  const std::string path = shortcut_file_path(dir.path());
  // The path exists but has no text to read, so a check for existence alone would not lead to the
  // defaults.
  std::filesystem::create_directory(path);
  EXPECT_EQ(load_shortcut_file(path), ShortcutsConfig::defaults());
}

TEST(ShortcutLoad, PathWithoutConfigDirectoryIsRelative) {
  // An empty directory must not leave a leading slash, which would point at the root of the file
  // system.
  EXPECT_EQ(shortcut_file_path(""), "shortcuts.json");
  EXPECT_EQ(shortcut_file_path("/x/talewright"), "/x/talewright/shortcuts.json");
}

TEST(ShortcutConfig, ArgumentFormsAndTheirErrors) {
  // Fields absent from either form take their defaults, so an empty object and an empty array both
  // describe the default record.
  EXPECT_EQ(read_shortcuts(Json::object()).config, ShortcutsConfig::defaults());
  EXPECT_EQ(read_shortcuts(Json::array()).config, ShortcutsConfig::defaults());
  EXPECT_EQ(read_shortcuts(Json{{"file_export", "CmdOrCtrl+9"}}).config, with({{"file_export", "CmdOrCtrl+9"}}));
  EXPECT_EQ(read_shortcuts(Json{{"version", 4}}).config, with({}, 4));  // stored as given; only start-up discards it
  // [6, 7] fails because the 7 lands in the slot after the version, view_locations, which takes
  // text or null. The 46 nulls fail as too many elements.
  for (const Json& bad :
       {Json("x"), Json(5), Json(nullptr), Json(true), Json{{"version", "6"}}, Json{{"view_wc", false}},
        Json{{"view_wc", Json::array()}}, Json::array({6, 7}), Json(std::vector<Json>(46, nullptr))}) {
    const auto read = read_shortcuts(bad);
    EXPECT_FALSE(read.config) << bad.dump();
    EXPECT_FALSE(read.error.empty()) << bad.dump();
  }
  // 45 elements is the longest array allowed, so this one gets past the length check and fails on
  // its first element, a null version.
  EXPECT_TRUE(read_shortcuts(Json(std::vector<Json>(45, nullptr))).error.find("version") != std::string::npos);
}

TEST(ShortcutConfig, FileFormIsPrettyInFieldOrder) {
  const std::string text = shortcuts_file_text(ShortcutsConfig::defaults());
  // Searching backwards from position 0 can match only at the start, so this is a starts-with
  // test.
  EXPECT_EQ(text.rfind("{\n  \"version\": 6,\n  \"view_locations\": \"CmdOrCtrl+Shift+L\",\n  \"view_sq\": null,\n", 0),
            0u);
  EXPECT_NE(text.find("  \"bw_book\": \"CmdOrCtrl+Control+B\",\n  \"bw_script\": \"CmdOrCtrl+Control+S\"\n}"),
            std::string::npos);
  EXPECT_EQ(text.back(), '}');
  // One line break follows the opening brace and one follows each of the 45 members. None follows
  // the closing brace.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 46);
  // And it reads back to the same record.
  EXPECT_EQ(read_shortcuts_text(text).config, ShortcutsConfig::defaults());
}

TEST(ShortcutConfig, MigrationRules) {
  // Versions below 5 have no migration and give no record, which start-up turns into the defaults.
  EXPECT_FALSE(migrate_shortcuts(with({}, 0)));
  EXPECT_FALSE(migrate_shortcuts(with({}, 4)));
  EXPECT_EQ(migrate_shortcuts(with({{"add_sq", "CmdOrCtrl+Alt+Q"}}, 5)), with({}));
  // The trailing space makes this a different text from the old default, so it is kept, yet the
  // version still rises to 6.
  EXPECT_EQ(migrate_shortcuts(with({{"add_sq", "CmdOrCtrl+Alt+Q "}}, 5)), with({{"add_sq", "CmdOrCtrl+Alt+Q "}}));
  EXPECT_EQ(migrate_shortcuts(with({{"add_sq", "CmdOrCtrl+Alt+Q"}, {"bw_tags", "cmdorctrl+alt+i"}}, 5)),
            with({{"add_sq", "CmdOrCtrl+Alt+Q"}, {"bw_tags", "cmdorctrl+alt+i"}}));
  EXPECT_EQ(migrate_shortcuts(with({{"add_sq", std::nullopt}}, 5)), with({{"add_sq", std::nullopt}}));
  // A version newer than 6 passes through with its number and its Alt+Q untouched.
  EXPECT_EQ(migrate_shortcuts(with({{"add_sq", "CmdOrCtrl+Alt+Q"}}, 9)), with({{"add_sq", "CmdOrCtrl+Alt+Q"}}, 9));
}

}  // namespace
}  // namespace tw::menu
