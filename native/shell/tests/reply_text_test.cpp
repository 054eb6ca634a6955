/*
 * Compares the hand-written JSON output byte for byte with the library's own, which serves as the
 * reference. String values take the fast path, while other values and errors go through a JSON
 * tree.
 */
#include "shell/reply_text.h"

#include <gtest/gtest.h>

namespace tw::shell {
namespace {

// What the bridge has always received: the JSON library's own compact text.
std::string library_text(const CommandOutcome& o) {
  Json answer = o.ok ? Json{{"ok", true}, {"value", o.value}} : Json{{"ok", false}, {"error", o.error}};
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST(ReplyText, TextsAreWrittenExactlyAsTheLibraryWritesThem) {
  std::string controls;
  for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
  controls += "\x7f";
  // The text with a nul inside is built with its length, 10, because a plain literal would end at
  // the nul.
  const std::vector<std::string> texts = {
      "",
      "plain words",
      R"(a "quoted" word, a back\slash and a /slash)",
      controls,
      "caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x93\x96 \xef\xbf\xbd",  // two, three and four bytes
      std::string("nul\0inside", 10),
      // Not UTF-8: each becomes the replacement character where the library puts it.
      "lone \xff byte",
      "cut short \xe2\x80",
      "overlong \xc0\x80",
      "surrogate \xed\xa0\x80 half",
      "past the last code point \xf4\x90\x80\x80",
      "\x80 a continuation first",
  };
  for (const auto& text : texts) {
    const auto outcome = CommandOutcome::success(text);
    EXPECT_EQ(reply_text(outcome), library_text(outcome)) << text;
    std::string alone;
    append_json_string(alone, text);
    // Parsing without exceptions marks bad input as discarded, so this shows that the string
    // stands as valid JSON without the surrounding answer.
    EXPECT_EQ(Json::parse(alone, nullptr, false).is_discarded(), false) << text;
  }
}

TEST(ReplyText, OtherAnswersAndErrorsAreUnchanged) {
  // The last one puts a byte that is not UTF-8 into an error message, which must be replaced as it
  // is in values.
  const std::vector<CommandOutcome> outcomes = {
      CommandOutcome::success(),
      CommandOutcome::success(true),
      CommandOutcome::success(Json{{"path", "/home/a \"b\""}, {"size", 12}}),
      CommandOutcome::success(Json::array({"x", 1})),
      CommandOutcome::failure("failed to open file at path: /tmp/\xff"),
  };
  for (const auto& o : outcomes) EXPECT_EQ(reply_text(o), library_text(o)) << library_text(o);
}

}  // namespace
}  // namespace tw::shell
