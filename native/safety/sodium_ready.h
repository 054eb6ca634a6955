#pragma once
#include <sodium.h>

namespace tw::safety {
// libsodium must be initialised once before its random source or checks are used.
inline bool ensure_sodium() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}
}  // namespace tw::safety
