#pragma once
// Where a save dialog starts. GTK opens a dialog given only a file name in the process's working
// directory, which is wherever the program was started from; the writer expects a folder of
// their own instead.
#include <functional>
#include <optional>
#include <string>

#include "shell/paths.h"

namespace tw::shell {

using IsDirectory = std::function<bool(const std::string&)>;

// The suggested path to hand the dialog: unchanged when it names an existing folder or a file in
// one (the open project's folder, sent by the page); otherwise its file name in the folder the
// writer last chose, else in the documents folder, else in the home folder.
std::string save_dialog_start(const std::optional<std::string>& suggested, const std::string& last_folder,
                              const Paths& paths, const IsDirectory& is_directory);

// The folder a chosen path leaves behind for the next dialog: the path itself for a folder,
// else the folder it lies in.
std::string chosen_folder(const std::string& chosen, bool is_folder);

}  // namespace tw::shell
