/*
 * Tests path lookup, decompression and serving against a small table built in memory, and the
 * policy text, window grants and version parser with plain values. FakeTable compresses a
 * path-to-content map into one blob and lends it out as an AssetTable of raw pointers into its own
 * members, so it has to outlive the table and each record found through it. Expected bodies come
 * from the same kFiles map the blob was made from.
 */
#include "context/asset_table.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "context/app_context.h"

namespace tw::context {
namespace {

// An in-memory table with the same layout as the generated one.
struct FakeTable {
  std::vector<std::string> paths;
  std::string blob;
  std::vector<AssetRecord> records;
  std::vector<const char*> hashes = {"'sha256-AAA='", "'sha256-BBB='"};
  std::vector<HashList> lists;

  // Iterating the std::map yields the paths in byte order, which gives the sorted records the
  // lookup relies on: "/_next/…" comes before "/a b/…", then "/guide.html".
  explicit FakeTable(const std::map<std::string, std::string>& files) {
    lists.push_back({hashes.data(), hashes.size()});
    for (const auto& [path, content] : files) paths.push_back(path);
    for (const auto& path : paths) {
      const std::string& content = files.at(path);
      // The buffer has worst-case room for the one-shot encoder. `size` goes in as that capacity
      // and comes back as the number of bytes written, so just that much is appended to the blob.
      std::string out(BrotliEncoderMaxCompressedSize(content.size()) + 16, '\0');
      size_t size = out.size();
      BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                            reinterpret_cast<const uint8_t*>(content.data()), &size,
                            reinterpret_cast<uint8_t*>(out.data()));
      // The offset is the blob's length before this entry is appended, so the record must be
      // pushed first. HTML paths get hash list 0, others -1; the path pointer is filled in below.
      records.push_back({nullptr, static_cast<uint32_t>(blob.size()), static_cast<uint32_t>(size),
                         static_cast<uint32_t>(content.size()), path.size() > 5 && path.ends_with(".html") ? 0 : -1});
      blob.append(out.data(), size);
    }
    // Short strings keep their characters inside the string object, so these pointers hold as long
    // as `paths` is not resized. Copying a FakeTable would leave the copy's records pointing into
    // the source.
    for (size_t i = 0; i < records.size(); ++i) records[i].path = paths[i].c_str();
  }
  // file_backed keeps its default of false because this blob lives on the heap, where discarded
  // pages could not be read back from a file.
  AssetTable table() const {
    return {records.data(), records.size(), reinterpret_cast<const unsigned char*>(blob.data()), lists.data()};
  }
};

const std::map<std::string, std::string> kFiles = {
    {"/index.html", "<html>start</html>"},
    {"/planner/index.html", "<html>planner</html>"},
    {"/guide.html", "<html>guide</html>"},
    {"/a b/index.html", "<html>space</html>"},
    {"/_next/static/chunks/app.js", std::string(20000, 'x') + "end"},
};

TEST(AssetLookup, ResolvesPathsWithTheFallbackOrder) {
  FakeTable fake(kFiles);
  const AssetTable t = fake.table();
  // "/a%20b/" loses its trailing slash, is decoded to "a b", misses as "a b" and "a b.html", and
  // matches as "a b/index.html".
  const std::pair<const char*, const char*> cases[] = {
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/planner", "/planner/index.html"},
      {"/planner/", "/planner/index.html"},
      {"/guide", "/guide.html"},
      {"/a%20b/", "/a b/index.html"},
      {"/_next/static/chunks/app.js", "/_next/static/chunks/app.js"},
      {"/no/such/page", "/index.html"},
      {"/Planner", "/index.html"},  // lookups are case-sensitive
  };
  for (const auto& [request, expected] : cases) {
    const Resolved r = resolve_asset(t, request);
    ASSERT_NE(r.record, nullptr) << request;
    EXPECT_STREQ(r.record->path, expected) << request;
  }
  EXPECT_TRUE(resolve_asset(t, "/missing").fell_back_to_index);
  EXPECT_FALSE(resolve_asset(t, "/planner").fell_back_to_index);
}

TEST(AssetLookup, NormalisesRequestPaths) {
  EXPECT_EQ(normalise_request_path("/planner/"), "planner");
  // The trailing slash goes first, leaving "/", then the leading one, leaving an empty key that
  // becomes "index.html".
  EXPECT_EQ(normalise_request_path("//"), "index.html");
  EXPECT_EQ(normalise_request_path("/%E2%9C%93"), "\xE2\x9C\x93");
  EXPECT_EQ(normalise_request_path("/%FF"), "\xEF\xBF\xBD");  // invalid UTF-8 replaced
  EXPECT_EQ(normalise_request_path("/100%"), "100%");         // a stray percent stays
}

TEST(AssetLookup, DecompressesInStreamedChunks) {
  FakeTable fake(kFiles);
  const AssetTable t = fake.table();
  // The key has no leading slash although the stored path has one.
  const AssetRecord* r = find_asset(t, "_next/static/chunks/app.js");
  ASSERT_NE(r, nullptr);
  auto body = decompress_asset(t, *r);
  ASSERT_TRUE(body);
  EXPECT_EQ(*body, kFiles.at("/_next/static/chunks/app.js"));

  // The change is made on a copy. Three bytes cut the stream off before its end, so the decoder
  // must report failure instead of returning a partial body.
  AssetRecord damaged = *r;
  damaged.size = 3;
  EXPECT_FALSE(decompress_asset(t, damaged));
}

TEST(AssetServing, AddsThePolicyWithThePageHashesToHtmlOnly) {
  FakeTable fake(kFiles);
  PolicyHosts hosts;
  auto page = serve_asset(fake.table(), "/planner", hosts);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->body, "<html>planner</html>");
  EXPECT_EQ(page->mime, "text/html; charset=utf-8");
  ASSERT_EQ(page->headers.size(), 1u);
  EXPECT_EQ(page->headers[0].first, "Content-Security-Policy");
  EXPECT_NE(page->headers[0].second.find("script-src 'self' 'sha256-AAA=' 'sha256-BBB='"), std::string::npos);

  auto script = serve_asset(fake.table(), "/_next/static/chunks/app.js", hosts);
  ASSERT_TRUE(script);
  EXPECT_TRUE(script->headers.empty());
  EXPECT_EQ(script->mime, "text/javascript; charset=utf-8");
}

TEST(ContentSecurityPolicy, DirectivesInOrder) {
  PolicyHosts hosts;
  hosts.photo_origins = {"https://photos.example", "https://img.example"};
  hosts.service_origin = "https://service.example";
  EXPECT_EQ(content_security_policy({"'sha256-X='"}, hosts),
            "default-src 'self'; script-src 'self' 'sha256-X='; style-src 'self' 'unsafe-inline'; "
            "img-src 'self' data: blob: https://photos.example https://img.example; font-src 'self' data:; "
            "connect-src 'self' ipc: https://service.example; object-src 'none'; base-uri 'self'");
  // The semicolon directly after "ipc:" shows that an empty service origin adds neither a source
  // nor a stray space.
  EXPECT_EQ(content_security_policy({}, PolicyHosts{}).find("connect-src 'self' ipc:;") != std::string::npos, true);
}

TEST(Grants, PerWindowLabel) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"main", "fs:write_text_file", true},
      {"guide", "fs:write_text_file", false},
      {"main", "dialog:open", true},
      {"guide", "dialog:open", false},
      {"main", "opener:open_url", true},
      {"guide", "opener:open_url", false},
      {"guide", "window:set_always_on_top", true},
      {"main", "window:set_always_on_top", false},
      {"main", "window:set_theme", true},
      {"guide", "window:start_dragging", true},
      {"dashboard", "window:set_theme", false},
      {"dashboard", "fs:read_text_file", false},
      {"Main", "fs:read_text_file", false},
  };
  for (const auto& [label, op, expected] : cases) EXPECT_EQ(is_granted(label, op), expected) << label << " " << op;
}

TEST(Version, ParsesOnlySemanticVersions) {
  int a, b, c;
  // Two-digit parts show that each number is read whole, not digit by digit.
  EXPECT_TRUE(parse_semver("1.10.10", a, b, c));
  EXPECT_EQ(b, 10);
  for (const char* bad : {"", "1", "1.2", "1.2.3.4", "1..2", "v1.2.3", "1.2.x"})
    EXPECT_FALSE(parse_semver(bad, a, b, c)) << bad;
}

}  // namespace
}  // namespace tw::context
