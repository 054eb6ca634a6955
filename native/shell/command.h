#pragma once
// The command channel between the page and the shell: one named call with a JSON
// object of arguments, answered exactly once with a JSON value or an error text.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tw::shell {

using Json = nlohmann::json;

struct CommandCall {
  std::string name;
  Json args;                 // always an object
  std::string window_label;  // label of the calling window
};

struct CommandOutcome {
  bool ok = true;
  Json value;         // on success
  std::string error;  // on failure, the plain text the page's promise rejects with

  static CommandOutcome success(Json v = nullptr) { return {true, std::move(v), {}}; }
  static CommandOutcome failure(std::string e) { return {false, nullptr, std::move(e)}; }
};

class Application;

// Returns nullopt when the name is not ours: the shell then answers with its own
// not-found error.
using CommandHandler = std::function<std::optional<CommandOutcome>(Application&, const CommandCall&)>;

inline std::string command_not_found(const std::string& name) {
  return "command " + name + " not found";
}

}  // namespace tw::shell
