#pragma once
// What happens when one of our web views is about to load a URL.
#include <string>

namespace tw::shell {

enum class NavigationDecision { Allow, OpenExternally, Cancel };

// Our own origin (and the development server of a development build) stays in
// the window; web, mail and phone links go to the system; the rest is cancelled.
NavigationDecision decide_navigation(const std::string& url, const std::string& own_origin, const std::string& dev_url);

}  // namespace tw::shell
