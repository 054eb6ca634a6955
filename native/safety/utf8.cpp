/*
 * Validates, repairs, decodes and encodes UTF-8. The other readers walk the text by the lengths
 * sequence_at returns, so it alone decides what is well-formed. Decoding first repairs its input
 * through utf8_lossy and so needs no error path, while append does the encoding for both repair
 * and utf8_encode.
 */
#include "safety/utf8.h"

namespace tw::safety {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Length of the well-formed sequence at `i`, or 0 with `bad` set to the length of
// the maximal ill-formed subpart (at least 1), following the Unicode rules.
size_t sequence_at(std::string_view s, size_t i, size_t& bad) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = b(i);
  bad = 1;
  if (lead < 0x80) return 1;
  size_t len;
  // These limits apply to the second byte only. After E0 and F0 they rule out overlong forms,
  // after ED the surrogates D800 to DFFF, and after F4 anything above 10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    // Continuation bytes, C0, C1 and F5 upwards cannot start a sequence; each is bad on its own,
    // with length 1.
    return 0;
  }
  for (size_t k = 1; k < len; ++k) {
    if (i + k >= s.size()) return 0;
    const unsigned char c = b(i + k);
    const unsigned char min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xBF;
    if (c < min || c > max) return 0;
    // Counts the bytes accepted so far. For E2 82 41 the result is 2, so E2 82 becomes one
    // replacement and 41 is read again as a letter.
    bad = k + 1;
  }
  return len;
}

// Expects a valid code point and does not check the range. U+20AC, for example, takes the
// three-byte branch and gives E2 82 AC.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  for (size_t i = 0, bad = 0; i < bytes.size();) {
    const size_t len = sequence_at(bytes, i, bad);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string utf8_lossy(std::string_view bytes) {
  if (is_valid_utf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  for (size_t i = 0, bad = 0; i < bytes.size();) {
    const size_t len = sequence_at(bytes, i, bad);
    if (len == 0) {
      append(out, kReplacement);
      // `bad` is at least 1, so the loop always moves forward.
      i += bad;
    } else {
      out.append(bytes.substr(i, len));
      i += len;
    }
  }
  return out;
}

std::vector<char32_t> utf8_code_points(std::string_view text) {
  const std::string s = utf8_lossy(text);
  std::vector<char32_t> out;
  for (size_t i = 0, bad = 0; i < s.size();) {
    // After the repair above len cannot be 0, which would otherwise keep this loop in place
    // forever.
    const size_t len = sequence_at(s, i, bad);
    const auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
    // The lead byte supplies 7, 5, 4 or 3 bits depending on the length; each following byte adds
    // 6.
    char32_t cp = len == 1 ? b(0) : len == 2 ? (b(0) & 0x1F) : len == 3 ? (b(0) & 0x0F) : (b(0) & 0x07);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (b(k) & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string utf8_encode(const std::vector<char32_t>& code_points) {
  std::string out;
  for (char32_t cp : code_points) append(out, cp);
  return out;
}

}  // namespace tw::safety
