#pragma once
// Native open, save and message dialogs. Every call is modal and returns once
// the writer has answered.
#include <optional>
#include <string>
#include <vector>

namespace tw::shell {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot
};

struct OpenDialogOptions {
  std::string title;
  std::optional<std::string> default_path;
  std::vector<FileFilter> filters;
  bool multiple = false;
  bool directory = false;
};

struct SaveDialogOptions {
  std::string title;
  std::optional<std::string> default_path;  // a folder, a file name or a full path
  std::vector<FileFilter> filters;
};

enum class MessageKind { Info, Warning, Error };

struct MessageDialogOptions {
  std::string title;
  std::string message;
  MessageKind kind = MessageKind::Info;
  std::string ok_label = "OK";
  std::optional<std::string> cancel_label;  // present: a question with two buttons
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Empty list: cancelled.
  virtual std::vector<std::string> open(const std::string& window_label, const OpenDialogOptions& options) = 0;
  virtual std::optional<std::string> save(const std::string& window_label, const SaveDialogOptions& options) = 0;
  // True for the OK button.
  virtual bool message(const std::string& window_label, const MessageDialogOptions& options) = 0;
};

}  // namespace tw::shell
