#pragma once
// Platform-neutral menu bar: the program describes its menus as specs, the
// platform turns them into live items it can enable, check and re-accelerate.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw::shell {

enum class MenuItemKind { Normal, Check, Separator, Submenu, Predefined };

// Predefined items the platform supplies with its own behaviour.
enum class PredefinedItem {
  About,
  Quit,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  SelectAll,
  Minimize,
  Zoom,
  Fullscreen,
  CloseWindow,
  Hide
};

struct MenuItemSpec {
  MenuItemKind kind = MenuItemKind::Normal;
  std::string id;
  std::string label;
  std::optional<std::string> accelerator;  // stored text, e.g. "CmdOrCtrl+Shift+S"
  bool enabled = true;
  bool checked = false;
  PredefinedItem predefined = PredefinedItem::About;
  std::vector<MenuItemSpec> children;  // for submenus
};

class MenuItem {
 public:
  virtual ~MenuItem() = default;
  virtual const std::string& id() const = 0;
  virtual void set_enabled(bool enabled) = 0;
  virtual bool is_enabled() const = 0;
  // Changing the mark from code never fires the item's activation.
  virtual void set_checked(bool checked) = 0;
  virtual bool is_checked() const = 0;
  // Returns false when the text cannot be parsed; the item then has none.
  virtual bool set_accelerator(const std::optional<std::string>& accelerator) = 0;
};

using MenuItemRef = std::shared_ptr<MenuItem>;
using MenuActivated = std::function<void(const std::string& id)>;

}  // namespace tw::shell
