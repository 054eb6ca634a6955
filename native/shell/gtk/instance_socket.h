#pragma once
// One running copy receives the project files later launches hand over.
#include <functional>
#include <string>
#include <vector>

namespace tw::shell::gtk {

// Sends the paths to a copy listening on `socket_path`; false when none listens.
bool hand_over_to_running_copy(const std::string& socket_path, const std::vector<std::string>& paths);

// Listens on `socket_path` in the main loop and calls `on_paths` for every hand-over.
void listen_for_hand_overs(const std::string& socket_path, std::function<void(std::vector<std::string>)> on_paths);

}  // namespace tw::shell::gtk
