#include "shell/navigation.h"

#include <algorithm>
#include <cctype>

namespace tw::shell {

namespace {
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
// True when `url` is `origin` itself or a path under it (not "origin.evil.com").
bool under(const std::string& url, const std::string& origin) {
  if (origin.empty() || url.size() < origin.size()) return false;
  if (lower(url.substr(0, origin.size())) != lower(origin)) return false;
  if (url.size() == origin.size()) return true;
  const char next = url[origin.size()];
  return next == '/' || next == '?' || next == '#';
}
}  // namespace

NavigationDecision decide_navigation(const std::string& url, const std::string& own_origin,
                                     const std::string& dev_url) {
  if (under(url, own_origin)) return NavigationDecision::Allow;
  if (!dev_url.empty() && under(url, dev_url)) return NavigationDecision::Allow;
  // An empty frame carries nothing and is what new frames start from.
  if (url == "about:blank") return NavigationDecision::Allow;
  const auto colon = url.find(':');
  const std::string scheme = colon == std::string::npos ? "" : lower(url.substr(0, colon));
  if (scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "tel")
    return NavigationDecision::OpenExternally;
  return NavigationDecision::Cancel;
}

}  // namespace tw::shell
