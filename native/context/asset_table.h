#pragma once
// The web export compiled into the program: one blob of Brotli-compressed files
// and a path-sorted index into it, generated at build time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw::context {

struct HashList {
  const char* const* items;  // CSP sources "'sha256-…'"
  std::size_t count;
};

struct AssetRecord {
  const char* path;  // request path with leading "/"
  std::uint32_t offset;
  std::uint32_t size;      // compressed bytes
  std::uint32_t raw_size;  // decompressed bytes
  int hash_list;           // index into the hash lists, -1 for non-HTML
};

struct AssetTable {
  const AssetRecord* records = nullptr;  // sorted by path
  std::size_t count = 0;
  const unsigned char* blob = nullptr;
  const HashList* hash_lists = nullptr;
  // The blob is the program file's own read-only data, so its pages can be handed back to
  // the system after a read and are faulted in again from the file when needed.
  bool file_backed = false;
};

// The table linked into the program (defined by the generated index).
AssetTable embedded_asset_table();

// Request path → the key the table is searched with: one trailing "/" dropped,
// percent-decoded (invalid UTF-8 replaced), one leading "/" dropped, empty
// becomes "index.html".
std::string normalise_request_path(std::string_view raw_path);

const AssetRecord* find_asset(const AssetTable& table, std::string_view key_without_slash);

struct Resolved {
  const AssetRecord* record = nullptr;
  bool fell_back_to_index = false;
};

// The path, then path + ".html", then path + "/index.html", then "index.html".
Resolved resolve_asset(const AssetTable& table, std::string_view raw_path);

// Streams the entry through the Brotli decoder; nullopt when it is damaged.
std::optional<std::string> decompress_asset(const AssetTable& table, const AssetRecord& record);

std::string mime_type_for(std::string_view path);

}  // namespace tw::context
