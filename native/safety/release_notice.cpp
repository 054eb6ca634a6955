/*
 * Decides whether a release notice and its download link may be used. verify_release_notice
 * decodes both texts, checks the signature over the tag and the payload, and only then parses the
 * payload, so unsigned bytes never reach the JSON parser. trusted_keys_from_setting prepares its
 * key list, and is_trusted_download_link is a separate check that the caller makes on the link
 * afterwards.
 */
#include "safety/release_notice.h"

#include <sodium.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "safety/sodium_ready.h"
#include "safety/text_codecs.h"

namespace tw::safety {

namespace {
using R = Result<ReleaseNotice>;

const unsigned char* bytes_of(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

std::string parse_failed(const std::string& why) {
  return "notice parse failed: " + why;
}

// Reads the payload as { v: u32, version: text, downloadUrl: text }, other keys ignored.
R read_payload(const std::string& bytes, std::uint32_t& v) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(bytes);
  } catch (const nlohmann::json::exception& e) {
    return R::failure(parse_failed(e.what()));
  }
  if (!json.is_object()) return R::failure(parse_failed("invalid type: expected a JSON object"));
  for (const char* key : {"v", "version", "downloadUrl"})
    if (!json.contains(key)) return R::failure(parse_failed(std::string("missing field `") + key + "`"));
  // The number is compared at 64 bits before it is narrowed: 4294967297 would otherwise become 1
  // and pass as a supported version.
  const auto& jv = json["v"];
  if (!jv.is_number_unsigned() || jv.get<std::uint64_t>() > UINT32_MAX)
    return R::failure(parse_failed("invalid type for field `v`: expected an unsigned 32-bit integer"));
  for (const char* key : {"version", "downloadUrl"})
    if (!json[key].is_string())
      return R::failure(parse_failed(std::string("invalid type for field `") + key + "`: expected a string"));
  v = static_cast<std::uint32_t>(jv.get<std::uint64_t>());
  return R::success({json["version"].get<std::string>(), json["downloadUrl"].get<std::string>()});
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}
}  // namespace

Result<ReleaseNotice> verify_release_notice(std::string_view payload_b64, std::string_view sig_b64,
                                            const std::vector<std::string>& trusted_keys) {
  const auto payload = decode_base64(payload_b64);
  if (!payload.ok()) return R::failure("bad payload b64: " + payload.error);
  const auto sig = decode_base64(sig_b64);
  if (!sig.ok()) return R::failure("bad signature b64: " + sig.error);
  // The verify call takes no signature length and reads 64 bytes regardless, so a shorter text
  // must be stopped here. The key length is checked below for the same reason.
  if (sig.value.size() != crypto_sign_BYTES) return R::failure("signature must be 64 bytes");

  if (!ensure_sodium()) return R::failure("bad embedded key: the signature library could not start");
  const std::string message = std::string(kNoticeTag) + payload.value;
  bool accepted = false, any_key = false;
  // One match is enough and ends the loop. A malformed key met before a match fails the whole
  // check instead of being skipped, so a bad build setting shows up as a key error.
  for (const auto& hex : trusted_keys) {
    if (hex.empty()) continue;
    any_key = true;
    const auto key = decode_hex(hex);
    if (!key.ok()) return R::failure("bad hex: " + key.error);
    if (key.value.size() != crypto_sign_PUBLICKEYBYTES) return R::failure("expected 32 bytes");
    // Refuses points of small order or outside the main subgroup, so the error names the key and
    // not the signature.
    if (crypto_core_ed25519_is_valid_point(bytes_of(key.value)) != 1)
      return R::failure("bad embedded key: not a valid Ed25519 public key");
    if (crypto_sign_verify_detached(bytes_of(sig.value), bytes_of(message), message.size(), bytes_of(key.value)) == 0) {
      accepted = true;
      break;
    }
  }
  if (!any_key) return R::failure("no release key is built into this program, so no notice can be trusted");
  if (!accepted) return R::failure("signature does not match any trusted key");

  std::uint32_t v = 0;
  auto notice = read_payload(payload.value, v);
  if (!notice.ok()) return notice;
  if (v != 1) return R::failure("unsupported notice version " + std::to_string(v));
  return notice;
}

std::vector<std::string> trusted_keys_from_setting(std::string_view setting) {
  // Hexadecimal is tried first because 64 such digits are also valid Base64 and would decode to 48
  // wrong bytes. An empty setting becomes an empty entry, which verify_release_notice skips and
  // then reports as no key.
  if (setting.empty() || decode_hex(setting).ok()) return {std::string(setting)};
  const auto bytes = decode_base64(setting);
  return {bytes.ok() ? encode_hex(bytes.value) : std::string(setting)};  // a bad text fails as a bad key
}

bool is_trusted_download_link(std::string_view url, std::string_view maker_domain, std::string_view download_host) {
  // Browsers drop tabs and line breaks inside a link and could so see another host than this code
  // does. The cast keeps bytes from 0x80 up from comparing as negative numbers.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  constexpr std::string_view kScheme = "https://";
  if (url.size() < kScheme.size() || lower(url.substr(0, kScheme.size())) != kScheme) return false;
  std::string_view authority = url.substr(kScheme.size());
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  std::string_view host = authority;
  // The rest after the first colon must be digits, which also refuses IPv6 addresses in brackets.
  if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    for (char c : authority.substr(colon + 1))
      if (c < '0' || c > '9') return false;
  }
  if (host.empty()) return false;
  const std::string h = lower(host), domain = lower(maker_domain), download = lower(download_host);
  // The added full stop keeps "notmaker.example" from passing for "maker.example", and the length
  // test demands at least one character before it. The download host below must match exactly.
  if (!domain.empty() && (h == domain || (h.size() > domain.size() + 1 && h.ends_with("." + domain)))) return true;
  return !download.empty() && h == download;
}

}  // namespace tw::safety
