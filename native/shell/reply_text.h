#pragma once
// The text the page's bridge receives for one command's outcome.
#include <string>

#include "shell/command.h"

namespace tw::shell {

// `{"ok":true,"value":…}` or `{"ok":false,"error":…}`, compact. Invalid UTF-8 in a text
// (a file's bytes, say) becomes U+FFFD rather than dropping the answer.
std::string reply_text(const CommandOutcome& outcome);

// A text as a JSON string, exactly as the JSON library writes it.
void append_json_string(std::string& out, const std::string& text);

}  // namespace tw::shell
