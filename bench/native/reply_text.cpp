// Cost of the shell's answer carrying a large project's text to the page, against the JSON
// library's own writer for the same answer. Usage: bench_reply_text
#include "shell/reply_text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median_ms(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// About the size of the large generated project's file: beat prose in paragraphs, with the
// quotes, new lines and accented letters a project's JSON text holds.
std::string project_like_text(size_t bytes) {
  const std::string piece =
      "    \"notes\": \"<p>the harbour light fell across wet stones while she counted the boats, "
      "and \\\"caf\xc3\xa9\\\" \xe2\x80\x94 he said \xe2\x80\x94 was shut.</p>\",\n";
  std::string text = "{\n";
  while (text.size() < bytes) text += piece;
  return text + "}\n";
}

}  // namespace

int main() {
  using tw::shell::CommandOutcome;
  using tw::shell::Json;
  const std::string text = project_like_text(1200 * 1024);
  const CommandOutcome outcome = CommandOutcome::success(text);
  const int runs = 15;
  std::vector<double> ours, library;
  size_t check = 0;
  for (int r = 0; r < runs; ++r) {
    auto start = Clock::now();
    check += tw::shell::reply_text(outcome).size();
    ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    start = Clock::now();
    const Json answer{{"ok", true}, {"value", outcome.value}};
    check -= answer.dump(-1, ' ', false, Json::error_handler_t::replace).size();
    library.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  const double a = median_ms(ours), b = median_ms(library);
  std::printf("answer with a %zu KB text: %.2f ms; the JSON library's writer: %.2f ms; ratio %.2f\n",
              text.size() / 1024, a, b, b > 0 ? a / b : 0.0);
  // Both writers must give the same text, or the figure compares different work.
  if (check != 0) {
    std::printf("the two answers differ in length\n");
    return 1;
  }
  return 0;
}
