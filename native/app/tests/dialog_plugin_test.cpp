/*
 * Tests which path the page receives once the writer has answered the save dialog. The fake
 * dialogs return `save_answer` and `message_answer` as set by the test and keep each message
 * shown, so a test can check the path and also whether a second question was asked.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/plugins.h"
#include "tests/support/fake_shell.h"
#include "tests/support/temp_dir.h"

namespace tw::app {
namespace {

using shell::Json;

// Member order matters: the initialiser of `fake` uses `scope`, so `scope` must be declared before
// it. The scope starts with no folders, so a path that passes its check was granted by the save
// call.
struct SaveDialog : ::testing::Test {
  tw::testing::TempDir dir;
  std::shared_ptr<shell::FileScope> scope = std::make_shared<shell::FileScope>(std::vector<std::string>{}, "");
  tw::testing::FakeApp fake = [this] {
    shell::Builder builder;
    builder.plugin(dialog_plugin(scope));
    return tw::testing::make_fake_app(std::move(builder));
  }();
  tw::testing::FakeDialogs& dialogs() { return static_cast<tw::testing::FakeDialogs&>(fake.backend->dialogs()); }

  // The path the page is given when the writer picks `typed` under the project filter.
  Json pick(const std::string& typed,
            Json filters = Json::array({{{"name", "Talewright Project"}, {"extensions", Json::array({"tlwp"})}}})) {
    dialogs().save_answer = typed;
    auto out = fake.app->handle({"plugin:dialog|save", {{"defaultPath", "Story.tlwp"}, {"filters", filters}}, "main"});
    // EXPECT does not stop the helper, so the return below still has to cope with an empty answer.
    EXPECT_TRUE(out && out->ok);
    return out ? out->value : Json();
  }
};

// An extension already there is matched without regard to case, so "Novel.TLWP" stays. The ".2" of
// "Notes 1.2" is not the filter's, so ".tlwp" is added.
TEST_F(SaveDialog, ANameWithoutTheFiltersExtensionTakesIt) {
  const struct {
    const char* typed;
    const char* given;
  } cases[] = {
      {"My Novel", "My Novel.tlwp"},
      {"Novel.TLWP", "Novel.TLWP"},
      {"Notes 1.2", "Notes 1.2.tlwp"},
      {".tlwp", ".tlwp.tlwp"},  // a hidden file's name is not an extension
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pick(dir / c.typed), dir / c.given) << c.typed;
    // The page may write the path it was given.
    EXPECT_EQ(scope->check(dir / c.given), "") << c.given;
  }
  // With "*" or no filter at all there is no extension to add, and the name comes back as typed.
  EXPECT_EQ(pick(dir / "notes", Json::array({{{"name", "All"}, {"extensions", Json::array({"*"})}}})), dir / "notes");
  EXPECT_EQ(pick(dir / "notes", Json::array()), dir / "notes");
  EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(SaveDialog, ReplacingAFileTheDialogDidNotAskAboutIsAskedFirst) {
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // dialog is answered.
  std::ofstream(dir / "Novel.tlwp") << "the old novel";
  dialogs().message_answer = false;
  // Declining is no error: the call succeeds with null as its path.
  EXPECT_TRUE(pick(dir / "Novel").is_null());
  ASSERT_EQ(dialogs().messages.size(), 1u);
  EXPECT_EQ(dialogs().messages[0].title, "Replace “Novel.tlwp”?");
  EXPECT_EQ(dialogs().messages[0].ok_label, "Replace");
  dialogs().message_answer = true;
  EXPECT_EQ(pick(dir / "Novel"), dir / "Novel.tlwp");
  // A name typed in full was the dialog's own question.
  EXPECT_EQ(pick(dir / "Novel.tlwp"), dir / "Novel.tlwp");
  // One question was declined and one accepted; the fully typed name added none.
  EXPECT_EQ(dialogs().messages.size(), 2u);
}

}  // namespace
}  // namespace tw::app
