/*
 * Finds the embedded asset for a request path and unpacks it. The raw path is first cleaned into a
 * key, the key is tried in several forms against a sorted table, and the record found points at
 * Brotli data inside one shared blob. A path that matches nothing gets the index page, so a caller
 * sees no record only when that page is missing too. The functions only read the table and keep no
 * state of their own between calls.
 */
#include "context/asset_table.h"

#include <brotli/decode.h>
#include <spdlog/spdlog.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tw::context {

namespace {
// Gives -1 for a character that is no hex digit, which lets the caller keep a malformed escape as
// it stands.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Replaces every invalid UTF-8 sequence with U+FFFD.
std::string repair_utf8(const std::string& in) {
  static const char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const auto c = static_cast<unsigned char>(in[i]);
    // The top bits of the first byte give the length of the sequence. A length of 0 marks a byte
    // that cannot start one, such as a stray continuation byte.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool ok = len > 0 && i + len <= in.size();
    for (std::size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(in[i + k]) >> 6) == 0x2;
    // 0xC0 and 0xC1 could only encode ASCII in two bytes, an overlong form that UTF-8 forbids.
    if (ok && len == 2) ok = c >= 0xC2;
    if (ok && len == 3) {
      const auto c1 = static_cast<unsigned char>(in[i + 1]);
      // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one from 0xA0 up would
      // encode a surrogate.
      ok = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0);
    }
    if (ok && len == 4) {
      const auto c1 = static_cast<unsigned char>(in[i + 1]);
      // Refuses overlong forms after 0xF0 and values above U+10FFFF, the end of Unicode.
      ok = c <= 0xF4 && !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90);
    }
    if (ok) {
      out.append(in, i, len);
      i += len;
    } else {
      out += kReplacement;
      // Moves on by one byte, not by the expected length, so that a good character after a broken
      // one is kept. The bytes E2 82 41 give two replacement characters and then "A".
      i += 1;
    }
  }
  return out;
}
}  // namespace

std::string normalise_request_path(std::string_view raw) {
  std::string path(raw);
  // Drops a single slash, and before decoding, so an encoded slash at the end stays. "/guide/"
  // becomes "/guide", and "/" becomes empty and ends up as "index.html".
  if (!path.empty() && path.back() == '/') path.pop_back();
  std::string decoded;
  decoded.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    // An escape needs two more characters after the percent sign. "a%20b" gives "a b", while "%zz"
    // or a lone "%" at the end is copied unchanged. The result is not decoded again: "%2520" gives
    // "%20".
    if (path[i] == '%' && i + 2 < path.size()) {
      const int hi = hex_value(path[i + 1]);
      const int lo = hex_value(path[i + 2]);
      if (hi >= 0 && lo >= 0) {
        decoded += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    decoded += path[i];
  }
  // Has to follow the decoding, since one character may be spread over several escapes.
  decoded = repair_utf8(decoded);
  // The key carries no leading slash; find_asset puts it back.
  if (!decoded.empty() && decoded.front() == '/') decoded.erase(0, 1);
  if (decoded.empty()) decoded = "index.html";
  return decoded;
}

// A binary search, so the records must be sorted by strcmp on their paths, each starting with a
// slash. The returned pointer refers into the table.
const AssetRecord* find_asset(const AssetTable& table, std::string_view key) {
  const std::string wanted = "/" + std::string(key);
  const AssetRecord* begin = table.records;
  const AssetRecord* end = table.records + table.count;
  const AssetRecord* it = std::lower_bound(begin, end, wanted, [](const AssetRecord& r, const std::string& k) {
    return std::strcmp(r.path, k.c_str()) < 0;
  });
  // lower_bound gives the first path not below the wanted one, which may be a different path.
  // Comparing the full string also refuses a key with a zero byte inside, where strcmp would stop
  // early.
  if (it != end && wanted == it->path) return it;
  return nullptr;
}

Resolved resolve_asset(const AssetTable& table, std::string_view raw_path) {
  const std::string key = normalise_request_path(raw_path);
  // The order decides which record wins: for "guide" it is "/guide", then "/guide.html", then
  // "/guide/index.html".
  for (const std::string& candidate : {key, key + ".html", key + "/index.html"})
    if (const AssetRecord* r = find_asset(table, candidate)) return {r, false};
  spdlog::debug("Asset `{}` not found; fallback to index.html", key);
  return {find_asset(table, "index.html"), true};
}

namespace {

// A page is read once per request, so the compressed bytes need not stay in the process
// between requests: whole pages inside the record are dropped from it (they stay in the
// system's file cache).
void release_blob_pages(const unsigned char* start, std::size_t size) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // Rounds the start up and the end down, so pages shared with neighbouring records stay. With
  // 4096-byte pages, start 5000 and size 10000 give 8192 to 12288, one page.
  const auto first = (reinterpret_cast<std::uintptr_t>(start) + page - 1) & ~(page - 1);
  const auto last = (reinterpret_cast<std::uintptr_t>(start) + size) & ~(page - 1);
  // A short record may hold no whole page, and `last` can then lie below `first`; the unsigned
  // difference would wrap to a huge length.
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace

std::optional<std::string> decompress_asset(const AssetTable& table, const AssetRecord& record) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!state) return std::nullopt;
  std::string out;
  // Only reserves room; the string's length comes from what the decoder writes.
  out.reserve(record.raw_size);
  const std::uint8_t* input = table.blob + record.offset;
  std::size_t remaining = record.size;
  std::uint8_t buffer[4096];
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT;
  while (true) {
    // Feed at most 4096 bytes at a time, as a streamed reader would.
    std::size_t chunk = std::min<std::size_t>(remaining, 4096);
    const std::uint8_t* next_in = input;
    std::size_t avail_in = chunk;
    // Empties the decoder through the 4096-byte buffer until it stops asking for output room.
    // `next_in` and `avail_in` carry over between rounds, so no input is fed twice.
    do {
      std::uint8_t* next_out = buffer;
      std::size_t avail_out = sizeof buffer;
      result = BrotliDecoderDecompressStream(state, &avail_in, &next_in, &avail_out, &next_out, nullptr);
      out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - avail_out);
    } while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
    // The decoder may leave part of the chunk unread; only the bytes used are stepped over.
    const std::size_t used = chunk - avail_in;
    input += used;
    remaining -= used;
    if (result == BROTLI_DECODER_RESULT_SUCCESS || result == BROTLI_DECODER_RESULT_ERROR) break;
    // The data ended before the stream did. Without this exit the loop would go on feeding empty
    // chunks.
    if (remaining == 0 && result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) break;
  }
  BrotliDecoderDestroyInstance(state);
  // Limited to file-backed tables, whose pages can be read in again from the file. In private
  // anonymous memory the same call would lose the contents. It comes after decoding, when the
  // input is no longer needed.
  if (table.file_backed) release_blob_pages(table.blob + record.offset, record.size);
  // Output from a broken or cut-off stream is thrown away, not returned in part.
  if (result != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
  return out;
}

std::string mime_type_for(std::string_view path) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".txt", "text/plain; charset=utf-8"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".png", "image/png"},
      {".webp", "image/webp"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".gif", "image/gif"},
      {".aff", "text/plain; charset=utf-8"},
      {".dic", "text/plain; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".xml", "application/xml"},
  };
  for (const auto& [ext, type] : kTypes) {
    // Compares the end of the path, with case: ".PNG" is not found and gets the general binary
    // type below.
    const std::size_t n = std::strlen(ext);
    if (path.size() >= n && path.substr(path.size() - n) == ext) return type;
  }
  return "application/octet-stream";
}

}  // namespace tw::context
