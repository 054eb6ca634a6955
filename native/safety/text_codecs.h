#pragma once
// Strict decoders for signed notices and keys: anything not in canonical form
// is refused with a message saying where.
#include <string>
#include <string_view>

#include "safety/result.h"

namespace tw::safety {

// Standard alphabet, "=" padding required, no stray bits, no white space.
Result<std::string> decode_base64(std::string_view text);
Result<std::string> decode_hex(std::string_view text);
std::string encode_hex(std::string_view bytes);

}  // namespace tw::safety
