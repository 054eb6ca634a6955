#include "shell/reply_text.h"

#include <cstdint>

namespace tw::shell {
namespace {

// True when `s` is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF), the only input the fast writer below takes.
bool valid_utf8(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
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
      return false;
    }
    if (static_cast<std::size_t>(end - p) <= n) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      if ((p[k] & 0xC0) != 0x80) return false;
      c = (c << 6) | (p[k] & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    p += n + 1;
  }
  return true;
}

}  // namespace

void append_json_string(std::string& out, const std::string& text) {
  // The library's own writer goes byte by byte through a UTF-8 decoder, which costs a large
  // project's file about 15 ms on every read. Well-formed text is written here in runs; the
  // rest (whose replacement characters the library places) still goes through the library.
  if (!valid_utf8(text)) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    return;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out.reserve(out.size() + text.size() + 2);
  out += '"';
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, run, i - run);
    run = i + 1;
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
  }
  out.append(text, run, std::string::npos);
  out += '"';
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
