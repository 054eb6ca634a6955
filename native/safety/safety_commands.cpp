/*
 * Connects named commands to the save, backup, lock and notice functions. Each table entry gives a
 * command's name, arguments, permitted windows and handler; the handler reads the arguments from
 * the call, runs the function and turns its result into a CommandOutcome. Handlers read arguments
 * under the same keys and types as the entries declare, so the two must change together. The only
 * state kept here between calls is the set of partly received saves.
 */
#include "safety/safety_commands.h"

#include "build_settings.h"
#include "safety/atomic_save.h"
#include "safety/backups.h"
#include "safety/locks.h"
#include "safety/release_notice.h"
#include "safety/staged_save.h"

namespace tw::safety {

namespace {
using app::ArgType;
using app::CommandOutcome;
using shell::Json;

const std::string& data_dir(shell::Application& app) {
  return app.paths().data_dir;
}
// For required arguments only: a missing key or a value that is not text throws.
std::string text(const shell::CommandCall& call, const char* key) {
  return call.args.at(key).get<std::string>();
}

// An absent key and a null both give nullopt, so the page may do either. An empty text is still a
// value.
std::optional<std::string> optional_text(const shell::CommandCall& call, const char* key) {
  const auto it = call.args.find(key);
  if (it == call.args.end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}

// For functions that return only an error text, where empty means success.
CommandOutcome done(const std::string& error) {
  return error.empty() ? CommandOutcome::success() : CommandOutcome::failure(error);
}

// Needs a value that Json can be built from directly, such as the count from project_locks_clear.
// acquire builds its object by hand instead.
template <class T>
CommandOutcome answer(const Result<T>& result) {
  return result.ok() ? CommandOutcome::success(Json(result.value)) : CommandOutcome::failure(result.error);
}

CommandOutcome rotate(shell::Application& app, const shell::CommandCall& call) {
  RotateRequest request;
  request.source = text(call, "source");
  request.keep = call.args.at("keep").get<std::uint32_t>();
  request.tag = optional_text(call, "tag");
  request.label = optional_text(call, "label");
  request.content = optional_text(call, "content");
  // When the argument is absent or null, min_gap_ms keeps the value RotateRequest starts with.
  if (const auto it = call.args.find("minGapMs"); it != call.args.end() && !it->is_null()) {
    // Without this test -5 would wrap to 18446744073709551611 when read as unsigned. Unsigned
    // values are let through first, because one above the signed 64-bit range would look negative
    // in the second test.
    if (!it->is_number_unsigned() && it->get<std::int64_t>() < 0)
      return CommandOutcome::failure(
          "invalid args `minGapMs` for command `rotate_tlwp_backup`: expected an unsigned integer or null");
    request.min_gap_ms = it->get<std::uint64_t>();
  }
  return answer(rotate_backup(data_dir(app), request, wall_clock_ms()));
}

// The whole text at once, or (with `part`) one part of it in turn: the file is written when the
// part marked `last` arrives.
CommandOutcome save(shell::Application&, const shell::CommandCall& call) {
  // Taken by reference, since this can be the text of a whole project and a copy would double the
  // memory. It stays valid as long as the call does.
  const auto& content = call.args.at("content").get_ref<const std::string&>();
  const auto part = call.args.find("part");
  if (part == call.args.end() || part->is_null()) return done(save_file_atomic(text(call, "path"), content));
  // Static, because the parts of one save come in separate calls and must find what the earlier
  // ones left. StagedSaves has no lock of its own, so two threads must not add parts at the same
  // time.
  static StagedSaves staged;
  const auto last = call.args.find("last");
  // A `last` that is missing, null or not a boolean means more parts follow. For a text in three
  // parts, the calls carry part 0, 1 and 2, and only the third sets `last` and writes the file.
  const bool is_last = last != call.args.end() && last->is_boolean() && last->get<bool>();
  return done(staged.add(text(call, "path"), part->get<std::uint64_t>(), content, is_last));
}

CommandOutcome listing(shell::Application& app, const shell::CommandCall& call) {
  // Starts as an array because a default Json is null, and the page would get null instead of an
  // empty list when there are no backups.
  Json list = Json::array();
  for (const auto& entry : list_backups(data_dir(app), text(call, "stem"))) list.push_back(to_json(entry));
  return CommandOutcome::success(list);
}

CommandOutcome summary(shell::Application& app, const shell::CommandCall&) {
  Json list = Json::array();
  for (const auto& project : backups_summary(data_dir(app))) list.push_back(to_json(project));
  return CommandOutcome::success(list);
}

// A project held by another copy is not a failure here: the page must look at held_by_other before
// it treats the project as its own.
CommandOutcome acquire(shell::Application& app, const shell::CommandCall& call) {
  const auto status = project_lock_acquire(data_dir(app), text(call, "path"), LockProbe::system());
  if (!status.ok()) return CommandOutcome::failure(status.error);
  return CommandOutcome::success(
      {{"held_by_other", status.value.held_by_other}, {"holder_pid", status.value.holder_pid}});
}

CommandOutcome verify(shell::Application&, const shell::CommandCall& call) {
  // The signature is checked before the link, so the link test only sees a notice that was signed.
  // A bad link does not fail the command, and the version still reaches the page.
  auto notice = verify_release_notice(text(call, "payloadB64"), text(call, "sigB64"),
                                      trusted_keys_from_setting(settings::kReleasePublicKey));
  if (!notice.ok()) return CommandOutcome::failure(notice.error);
  // A link the page may not open is dropped; the page then offers the welcome page.
  if (!is_trusted_download_link(notice.value.download_url, settings::kMakerDomain, settings::kDownloadHost))
    notice.value.download_url.clear();
  // downloadUrl is sent even when the link was dropped, then as an empty text.
  return CommandOutcome::success({{"version", notice.value.version}, {"downloadUrl", notice.value.download_url}});
}
}  // namespace

// Every command added here carries the same window list, kMainOnly, as these commands read or
// change project files, locks and backups.
void add_project_file_commands(app::CommandTable& table) {
  const auto& main = app::kMainOnly;
  table.add({"save_file_atomic",
             {{"path", ArgType::Text},
              {"content", ArgType::Text},
              {"part", ArgType::UnsignedOrNull},
              {"last", ArgType::BoolOrNull}},
             main,
             save});
  table.add({"project_lock_acquire", {{"path", ArgType::Text}}, main, acquire});
  // The probe is made inside the handler, at each call. One made at registration would keep
  // writing the start-up time, and the lock would go stale after 120 seconds.
  table.add({"project_lock_refresh",
             {{"path", ArgType::Text}},
             main,
             [](shell::Application& app, const shell::CommandCall& call) {
               return done(project_lock_refresh(data_dir(app), text(call, "path"), LockProbe::system()));
             }});
  table.add({"project_lock_release",
             {{"path", ArgType::Text}},
             main,
             [](shell::Application& app, const shell::CommandCall& call) {
               return done(project_lock_release(data_dir(app), text(call, "path"), LockProbe::system()));
             }});
  // Takes no probe, because the locks are removed whoever holds them.
  table.add({"project_locks_clear", {}, main, [](shell::Application& app, const shell::CommandCall&) {
               return answer(project_locks_clear(data_dir(app)));
             }});
  // minGapMs is declared as a signed integer, so the handler itself has to turn negative values
  // away.
  table.add({"rotate_tlwp_backup",
             {{"source", ArgType::Text},
              {"keep", ArgType::U32},
              {"tag", ArgType::TextOrNull},
              {"label", ArgType::TextOrNull},
              {"minGapMs", ArgType::IntOrNull},
              {"content", ArgType::TextOrNull}},
             main,
             rotate});
  table.add({"list_backups", {{"stem", ArgType::Text}}, main, listing});
  table.add({"backups_summary", {}, main, summary});
  table.add({"delete_project_backups",
             {{"stem", ArgType::Text}},
             main,
             [](shell::Application& app, const shell::CommandCall& call) {
               return answer(delete_project_backups(data_dir(app), text(call, "stem")));
             }});
}

// The handler uses neither the data directory nor the project files, only the two texts and the
// build settings.
void add_release_notice_command(app::CommandTable& table) {
  // Any of our windows: the update banner runs in every page.
  table.add({"verify_release_notice", {{"payloadB64", ArgType::Text}, {"sigB64", ArgType::Text}}, {}, verify});
}

}  // namespace tw::safety
