// Commands that keep the menu's enabled and checked states in step with the
// page, the window's minimum width and the print-export opener.
#include "menu/menu_commands.h"

#include <filesystem>

#include "menu/menu_states.h"

namespace tw::menu {

using app::ArgType;
using app::CommandSpec;
using shell::Application;
using shell::CommandCall;
using shell::CommandOutcome;

namespace {

constexpr unsigned kMinHeight = 600;

// Exactly the item named `active` is checked; an unknown id unchecks them all.
// Setting a mark from here never fires the item's menu event.
void check_only(CheckGroup& group, const std::string& active) {
  std::lock_guard lock(group.mutex);
  for (const auto& item : group.items) item->set_checked(item->id() == active);
}

template <class Group>
CommandSpec radio_command(std::string name) {
  return {std::move(name), {{"active", ArgType::Text}}, {}, [](Application& app, const CommandCall& call) {
            check_only(app.state<Group>(), call.args["active"].get<std::string>());
            return CommandOutcome::success();
          }};
}

// Lifts the minimum to width × 600 and widens (never narrows) the window to it.
void enforce_min_width(shell::Window& window, unsigned width) {
  window.set_min_size(width, kMinHeight);
  const auto size = window.outer_size();
  const auto scale = window.scale_factor();
  if (!size || !scale || *scale <= 0) return;
  const auto logical_width = static_cast<unsigned>(size->width / *scale);
  const auto logical_height = static_cast<unsigned>(size->height / *scale);
  if (logical_width < width) window.set_size(width, logical_height > kMinHeight ? logical_height : kMinHeight);
}

}  // namespace

void add_menu_state_commands(app::CommandTable& table) {
  table.add({"set_planner_menu_active", {{"active", ArgType::Bool}}, {}, [](Application& app, const CommandCall& call) {
               auto& state = app.state<PlannerMenuState>();
               const bool active = call.args["active"].get<bool>();
               state.active.store(active, std::memory_order_relaxed);
               std::lock_guard lock(state.mutex);
               for (const auto& item : state.items) item->set_enabled(active);
               return CommandOutcome::success();
             }});
  table.add(radio_command<CardViewMenu>("set_card_view"));
  table.add(radio_command<AutosaveMenu>("set_autosave_menu"));
  table.add(radio_command<BackupMenu>("set_backup_menu"));
  table.add(radio_command<ThemeMenu>("set_theme_menu"));
  table.add({"set_chapter_view_menu", {{"arcBand", ArgType::Bool}}, {}, [](Application& app, const CommandCall& call) {
               auto& group = app.state<ChapterViewMenu>();
               const bool on = call.args["arcBand"].get<bool>();
               std::lock_guard lock(group.mutex);
               for (const auto& item : group.items) item->set_checked(on);
               return CommandOutcome::success();
             }});
  table.add({"enforce_min_width", {{"width", ArgType::U32}}, {}, [](Application& app, const CommandCall& call) {
               if (auto* window = app.window(call.window_label))
                 enforce_min_width(*window, call.args["width"].get<unsigned>());
               return CommandOutcome::success();
             }});
  table.add({"open_file_with_default_app", {}, {}, [](Application& app, const CommandCall&) {
               const std::string& dir = app.paths().data_dir;
               if (dir.empty()) return CommandOutcome::failure("could not resolve the application data directory");
               // The page writes this file just before calling; whether the opener finds it is not observed.
               const std::string path = (std::filesystem::path(dir) / "print-export.html").string();
               std::string error;
               if (!app.backend().open_external(path, error))
                 return CommandOutcome::failure(error.empty() ? "could not start the system opener" : error);
               return CommandOutcome::success();
             }});
}

}  // namespace tw::menu
