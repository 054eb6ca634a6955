/*
 * Reads single JSON arguments without throwing on an absent key or a wrong type, and words the
 * failure for a required one.
 */
#pragma once
// Reading the loosely typed arguments of plugin operations.
#include <optional>
#include <string>

#include "shell/command.h"

namespace tw::app {

inline std::optional<std::string> text_arg(const shell::Json& args, const char* key) {
  auto it = args.find(key);
  if (it == args.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A string such as "true" is not converted; it gives the fallback.
inline bool bool_arg(const shell::Json& args, const char* key, bool fallback = false) {
  auto it = args.find(key);
  return it != args.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Fractions are cut toward zero: 12.9 gives 12.
inline std::optional<int> int_arg(const shell::Json& args, const char* key) {
  auto it = args.find(key);
  if (it == args.end() || !it->is_number()) return std::nullopt;
  return static_cast<int>(it->get<double>());
}

inline shell::CommandOutcome missing(const char* op, const char* key) {
  return shell::CommandOutcome::failure(std::string(op) + ": missing or invalid argument `" + key + "`");
}

}  // namespace tw::app
