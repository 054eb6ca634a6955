/*
 * Checks the release notice, from the encoded text to the version and link it yields, and which
 * download links are accepted. Signer makes key pairs and signs payloads as a publisher would, and
 * b64 encodes both parts for verify_release_notice. The payload's fields count once a signature
 * over the tag and payload matches one of the given keys. The remaining tests cover the key
 * setting, the base64 decoder and the link check by themselves.
 */
#include "safety/release_notice.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include "safety/text_codecs.h"

namespace tw::safety {
namespace {

std::string b64(std::string_view bytes) {
  // The length macro counts the terminating NUL that sodium_bin2base64 writes, so the buffer needs
  // room for it.
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating NUL
  return out;
}

// A key pair made from a seed of one repeated byte: the same byte gives the same keys in each run,
// and different bytes give different signers. sodium_init has to come before the other libsodium
// calls.
struct Signer {
  unsigned char pk[crypto_sign_PUBLICKEYBYTES];
  unsigned char sk[crypto_sign_SECRETKEYBYTES];
  explicit Signer(unsigned char seed_byte) {
    EXPECT_GE(sodium_init(), 0);
    unsigned char seed[crypto_sign_SEEDBYTES];
    std::fill(std::begin(seed), std::end(seed), seed_byte);
    crypto_sign_seed_keypair(pk, sk, seed);
  }
  std::string key_hex() const { return encode_hex(std::string_view(reinterpret_cast<const char*>(pk), sizeof pk)); }
  std::string sign(std::string_view message) const {
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(message.data()), message.size(), sk);
    return std::string(reinterpret_cast<const char*>(sig), sizeof sig);
  }
  // Signs the tag followed by the payload. A signature over the payload alone, as sign gives it,
  // must not pass as a notice.
  std::string notice_sig(std::string_view payload) const {
    return sign(std::string(kNoticeTag) + std::string(payload));
  }
};

// The "extra" field is one the reader doesn't know; the notice must be accepted in spite of it.
const std::string kPayload = R"({"v":1,"version":"1.10.11","downloadUrl":"https://dl.example/t.dmg","extra":[1]})";

TEST(ReleaseNotice, GoodSignatureGivesVersionAndLink) {
  const Signer maker(7), stranger(9);
  // The first key does not match; the second does.
  const auto notice =
      verify_release_notice(b64(kPayload), b64(maker.notice_sig(kPayload)), {"", stranger.key_hex(), maker.key_hex()});
  ASSERT_TRUE(notice.ok()) << notice.error;
  EXPECT_EQ(notice.value.version, "1.10.11");
  EXPECT_EQ(notice.value.download_url, "https://dl.example/t.dmg");
}

// Each row breaks one thing and expects the error that names it. The rows with a signature of 63
// or 65 bytes also carry the unusable key "zz", which shows that the signature's length is checked
// before the keys are read.
TEST(ReleaseNotice, EachFailureHasItsText) {
  const Signer maker(7);
  const std::string key = maker.key_hex();
  const std::string sig = b64(maker.notice_sig(kPayload));
  // Signs the altered payload correctly, so that these rows get past the signature and fail on
  // their content.
  const auto signed_payload = [&](const std::string& p) { return std::make_pair(b64(p), b64(maker.notice_sig(p))); };
  const auto [v2, v2_sig] = signed_payload(R"({"v":2,"version":"2.0.0","downloadUrl":""})");
  const auto [no_url, no_url_sig] = signed_payload(R"({"v":1,"version":"2.0.0"})");
  const auto [trailing, trailing_sig] = signed_payload(R"({"v":1,"version":"2.0.0","downloadUrl":""} x)");
  const auto [bad_v, bad_v_sig] = signed_payload(R"({"v":-1,"version":"2.0.0","downloadUrl":""})");
  const auto [bad_url, bad_url_sig] = signed_payload(R"({"v":1,"version":"2.0.0","downloadUrl":7})");
  // The key has the right length of 32 bytes, so it fails as a curve point and not by its size.
  std::string off_curve(32, '\0');
  off_curve[0] = 2;  // y = 2 has no x on the curve
  const struct {
    const char* what;
    std::string payload, sig;
    std::vector<std::string> keys;
    std::string error;  // a prefix of the expected text
  } cases[] = {
      {"payload without padding", "YWI", sig, {key}, "bad payload b64: invalid length"},
      {"payload with stray bits", "QR==", sig, {key}, "bad payload b64: invalid last symbol"},
      {"signature not base64", b64(kPayload), "!!!!", {key}, "bad signature b64: invalid symbol"},
      {"63-byte signature", b64(kPayload), b64(std::string(63, 's')), {"zz"}, "signature must be 64 bytes"},
      {"65-byte signature", b64(kPayload), b64(std::string(65, 's')), {"zz"}, "signature must be 64 bytes"},
      {"key not hexadecimal", b64(kPayload), sig, {"zz" + key.substr(2)}, "bad hex: invalid character 'z'"},
      {"key of odd length", b64(kPayload), sig, {key.substr(1)}, "bad hex: odd number of digits"},
      {"key of 31 bytes", b64(kPayload), sig, {key.substr(2)}, "expected 32 bytes"},
      {"key off the curve", b64(kPayload), sig, {encode_hex(off_curve)}, "bad embedded key: "},
      {"no key at all", b64(kPayload), sig, {""}, "no release key is built into this program"},
      {"signed without the tag",
       b64(kPayload),
       b64(maker.sign(kPayload)),
       {key},
       "signature does not match any trusted key"},
      {"signed with another tag",
       b64(kPayload),
       b64(maker.sign("talewright-other-purpose/v1.00\n" + kPayload)),
       {key},
       "signature does not match any trusted key"},
      {"future format", v2, v2_sig, {key}, "unsupported notice version 2"},
      {"missing link", no_url, no_url_sig, {key}, "notice parse failed: missing field `downloadUrl`"},
      {"trailing text", trailing, trailing_sig, {key}, "notice parse failed: "},
      {"negative v", bad_v, bad_v_sig, {key}, "notice parse failed: invalid type for field `v`"},
      {"link not text", bad_url, bad_url_sig, {key}, "notice parse failed: invalid type for field `downloadUrl`"},
  };
  for (const auto& c : cases) {
    const auto result = verify_release_notice(c.payload, c.sig, c.keys);
    EXPECT_FALSE(result.ok()) << c.what;
    // rfind with position 0 finds the text just at the start, so this is a test for a prefix.
    EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << c.what << ": " << result.error;
  }
}

// Base64 of the raw key is turned into hex, and hex passes through. An empty setting stays an
// empty entry, and an unreadable one is kept as it is, so that verifying reports the bad key.
TEST(ReleaseNotice, BuildSettingKeyMayBeHexOrBase64) {
  const Signer maker(7);
  // The length is given because raw key bytes may include a zero, which would end a C string
  // early.
  const std::string raw(reinterpret_cast<const char*>(maker.pk), sizeof maker.pk);
  EXPECT_EQ(trusted_keys_from_setting(b64(raw)), std::vector<std::string>{maker.key_hex()});
  EXPECT_EQ(trusted_keys_from_setting(maker.key_hex()), std::vector<std::string>{maker.key_hex()});
  EXPECT_EQ(trusted_keys_from_setting(""), std::vector<std::string>{""});
  const auto bad =
      verify_release_notice(b64(kPayload), b64(maker.notice_sig(kPayload)), trusted_keys_from_setting("not a key!"));
  EXPECT_EQ(bad.error.rfind("bad hex: ", 0), 0u) << bad.error;
}

// Padding is required, and bits left over must be zero: "QQ==" gives "A", but "QR==" has a 1 in
// the last unused bit and is refused. Spaces, line ends, text after the padding and the URL
// alphabet's "-" and "_" are refused as well.
TEST(TextCodecs, Base64IsStrict) {
  const struct {
    const char* in;
    const char* out;  // nullptr: refused
  } cases[] = {{"", ""},          {"QQ==", "A"},       {"QUI=", "AB"},    {"QUJD", "ABC"},
               {"QQ", nullptr},   {"QR==", nullptr},   {"Q===", nullptr}, {"QQ==QUJD", nullptr},
               {"QU I", nullptr}, {"QUJD\n", nullptr}, {"-_-_", nullptr}};
  for (const auto& c : cases) {
    const auto r = decode_base64(c.in);
    EXPECT_EQ(r.ok(), c.out != nullptr) << c.in;
    if (c.out) {
      EXPECT_EQ(r.value, c.out) << c.in;
    }
  }
}

// The host is compared as a whole and without regard to case, so a longer name that begins or ends
// with the expected one fails. A port must be a number. What stands before an "@" isn't the host,
// and a backslash or a space makes the link fail.
TEST(DownloadLink, TrustsOnlyHttpsToTheMakerOrTheDownloadHost) {
  const struct {
    const char* url;
    bool trusted;
  } cases[] = {
      {"https://talewright.example/download", true},
      {"https://www.talewright.example/", true},
      {"HTTPS://Talewright.Example/x", true},
      {"https://talewright.example:8443/x", true},
      {"https://files.cdn.example/t.dmg", true},
      {"http://talewright.example/download", false},
      {"https://eviltalewright.example/", false},
      {"https://talewright.example.evil.test/", false},
      {"https://talewright.example@evil.test/", false},
      {"https://evil.test\\@talewright.example/", false},
      {"https://talewright.example:80ab/", false},
      {"https://", false},
      {"https://talewright.example /x", false},
      {"javascript:alert(1)//talewright.example", false},
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_trusted_download_link(c.url, "talewright.example", "files.cdn.example"), c.trusted) << c.url;
  // With no expected hosts set, no link is accepted; an empty setting must not match just any
  // host.
  EXPECT_FALSE(is_trusted_download_link("https://talewright.example/", "", ""));
  EXPECT_FALSE(is_trusted_download_link("https://x.y/", "", ""));
}

}  // namespace
}  // namespace tw::safety
