/*
 * Finds a command by its name, checks the calling window and then the arguments, and only then
 * runs the body. An unknown name gives nullopt, while a refusal or a standard exception from the
 * body becomes a failure outcome with a text. The argument check stops at the first parameter that
 * is absent or of the wrong type. Rows are held in the order they were added, and lookups hand out
 * pointers into that list.
 */
#include "app/command_table.h"

#include <limits>

namespace tw::app {

namespace {
bool fits(const Json& v, ArgType type) {
  switch (type) {
    case ArgType::Bool:
      return v.is_boolean();
    case ArgType::Text:
      return v.is_string();
    case ArgType::U32:
      // The JSON library stores signed and unsigned integers apart, so both forms are tested.
      // 4294967295 passes, 4294967296 and -1 do not, and 3.0 fails because it is stored as a
      // float.
      if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max();
      return v.is_number_integer() && v.get<std::int64_t>() >= 0 &&
             v.get<std::int64_t>() <= std::numeric_limits<std::uint32_t>::max();
    case ArgType::Int:
      return v.is_number_integer();
    case ArgType::TextOrNull:
      return v.is_null() || v.is_string();
    case ArgType::IntOrNull:
      return v.is_null() || v.is_number_integer();
    case ArgType::UnsignedOrNull:
      // The unsigned test comes first, so values above the signed 64-bit range pass without being
      // read as signed.
      return v.is_null() || v.is_number_unsigned() || (v.is_number_integer() && v.get<std::int64_t>() >= 0);
    case ArgType::BoolOrNull:
      return v.is_null() || v.is_boolean();
    case ArgType::Any:
      return true;
  }
  return false;
}

const char* type_name(ArgType type) {
  switch (type) {
    case ArgType::Bool:
      return "a boolean";
    case ArgType::Text:
      return "a string";
    case ArgType::U32:
      return "an unsigned 32-bit integer";
    case ArgType::Int:
      return "an integer";
    case ArgType::TextOrNull:
      return "a string or null";
    case ArgType::IntOrNull:
      return "an integer or null";
    case ArgType::UnsignedOrNull:
      return "an unsigned integer or null";
    case ArgType::BoolOrNull:
      return "a boolean or null";
    case ArgType::Any:
      return "a value";
  }
  return "a value";
}
}  // namespace

// Keys that no parameter declares are ignored. Arguments that are not an object count as having no
// keys, which is enough for a command without required parameters.
std::string check_arguments(const CommandSpec& spec, const Json& args) {
  for (const auto& p : spec.params) {
    // Any is not in this list: its key must be present, though an explicit null under it passes.
    const bool nullable = p.type == ArgType::TextOrNull || p.type == ArgType::IntOrNull ||
                          p.type == ArgType::UnsignedOrNull || p.type == ArgType::BoolOrNull;
    auto it = args.is_object() ? args.find(p.key) : args.end();
    if (!args.is_object() || it == args.end()) {
      if (nullable) continue;  // an absent optional reads as null
      return "invalid args `" + p.key + "` for command `" + spec.name + "`: command " + spec.name +
             " missing required key " + p.key;
    }
    if (!fits(*it, p.type))
      return "invalid args `" + p.key + "` for command `" + spec.name + "`: expected " + type_name(p.type);
  }
  return {};
}

void CommandTable::add(CommandSpec spec) {
  specs_.push_back(std::move(spec));
}

// The first row wins if two share a name. The pointer refers into the vector, so a later add may
// invalidate it.
const CommandSpec* CommandTable::find(const std::string& name) const {
  for (const auto& s : specs_)
    if (s.name == name) return &s;
  return nullptr;
}

std::optional<CommandOutcome> CommandTable::dispatch(shell::Application& app, const shell::CommandCall& call) const {
  const CommandSpec* spec = find(call.name);
  if (!spec) return std::nullopt;
  if (!spec->windows.empty()) {
    bool allowed = false;
    for (const auto& w : spec->windows) allowed = allowed || w == call.window_label;
    if (!allowed)
      return CommandOutcome::failure("command " + spec->name + " not allowed on window \"" + call.window_label + "\"");
  }
  // Runs after the window check, so a call from the wrong window gets the same refusal whatever
  // its arguments are.
  if (auto error = check_arguments(*spec, call.args); !error.empty()) return CommandOutcome::failure(error);
  try {
    return spec->body(app, call);
  } catch (const std::exception& e) {
    return CommandOutcome::failure(e.what());
  }
}

}  // namespace tw::app
