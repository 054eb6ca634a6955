#pragma once
// The program's named commands: each row declares its argument keys and types
// (checked in order before the body runs), the windows allowed to call it and
// its body.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/application.h"
#include "shell/command.h"

namespace tw::app {

using shell::CommandOutcome;
using shell::Json;

enum class ArgType { Bool, Text, U32, Int, TextOrNull, IntOrNull, UnsignedOrNull, BoolOrNull, Any };

struct Param {
  std::string key;
  ArgType type;
};

using CommandBody = std::function<CommandOutcome(shell::Application&, const shell::CommandCall&)>;

struct CommandSpec {
  std::string name;
  std::vector<Param> params;
  std::vector<std::string> windows;  // labels allowed to call; empty means any window of ours
  CommandBody body;
};

class CommandTable {
 public:
  void add(CommandSpec spec);
  const CommandSpec* find(const std::string& name) const;
  const std::vector<CommandSpec>& all() const { return specs_; }
  // nullopt for an unknown name (exact, case-sensitive).
  std::optional<CommandOutcome> dispatch(shell::Application& app, const shell::CommandCall& call) const;

 private:
  std::vector<CommandSpec> specs_;
};

// Empty when every declared argument is present with its type; otherwise the
// error naming the command and the first bad key.
std::string check_arguments(const CommandSpec& spec, const Json& args);

// Only the main window may touch files, locks, backups and shortcuts.
inline const std::vector<std::string> kMainOnly = {"main"};

// Every command of the program, in table order.
CommandTable build_command_table();

}  // namespace tw::app
