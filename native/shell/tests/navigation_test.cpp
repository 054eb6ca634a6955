/*
 * Runs a table of URLs through the navigation decision, each with its development server address
 * and the expected outcome. An empty address stands for a release build.
 */
#include "shell/navigation.h"

#include <gtest/gtest.h>

namespace tw::shell {
namespace {

TEST(Navigation, KeepsOnlyOurOriginInTheWindow) {
  using D = NavigationDecision;
  const std::string own = "talewright://localhost";
  // The near misses matter most: a host or port that merely continues the allowed text, such as
  // port 30001 after 3000, must not count as the same origin. That one is still a web link, so it
  // opens externally instead of being cancelled.
  const std::tuple<const char*, const char*, D> cases[] = {
      {"talewright://localhost/planner/", "", D::Allow},
      {"talewright://localhost", "", D::Allow},
      {"talewright://localhost.evil.com/", "", D::Cancel},
      {"talewright://other/", "", D::Cancel},
      {"https://example.com/page", "", D::OpenExternally},
      {"http://localhost:3000/", "", D::OpenExternally},  // not in a release build
      {"http://localhost:3000/planner", "http://localhost:3000", D::Allow},
      {"http://localhost:30001/", "http://localhost:3000", D::OpenExternally},
      {"mailto:someone@example.com", "", D::OpenExternally},
      {"tel:+441234", "", D::OpenExternally},
      {"file:///etc/passwd", "", D::Cancel},
      {"javascript:alert(1)", "", D::Cancel},
      {"data:text/html,hi", "", D::Cancel},
      {"about:blank", "", D::Allow},
      {"ftp://example.com/", "", D::Cancel},
  };
  // The URL is printed on failure to show which row broke.
  for (const auto& [url, dev, expected] : cases) EXPECT_EQ(decide_navigation(url, own, dev), expected) << url;
}

}  // namespace
}  // namespace tw::shell
