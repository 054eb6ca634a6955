// Open, save and message dialogs. A path the writer picks joins the file scope, and its folder
// is where the next save dialog given only a file name starts.
#include <sys/stat.h>

#include "app/plugin_args.h"
#include "app/plugins.h"
#include "shell/dialog_folder.h"

namespace tw::app {

using shell::CommandOutcome;
using shell::Json;

namespace {
// Malformed parts are dropped rather than refused: a value that is not an array gives no filters,
// and entries that are not objects or extensions that are not strings are skipped.
std::vector<shell::FileFilter> filters_arg(const Json& args) {
  std::vector<shell::FileFilter> out;
  auto it = args.find("filters");
  if (it == args.end() || !it->is_array()) return out;
  for (const auto& f : *it) {
    if (!f.is_object()) continue;
    shell::FileFilter filter;
    filter.name = f.value("name", std::string());
    for (const auto& e : f.value("extensions", Json::array()))
      if (e.is_string()) filter.extensions.push_back(e.get<std::string>());
    out.push_back(std::move(filter));
  }
  return out;
}

// stat follows links, so a link to a folder counts as one. A path that cannot be examined counts
// as no folder.
bool is_directory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An absent or unknown kind falls back to Info.
shell::MessageKind kind_arg(const Json& args) {
  const std::string kind = text_arg(args, "kind").value_or("info");
  if (kind == "warning") return shell::MessageKind::Warning;
  if (kind == "error") return shell::MessageKind::Error;
  return shell::MessageKind::Info;
}
}  // namespace

shell::Plugin dialog_plugin(std::shared_ptr<shell::FileScope> scope) {
  shell::Plugin p;
  p.name = "dialog";
  // Held by a shared pointer so that copies of the callback see the same folder. It starts empty
  // and is updated by both open and save.
  auto last_folder = std::make_shared<std::string>();
  p.invoke = [scope, last_folder](shell::Application& app, const std::string& op,
                                  const shell::CommandCall& call) -> std::optional<CommandOutcome> {
    auto& dialogs = app.backend().dialogs();
    const Json& a = call.args;
    if (op == "open") {
      shell::OpenDialogOptions o;
      o.title = text_arg(a, "title").value_or("");
      o.default_path = text_arg(a, "defaultPath");
      o.filters = filters_arg(a);
      o.multiple = bool_arg(a, "multiple");
      o.directory = bool_arg(a, "directory");
      auto chosen = dialogs.open(call.window_label, o);
      // The directory flag goes with the grant, so a picked folder is granted as a folder and a
      // picked file as a single file.
      for (const auto& path : chosen) scope->grant(path, o.directory);
      // A cancelled dialog answers null and keeps the remembered folder. Returning here also
      // protects the front() calls below, which need at least one path.
      if (chosen.empty()) return CommandOutcome::success(nullptr);
      *last_folder = shell::chosen_folder(chosen.front(), o.directory);
      // With multiple set the answer is an array even for one path; otherwise it is a plain
      // string.
      if (o.multiple) return CommandOutcome::success(Json(chosen));
      return CommandOutcome::success(chosen.front());
    }
    if (op == "save") {
      shell::SaveDialogOptions o;
      o.title = text_arg(a, "title").value_or("");
      o.default_path = shell::save_dialog_start(text_arg(a, "defaultPath"), *last_folder, app.paths(), is_directory);
      o.filters = filters_arg(a);
      auto chosen = dialogs.save(call.window_label, o);
      if (!chosen) return CommandOutcome::success(nullptr);
      // The page can write to the chosen path only after this grant, since file operations check
      // the same kind of scope.
      scope->grant(*chosen, false);
      *last_folder = shell::chosen_folder(*chosen, false);
      return CommandOutcome::success(*chosen);
    }
    if (op == "message" || op == "ask" || op == "confirm") {
      shell::MessageDialogOptions o;
      o.title = text_arg(a, "title").value_or(app.config().product_name);
      auto message = text_arg(a, "message");
      if (!message) return missing(op.c_str(), "message");
      o.message = *message;
      o.kind = kind_arg(a);
      o.ok_label = text_arg(a, "okLabel").value_or(op == "ask" ? "Yes" : "OK");
      // A plain message gets no cancel label. By default ask shows Yes and No, while confirm shows
      // OK and Cancel.
      if (op != "message") o.cancel_label = text_arg(a, "cancelLabel").value_or(op == "ask" ? "No" : "Cancel");
      const bool ok = dialogs.message(call.window_label, o);
      // A plain message asks nothing, so it answers true however it was closed.
      return CommandOutcome::success(op == "message" ? true : ok);
    }
    return std::nullopt;
  };
  return p;
}

}  // namespace tw::app
