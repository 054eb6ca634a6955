/*
 * Converts base64 and hex text to bytes, and bytes to lower-case hex. The decoders return either
 * the whole result or a failure, never a partial one. Both rely on helpers that map a character to
 * its value or to -1, which must be ruled out before the value is shifted.
 */
#include "safety/text_codecs.h"

namespace tw::safety {

namespace {
int base64_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Spaces, control characters and bytes from 0x7F up are shown by number, so a newline reads "byte
// 10".
std::string describe(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x21 && u < 0x7F) return std::string("'") + c + "'";
  return "byte " + std::to_string(u);
}
}  // namespace

Result<std::string> decode_base64(std::string_view text) {
  using R = Result<std::string>;
  if (text.size() % 4 != 0) return R::failure("invalid length " + std::to_string(text.size()));
  // At most two "=" count as padding. In "A===" the third stays in the data and fails as invalid
  // padding at offset 1.
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  const size_t data = text.size() - padding;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  unsigned buffer = 0;
  int bits = 0;
  for (size_t i = 0; i < data; ++i) {
    const int v = base64_value(text[i]);
    if (v < 0) {
      if (text[i] == '=') return R::failure("invalid padding at offset " + std::to_string(i));
      return R::failure("invalid symbol " + describe(text[i]) + " at offset " + std::to_string(i));
    }
    // Only the low `bits` bits are still unread; older ones shift out harmlessly. For "YWI=", two
    // symbols give 12 bits, so 'a' goes out and 4 remain; the third makes 10, so 'b' goes out and
    // 2 remain.
    buffer = (buffer << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  // Leftover bits must be zero, or several texts would decode to the same bytes: "YWI=" passes,
  // while "YWJ=" leaves 01 and is refused.
  if (bits > 0 && (buffer & ((1u << bits) - 1)) != 0)
    return R::failure("invalid last symbol " + describe(text[data - 1]) + " at offset " + std::to_string(data - 1) +
                      " (stray bits)");
  return R::success(out);
}

Result<std::string> decode_hex(std::string_view text) {
  using R = Result<std::string>;
  // Checking every character first lets the loop below use hex_value without testing for -1.
  for (size_t i = 0; i < text.size(); ++i)
    if (hex_value(text[i]) < 0)
      return R::failure("invalid character " + describe(text[i]) + " at position " + std::to_string(i));
  if (text.size() % 2 != 0) return R::failure("odd number of digits");
  std::string out;
  for (size_t i = 0; i < text.size(); i += 2)
    out += static_cast<char>(hex_value(text[i]) << 4 | hex_value(text[i + 1]));
  return R::success(out);
}

std::string encode_hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // The unsigned type keeps b >> 4 within 0 to 15; a negative char would index outside digits.
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 0xF];
  }
  return out;
}

}  // namespace tw::safety
