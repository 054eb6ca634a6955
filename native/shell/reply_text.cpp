#include "shell/reply_text.h"

#include <cstdint>

namespace tw::shell {
namespace {

// The length of the well-formed UTF-8 sequence of two to four bytes at `p` (no overlong form,
// surrogate or code point past U+10FFFF), or 0.
std::size_t sequence_length(const unsigned char* p, std::size_t left) {
  // The lead byte gives the number of continuation bytes and the least code point that
  // needs them.
  std::size_t n = 0;
  std::uint32_t min = 0;
  std::uint32_t c = 0;
  if ((*p & 0xE0) == 0xC0) {
    n = 1, min = 0x80, c = *p & 0x1F;
  } else if ((*p & 0xF0) == 0xE0) {
    n = 2, min = 0x800, c = *p & 0x0F;
  } else if ((*p & 0xF8) == 0xF0) {
    n = 3, min = 0x10000, c = *p & 0x07;
  } else {
    return 0;
  }
  if (left <= n) return 0;
  for (std::size_t k = 1; k <= n; ++k) {
    if ((p[k] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (p[k] & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n + 1;
}

// Writes well-formed text as a JSON string, copying the runs between the characters JSON
// escapes. Returns false, with `out` as it was, at the first byte that is not UTF-8.
bool append_well_formed(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::size_t start = out.size();
  out.reserve(start + text.size() + 2);
  out += '"';
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t run = 0;
  std::size_t i = 0;
  while (i < size) {
    const unsigned char c = s[i];
    if (c >= 0x80) {
      const std::size_t n = sequence_length(s + i, size - i);
      if (n == 0) {
        out.resize(start);
        return false;
      }
      i += n;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    out.append(text, run, i - run);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    run = ++i;
  }
  out.append(text, run, std::string::npos);
  out += '"';
  return true;
}

}  // namespace

void append_json_string(std::string& out, const std::string& text) {
  // The library's own writer goes byte by byte through a UTF-8 decoder, which costs a large
  // project's file about 15 ms on every read. Well-formed text is written here in runs; the
  // rest (whose replacement characters the library places) still goes through the library.
  if (!append_well_formed(out, text)) out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string reply_text(const CommandOutcome& outcome) {
  if (outcome.ok && outcome.value.is_string()) {
    // Files' texts are the large answers: written without a copy into a JSON tree first.
    std::string out = R"({"ok":true,"value":)";
    append_json_string(out, outcome.value.get_ref<const std::string&>());
    out += '}';
    return out;
  }
  Json answer =
      outcome.ok ? Json{{"ok", true}, {"value", outcome.value}} : Json{{"ok", false}, {"error", outcome.error}};
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tw::shell
