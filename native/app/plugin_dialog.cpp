// Open, save and message dialogs. A path the writer picks joins the file scope, and its folder
// is where the next save dialog given only a file name starts.
#include <sys/stat.h>

#include <filesystem>

#include "app/plugin_args.h"
#include "app/plugins.h"
#include "shell/dialog_folder.h"

namespace tw::app {

using shell::CommandOutcome;
using shell::Json;

namespace {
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

bool is_directory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ascii_lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A name typed without the extension of any offered filter ("My Novel") takes the first
// filter's, as the dialog's filter promised; a filter for every file keeps any name.
std::string with_filter_extension(const std::string& path, const std::vector<shell::FileFilter>& filters) {
  const auto slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  const std::string ext = dot == std::string::npos || dot == 0 ? "" : ascii_lower(name.substr(dot + 1));
  std::string first;
  for (const auto& f : filters)
    for (const auto& e : f.extensions) {
      if (e == "*" || (!ext.empty() && ascii_lower(e) == ext)) return path;
      if (first.empty()) first = e;
    }
  return first.empty() ? path : path + "." + first;
}

bool file_exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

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
      for (const auto& path : chosen) scope->grant(path, o.directory);
      if (chosen.empty()) return CommandOutcome::success(nullptr);
      *last_folder = shell::chosen_folder(chosen.front(), o.directory);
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
      const std::string path = with_filter_extension(*chosen, o.filters);
      // The dialog asked about replacing the name as typed, not this one.
      if (path != *chosen && file_exists(path)) {
        shell::MessageDialogOptions ask;
        ask.title = "Replace “" + path.substr(path.rfind('/') + 1) + "”?";
        ask.message = "A file with this name already exists in that folder. Replacing it overwrites its contents.";
        ask.kind = shell::MessageKind::Warning;
        ask.ok_label = "Replace";
        ask.cancel_label = "Cancel";
        if (!dialogs.message(call.window_label, ask)) return CommandOutcome::success(nullptr);
      }
      chosen = path;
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
      if (op != "message") o.cancel_label = text_arg(a, "cancelLabel").value_or(op == "ask" ? "No" : "Cancel");
      const bool ok = dialogs.message(call.window_label, o);
      return CommandOutcome::success(op == "message" ? true : ok);
    }
    return std::nullopt;
  };
  return p;
}

}  // namespace tw::app
