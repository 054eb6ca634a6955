/*
 * Tests how a page opens another window, by sending the create call from "main" and looking at
 * what the fake backend was asked to make. `created` holds one entry for each window really made,
 * so its size tells a new window from one brought forward or refused.
 */
#include <gtest/gtest.h>

#include "app/plugins.h"
#include "tests/support/fake_shell.h"

namespace tw::app {
namespace {

using shell::Json;

struct NewWindow : ::testing::Test {
  tw::testing::FakeApp fake = [] {
    shell::Builder builder;
    builder.plugin(webview_plugin());
    return tw::testing::make_fake_app(std::move(builder));
  }();

  std::optional<shell::CommandOutcome> create(Json args) {
    return fake.app->handle({"plugin:webview|create_webview_window", std::move(args), "main"});
  }
};

TEST_F(NewWindow, TakesItsSizeLimitsAndFirstColour) {
  auto out = create({{"label", "dashboard"},
                     {"url", "/planner/dashboard"},
                     {"title", "Talewright — Dashboard"},
                     {"width", 1600},
                     {"height", 900},
                     {"minWidth", 900},
                     {"minHeight", 600},
                     {"backgroundColor", "#0D1117"}});
  // The message is built only on failure, and it checks `out` again because the optional itself
  // may be what is empty.
  ASSERT_TRUE(out && out->ok) << (out ? out->error : "no answer");
  // ASSERT, because the next line reads element 0.
  ASSERT_EQ(fake.backend->created.size(), 1u);
  const auto& made = fake.backend->created[0];
  EXPECT_EQ(made.title, "Talewright — Dashboard");
  EXPECT_EQ(made.min_width, 900);
  EXPECT_EQ(made.min_height, 600);
  EXPECT_EQ(made.background_color, "#0D1117");
  // Compares from "/planner" on, so the test does not depend on the origin put in front of the
  // path.
  EXPECT_EQ(made.url.substr(made.url.find("/planner")), "/planner/dashboard");

  // Asked again, the window is brought forward, not made twice.
  EXPECT_TRUE(create({{"label", "dashboard"}, {"url", "/planner/dashboard"}})->ok);
  EXPECT_EQ(fake.backend->created.size(), 1u);
}

// The bad values are a colour name, four digits, a valid colour with text after it, letters beyond
// F, and an empty string. Each must fail before a window is made. The last call shows that the
// three-digit form is accepted.
TEST_F(NewWindow, RefusesAColourThatIsNotOne) {
  for (const char* colour : {"red", "#0D11", "#0D1117;x", "#GGGGGG", ""}) {
    auto out = create({{"label", "dashboard"}, {"url", "/planner/dashboard"}, {"backgroundColor", colour}});
    ASSERT_TRUE(out) << colour;
    EXPECT_FALSE(out->ok) << colour;
  }
  EXPECT_TRUE(fake.backend->created.empty());
  EXPECT_TRUE(create({{"label", "guide"}, {"url", "/guide"}, {"backgroundColor", "#fff"}})->ok);
}

}  // namespace
}  // namespace tw::app
