#pragma once
// The signed release notice behind the update banner: the native side checks
// the maker's Ed25519 signature before the page may act on a notice.
#include <string>
#include <string_view>
#include <vector>

#include "safety/result.h"

namespace tw::safety {

// Signed before the payload, so a signature made for anything else never
// verifies as a notice. 31 bytes.
inline constexpr std::string_view kNoticeTag = "talewright-release-notice/v1.0\n";
static_assert(kNoticeTag.size() == 31);

struct ReleaseNotice {
  std::string version;
  std::string download_url;
};

// `trusted_keys`: Ed25519 public keys as 64 hexadecimal digits; empty entries are skipped.
Result<ReleaseNotice> verify_release_notice(std::string_view payload_b64, std::string_view sig_b64,
                                            const std::vector<std::string>& trusted_keys);

// The trusted key list from the build setting, which holds the key as 64
// hexadecimal digits or as Base64.
std::vector<std::string> trusted_keys_from_setting(std::string_view setting);

// An https link whose host is the maker's domain, one of its subdomains, or the
// download host. Empty settings trust nothing.
bool is_trusted_download_link(std::string_view url, std::string_view maker_domain, std::string_view download_host);

}  // namespace tw::safety
