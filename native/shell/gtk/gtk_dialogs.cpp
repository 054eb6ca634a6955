/*
 * Runs native file and message dialogs and hands the user's answer back as plain C++ values. Each
 * call builds a dialog over the window that parent_of_ finds for the label, fills it from the
 * options, blocks in gtk_dialog_run, reads the answer and then destroys the dialog. Open and save
 * share the filter and directory helpers. Cancelling yields an empty vector, an empty optional or
 * false.
 */
#include "shell/gtk/gtk_dialogs.h"

#include <sys/stat.h>

namespace tw::shell::gtk {

namespace {
// Gives the chooser one named filter per entry; the chooser takes ownership of each GtkFileFilter,
// so none is freed here. Extensions are expected without their dot, since "*." is put in front.
void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const auto& f : filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, f.name.c_str());
    for (const auto& ext : f.extensions) {
      // Handled apart because the general path would build "*.*", which misses names without a
      // dot.
      if (ext == "*") {
        gtk_file_filter_add_pattern(filter, "*");
        continue;
      }
      // Match the extension in any letter case.
      std::string pattern = "*.";
      // Letters become two-case sets and other characters stay as they are: "mp3" turns into
      // "*.[mM][pP]3".
      for (char c : ext) {
        if (g_ascii_isalpha(c)) {
          pattern += '[';
          pattern += g_ascii_tolower(c);
          pattern += g_ascii_toupper(c);
          pattern += ']';
        } else {
          pattern += c;
        }
      }
      gtk_file_filter_add_pattern(filter, pattern.c_str());
    }
    gtk_file_chooser_add_filter(chooser, filter);
  }
}

// False also when stat fails, so a path that does not exist counts as no directory.
bool is_directory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

std::vector<std::string> GtkDialogs::open(const std::string& window_label, const OpenDialogOptions& o) {
  const GtkFileChooserAction action =
      o.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
  GtkWidget* dialog =
      gtk_file_chooser_dialog_new(o.title.empty() ? "Open" : o.title.c_str(), parent_of_(window_label), action,
                                  "_Cancel", GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_select_multiple(chooser, o.multiple);
  add_filters(chooser, o.filters);
  // A directory becomes the folder shown, while any other path is handed over as the file to
  // select.
  if (o.default_path) {
    if (is_directory(*o.default_path))
      gtk_file_chooser_set_current_folder(chooser, o.default_path->c_str());
    else
      gtk_file_chooser_set_filename(chooser, o.default_path->c_str());
  } else if (o.directory) {
    // Recent lists files only: a folder is chosen from a folder's listing, so start at home.
    gtk_file_chooser_set_current_folder(chooser, g_get_home_dir());
  }
  std::vector<std::string> out;
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    // The list and each string in it belong to the caller: the strings are copied and freed one by
    // one, then the list itself.
    GSList* files = gtk_file_chooser_get_filenames(chooser);
    for (GSList* l = files; l; l = l->next) {
      out.emplace_back(static_cast<char*>(l->data));
      g_free(l->data);
    }
    g_slist_free(files);
  }
  // The answer must be read before this, because the chooser goes away with the dialog.
  gtk_widget_destroy(dialog);
  return out;
}

std::optional<std::string> GtkDialogs::save(const std::string& window_label, const SaveDialogOptions& o) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new(o.title.empty() ? "Save" : o.title.c_str(), parent_of_(window_label),
                                                  GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel", GTK_RESPONSE_CANCEL, "_Save",
                                                  GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  add_filters(chooser, o.filters);
  if (o.default_path) {
    // Three cases follow: an existing directory sets only the folder, a bare name sets a folder
    // and the name, and a path with a slash is split into both.
    const std::string& p = *o.default_path;
    if (is_directory(p)) {
      gtk_file_chooser_set_current_folder(chooser, p.c_str());
    } else if (p.find('/') == std::string::npos) {
      // A bare name opens in Documents (else home), never the program's working directory.
      const char* docs = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
      // The null test comes first because the Documents folder may be unset, and a std::string
      // cannot be built from null.
      gtk_file_chooser_set_current_folder(chooser, docs && is_directory(docs) ? docs : g_get_home_dir());
      gtk_file_chooser_set_current_name(chooser, p.c_str());
    } else {
      // "/home/u/a.txt" splits into "/home/u" and "a.txt". If that directory is missing, the
      // chooser keeps its own folder but still proposes the name. Both strings are ours to free.
      gchar* dir = g_path_get_dirname(p.c_str());
      gchar* base = g_path_get_basename(p.c_str());
      if (is_directory(dir)) gtk_file_chooser_set_current_folder(chooser, dir);
      gtk_file_chooser_set_current_name(chooser, base);
      g_free(dir);
      g_free(base);
    }
  }
  std::optional<std::string> out;
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    gchar* name = gtk_file_chooser_get_filename(chooser);
    if (name) out = std::string(name);
    g_free(name);
  }
  gtk_widget_destroy(dialog);
  return out;
}

bool GtkDialogs::message(const std::string& window_label, const MessageDialogOptions& o) {
  // Error and warning win over the question icon; a cancel label only matters for the remaining
  // kinds.
  const GtkMessageType type = o.kind == MessageKind::Error     ? GTK_MESSAGE_ERROR
                              : o.kind == MessageKind::Warning ? GTK_MESSAGE_WARNING
                              : o.cancel_label                 ? GTK_MESSAGE_QUESTION
                                                               : GTK_MESSAGE_INFO;
  GtkWidget* dialog =
      gtk_message_dialog_new(parent_of_(window_label), GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s", o.title.c_str());
  // The text goes through "%s" so that a percent sign in it is not read as a format.
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", o.message.c_str());
  if (o.cancel_label) gtk_dialog_add_button(GTK_DIALOG(dialog), o.cancel_label->c_str(), GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(dialog), o.ok_label.c_str(), GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  // Closing the dialog or pressing Escape gives another response, so it counts as not confirmed
  // even when OK is the only button.
  const bool ok = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
  gtk_widget_destroy(dialog);
  return ok;
}

}  // namespace tw::shell::gtk
