#pragma once
// A value or the plain error text a command answers with.
#include <string>
#include <utility>

namespace tw::safety {

template <class T>
struct Result {
  T value{};
  std::string error;  // empty on success; error texts are never empty

  bool ok() const { return error.empty(); }
  static Result success(T v) { return {std::move(v), {}}; }
  static Result failure(std::string e) { return {T{}, std::move(e)}; }
};

}  // namespace tw::safety
