/*
 * Checks command dispatch against a small hand-made table, then the program's real table, and last
 * the application's routing of plugin calls and the script text for page events. The bodies in the
 * sample table count their runs, which lets a test tell a call refused before its body from one
 * that got through. Throughout, an empty optional means that nobody knows the name, while a
 * refusal is a present outcome with `ok` false.
 */
#include "app/command_table.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/fake_shell.h"

namespace tw::app {
namespace {

// The bodies keep a reference to `runs`, so the counter must outlive the table. Each test
// therefore declares it first.
CommandTable sample_table(int& runs) {
  CommandTable t;
  t.add({"set_card_view", {{"active", ArgType::Text}}, {}, [&runs](shell::Application&, const shell::CommandCall&) {
           ++runs;
           return CommandOutcome::success();
         }});
  t.add({"enforce_min_width", {{"width", ArgType::U32}}, {}, [&runs](shell::Application&, const shell::CommandCall&) {
           ++runs;
           return CommandOutcome::success();
         }});
  // Mixes required and nullable arguments and is limited by kMainOnly, so this one command serves
  // the cases for argument order, missing values and the calling window.
  t.add({"rotate_tlwp_backup",
         {{"source", ArgType::Text},
          {"keep", ArgType::U32},
          {"tag", ArgType::TextOrNull},
          {"label", ArgType::TextOrNull},
          {"minGapMs", ArgType::IntOrNull},
          {"content", ArgType::TextOrNull}},
         kMainOnly,
         [&runs](shell::Application&, const shell::CommandCall& c) {
           ++runs;
           return CommandOutcome::success(c.args.value("keep", 0));
         }});
  // Throws in place of returning, to show that dispatch turns an exception into a failed outcome
  // that carries the exception's text.
  t.add({"fails", {}, {}, [](shell::Application&, const shell::CommandCall&) -> CommandOutcome {
           throw std::runtime_error("disk on fire");
         }});
  return t;
}

TEST(Dispatcher, ChecksArgumentsInOrderBeforeTheBodyRuns) {
  int runs = 0;
  CommandTable table = sample_table(runs);
  auto fake = testing::make_fake_app(shell::Builder());
  struct Case {
    const char* name;
    Json args;
    std::string window;
    bool ok;
    const char* error_part;
  };
  // The widths probe the edges of an unsigned 32-bit value: -1 is below it, 13.5 is not whole, and
  // 4294967296 is 2^32, one more than the largest. For the backup command the nullable arguments
  // may be null or left out altogether, and both forms must pass.
  const Case cases[] = {
      {"set_card_view", {{"active", "card-full-fanned"}}, "main", true, ""},
      {"set_card_view", Json::object(), "main", false, "`active` for command `set_card_view`"},
      {"set_card_view", {{"active", 3}}, "main", false, "`active`"},
      {"enforce_min_width", {{"width", 1400}}, "main", true, ""},
      {"enforce_min_width", {{"width", -1}}, "main", false, "`width`"},
      {"enforce_min_width", {{"width", 13.5}}, "main", false, "`width`"},
      {"enforce_min_width", {{"width", 4294967296ull}}, "main", false, "`width`"},
      {"rotate_tlwp_backup",
       {{"source", "/a.tlwp"},
        {"keep", 10},
        {"tag", nullptr},
        {"label", nullptr},
        {"minGapMs", nullptr},
        {"content", nullptr}},
       "main",
       true,
       ""},
      {"rotate_tlwp_backup", {{"source", "/a.tlwp"}, {"keep", 10}}, "main", true, ""},
      {"rotate_tlwp_backup", {{"keep", "x"}}, "main", false, "`source`"},  // first bad key in table order
      {"rotate_tlwp_backup", {{"source", "/a.tlwp"}, {"keep", 10}}, "guide", false, "not allowed"},
      {"fails", Json::object(), "main", false, "disk on fire"},
  };
  for (const auto& c : cases) {
    const int before = runs;
    auto outcome = table.dispatch(*fake.app, {c.name, c.args, c.window});
    // Stops the test here if the command was not found, since the lines below dereference the
    // outcome.
    ASSERT_TRUE(outcome) << c.name;
    EXPECT_EQ(outcome->ok, c.ok) << c.name << " " << c.args.dump();
    if (!c.ok) {
      EXPECT_NE(outcome->error.find(c.error_part), std::string::npos) << outcome->error;
      // The counter must stand where it stood before the call: a refused argument or window may
      // not reach the body.
      if (std::string(c.name) != "fails") EXPECT_EQ(runs, before) << "body ran for " << c.name;
    }
  }
}

// Names match by exact case. Both calls must give an empty optional, not a failed outcome, and the
// counter shows that no body ran.
TEST(Dispatcher, UnknownAndWrongCaseNamesAreNotFound) {
  int runs = 0;
  CommandTable table = sample_table(runs);
  auto fake = testing::make_fake_app(shell::Builder());
  EXPECT_FALSE(table.dispatch(*fake.app, {"Set_Card_View", {{"active", "x"}}, "main"}));
  EXPECT_FALSE(table.dispatch(*fake.app, {"no_such_command", Json::object(), "main"}));
  EXPECT_EQ(runs, 0);
}

TEST(Dispatcher, TheProgramTableHasEveryCommandOnce) {
  CommandTable table = build_command_table();
  std::set<std::string> names;
  // insert().second is false for a name already in the set, so a duplicate fails with that name in
  // the message.
  for (const auto& s : table.all()) EXPECT_TRUE(names.insert(s.name).second) << s.name;
  // The safety and menu commands join as their modules land; whatever is there is unique.
  for (const char* hidden : {"sweep_dead_locks", "open_in_browser"}) EXPECT_EQ(table.find(hidden), nullptr);
}

// The same operation is asked for from two windows: "main" gets the plugin's answer, "dashboard"
// gets a failed outcome. An unknown plugin and an unknown operation both give an empty optional.
TEST(Application, RoutesPluginCallsThroughTheGrants) {
  shell::Builder builder;
  shell::Plugin p;
  p.name = "fs";
  // Returning nullopt tells the application that the plugin has no such operation, which differs
  // from an operation that failed.
  p.invoke = [](shell::Application&, const std::string& op,
                const shell::CommandCall&) -> std::optional<CommandOutcome> {
    if (op == "exists") return CommandOutcome::success(true);
    return std::nullopt;
  };
  builder.plugin(p);
  auto fake = testing::make_fake_app(std::move(builder));
  auto ok = fake.app->handle({"plugin:fs|exists", Json::object(), "main"});
  ASSERT_TRUE(ok);
  EXPECT_TRUE(ok->ok);
  auto refused = fake.app->handle({"plugin:fs|exists", Json::object(), "dashboard"});
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok);
  EXPECT_FALSE(fake.app->handle({"plugin:nope|x", Json::object(), "main"}));
  EXPECT_FALSE(fake.app->handle({"plugin:fs|nothing", Json::object(), "main"}));
}

// A null detail leaves out the second argument of CustomEvent. Quotes in a name or detail come out
// as \" within the string literal, so the second name, which tries to close the call and start
// another, stays plain text.
TEST(Application, EventScriptsKeepNamesAndDetailsInsideTheCall) {
  EXPECT_EQ(shell::event_script("native-file-save", nullptr),
            "window.dispatchEvent(new CustomEvent(\"native-file-save\"))");
  EXPECT_EQ(shell::event_script("x\"); alert(1); (\"", "a\"b"),
            "window.dispatchEvent(new CustomEvent(\"x\\\"); alert(1); (\\\"\", { detail: \"a\\\"b\" }))");
}

}  // namespace
}  // namespace tw::app
