// get_shortcuts, save_shortcuts and reset_shortcuts, and re-accelerating the menu.
#include <algorithm>

#include "menu/menu_commands.h"
#include "menu/menu_model.h"
#include "menu/menu_states.h"
#include "menu/shortcut_apply.h"
#include "menu/shortcut_file.h"

namespace tw::menu {

using app::ArgType;
using shell::Application;
using shell::CommandCall;
using shell::CommandOutcome;

// Works on the texts it is given and takes no lock, so the caller must hold the one that guards
// `items`.
void apply_shortcuts(const std::map<std::string, shell::MenuItemRef>& items, const ShortcutsConfig& config,
                     const std::vector<LinuxAccelerator>& claimed) {
  for (const auto& b : kShortcutBindings) {
    auto it = items.find(std::string(b.item_id));
    if (it == items.end()) continue;
    // The field pointer is used without a test, so every field name in kShortcutBindings must also
    // be in kAcceleratorFields.
    const std::optional<std::string>& text = *config.field(b.field);
    // Claims are compared as translated keys, not as text. A text that does not translate gives no
    // key, so it cannot count as claimed and is passed on unchanged.
    const auto key = text ? translate_accelerator(*text) : std::nullopt;
    const bool taken = key && std::find(claimed.begin(), claimed.end(), *key) != claimed.end();
    it->second->set_accelerator(taken ? std::nullopt : text);  // false: unreadable text, the item has none
  }
}

namespace {

// Returns a copy, so the config lock is already free when the caller takes the items lock.
std::vector<LinuxAccelerator> claimed_keys(ShortcutsState& state) {
  std::lock_guard lock(state.config_mutex);
  return state.claimed;
}

// The items carry the record's accelerators but the keys the page has claimed (the beat
// writer's own while it has focus), and none while the shortcut editor records a key: the
// menu takes its accelerators before the page sees them. The record changes either way.
void apply_to_menu(ShortcutsState& state, const ShortcutsConfig& config) {
  // Fetched before items_mutex is taken; calling it below that lock would hold two state locks at
  // once.
  const auto claimed = claimed_keys(state);
  std::lock_guard lock(state.items_mutex);
  if (state.suspended) {
    // Clears all held items whatever `config` says. The accelerators come back when
    // suspend_shortcuts is called with false, which applies the stored record.
    for (auto& [id, item] : state.items) item->set_accelerator(std::nullopt);
    return;
  }
  apply_shortcuts(state.items, config, claimed);
}

ShortcutsConfig current_record(ShortcutsState& state) {
  std::lock_guard lock(state.config_mutex);
  return state.config;
}

std::string current_path(ShortcutsState& state) {
  std::lock_guard lock(state.path_mutex);
  return state.path;
}

void replace_record(ShortcutsState& state, const ShortcutsConfig& config) {
  std::lock_guard lock(state.config_mutex);
  state.config = config;
}

}  // namespace

// The handlers that change something end in the same path, apply_to_menu, so claims and suspension
// are respected whichever command runs. get_shortcuts only reads the record under its lock.
void add_shortcut_commands(app::CommandTable& table) {
  table.add({"get_shortcuts", {}, app::kMainOnly, [](Application& app, const CommandCall&) {
               auto& state = app.state<ShortcutsState>();
               std::lock_guard lock(state.config_mutex);
               return CommandOutcome::success(shortcuts_to_json(state.config));
             }});
  table.add(
      {"save_shortcuts", {{"config", ArgType::Any}}, app::kMainOnly, [](Application& app, const CommandCall& call) {
         // Reading starts from the defaults, so a field left out of `config` is saved with its
         // default, not with its current value. An explicit null saves it as unbound.
         const ShortcutsRead read = read_shortcuts(call.args["config"]);
         if (!read.config)
           return CommandOutcome::failure("invalid args `config` for command `save_shortcuts`: " + read.error);
         auto& state = app.state<ShortcutsState>();
         // The menu follows only a record that reached the file, so a failed
         // write leaves menu, record and file as they were.
         if (auto error = write_shortcut_file(current_path(state), *read.config); !error.empty())
           return CommandOutcome::failure(error);
         // While the editor is recording, this leaves the items bare; the new record reaches them
         // once the suspension ends.
         apply_to_menu(state, *read.config);
         replace_record(state, *read.config);
         return CommandOutcome::success();
       }});
  table.add(
      {"claim_page_keys", {{"keys", ArgType::Any}}, app::kMainOnly, [](Application& app, const CommandCall& call) {
         const auto& keys = call.args["keys"];
         // The limit is the number of record fields: 44 entries are accepted, 45 are refused and
         // the earlier claims stay.
         if (!keys.is_array() || keys.size() > kAcceleratorFieldCount)
           return CommandOutcome::failure("invalid args `keys` for command `claim_page_keys`: a list of keys");
         // Entries that are not strings or do not translate are skipped without an error. The
         // result replaces the former claims as a whole, so an empty list gives all keys back to
         // the menu.
         std::vector<LinuxAccelerator> claimed;
         for (const auto& k : keys)
           if (auto key = k.is_string() ? translate_accelerator(k.get<std::string>()) : std::nullopt)
             claimed.push_back(*key);
         auto& state = app.state<ShortcutsState>();
         ShortcutsConfig config;
         {
           // This block must end before apply_to_menu, which locks config_mutex again; the mutex
           // is not recursive.
           std::lock_guard lock(state.config_mutex);
           state.claimed = std::move(claimed);
           config = state.config;
         }
         apply_to_menu(state, config);
         return CommandOutcome::success();
       }});
  table.add({"suspend_shortcuts",
             {{"suspended", ArgType::Bool}},
             app::kMainOnly,
             [](Application& app, const CommandCall& call) {
               auto& state = app.state<ShortcutsState>();
               {
                 // Released before apply_to_menu takes the same mutex. The flag has to be set
                 // first, because apply_to_menu reads it to choose between clearing and restoring.
                 std::lock_guard lock(state.items_mutex);
                 state.suspended = call.args["suspended"].get<bool>();
               }
               apply_to_menu(state, current_record(state));
               return CommandOutcome::success();
             }});
  table.add({"reset_shortcuts", {}, app::kMainOnly, [](Application& app, const CommandCall&) {
               auto& state = app.state<ShortcutsState>();
               const ShortcutsConfig defaults = ShortcutsConfig::defaults();
               // Claims and suspension survive a reset: a default key the page has claimed is
               // still withheld from its item.
               apply_to_menu(state, defaults);
               remove_shortcut_file(current_path(state));
               replace_record(state, defaults);
               return CommandOutcome::success(shortcuts_to_json(defaults));
             }});
}

}  // namespace tw::menu
