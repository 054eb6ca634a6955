#pragma once
// What each menu item does when chosen: a DOM event for the main page, or a
// page of the maker's web site in the system browser.
#include <optional>
#include <string>
#include <string_view>

namespace tw::menu {

struct MenuAction {
  std::string event;                  // empty for a web-site item
  std::optional<std::string> detail;  // always a text when present
  std::string site_path;              // web-site items: "/" or "/videos"
};

// nullopt for an id that is not ours (system items included). New Project,
// Open and Add Board navigate to the planner while it is not active.
std::optional<MenuAction> menu_action(std::string_view id, bool planner_active);

// The exact script that dispatches the event on the page's window, e.g.
// window.dispatchEvent(new CustomEvent('native-theme-set',{detail:'obsidian'}))
// Names and details are fixed literals of the program, never user data.
std::string event_script(const MenuAction& action);

// "https://<domain><path>", or empty when the build names no maker domain.
std::string maker_site_url(std::string_view domain, std::string_view path);

}  // namespace tw::menu
