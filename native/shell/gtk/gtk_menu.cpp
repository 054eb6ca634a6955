// GTK menu bar built from the program's menu specs. Stored accelerator texts
// keep their macOS meaning and are translated here; a text GTK cannot take
// leaves its item without an accelerator.
#include "shell/gtk/gtk_menu.h"

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>

#include "menu/linux_accelerator.h"

namespace tw::shell::gtk {

namespace {

// Handler data for one item: its own copy of the id, and a callback shared by all items of the
// same bar.
struct Activation {
  std::string id;
  std::shared_ptr<MenuActivated> on_activate;
};

void on_item_activate(GtkMenuItem*, gpointer data) {
  auto* a = static_cast<Activation*>(data);
  // An empty callback is skipped, since calling an empty std::function throws.
  if (*a->on_activate) (*a->on_activate)(a->id);
}

// GTK calls this when the signal closure is released, so the data lives exactly as long as the
// handler.
void free_activation(gpointer data, GClosure*) {
  delete static_cast<Activation*>(data);
}

// Translates the stored text, lets GTK parse it, then checks that GTK accepts the combination. GTK
// reports a failed parse as key 0. The outputs are meaningful only when this returns true.
bool parse_accelerator(const std::string& text, guint& key, GdkModifierType& mods) {
  const auto translated = menu::translate_accelerator(text);
  if (!translated) return false;
  gtk_accelerator_parse(translated->gtk_text().c_str(), &key, &mods);
  return key != 0 && gtk_accelerator_valid(key, mods);
}

// Live handle to one normal or check item. It holds its own reference to the widget, so a
// MenuItemRef kept by a caller still points to a valid object after the bar is gone. The
// accelerator group is borrowed and must outlive the item's use of it.
class GtkItem : public MenuItem {
 public:
  GtkItem(std::string id, GtkWidget* widget, GtkAccelGroup* group, bool check)
      : id_(std::move(id)), widget_(GTK_WIDGET(g_object_ref(widget))), group_(group), check_(check) {}
  ~GtkItem() override { g_object_unref(widget_); }

  const std::string& id() const override { return id_; }
  void set_enabled(bool enabled) override { gtk_widget_set_sensitive(widget_, enabled); }
  bool is_enabled() const override { return gtk_widget_get_sensitive(widget_); }

  void set_checked(bool checked) override {
    // Plain items ignore the call, and an unchanged mark returns early.
    if (!check_ || is_checked() == checked) return;
    // Setting the mark emits "activate"; blocked so a command never fires the item's event.
    g_signal_handler_block(widget_, handler_);
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget_), checked);
    g_signal_handler_unblock(widget_, handler_);
  }
  bool is_checked() const override { return check_ && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(widget_)); }

  bool set_accelerator(const std::optional<std::string>& accelerator) override {
    // The old key is removed first, so a text that fails to parse leaves the item with no
    // accelerator rather than the previous one. Passing no text clears the key and counts as
    // success.
    if (key_ != 0) gtk_widget_remove_accelerator(widget_, group_, key_, mods_);
    key_ = 0;
    mods_ = GdkModifierType(0);
    if (!accelerator) return true;
    guint key = 0;
    GdkModifierType mods = GdkModifierType(0);
    if (!parse_accelerator(*accelerator, key, mods)) return false;
    gtk_widget_add_accelerator(widget_, "activate", group_, key, mods, GTK_ACCEL_VISIBLE);
    // Recorded only after a successful parse, because the next change needs this exact pair to
    // remove the accelerator.
    key_ = key;
    mods_ = mods;
    return true;
  }

  // Call once, before any set_checked that changes the mark, since that method blocks the handler
  // id stored here.
  void connect(std::shared_ptr<MenuActivated> on_activate) {
    handler_ = g_signal_connect_data(widget_, "activate", G_CALLBACK(on_item_activate),
                                     new Activation{id_, std::move(on_activate)}, free_activation, GConnectFlags(0));
  }

 private:
  std::string id_;
  GtkWidget* widget_;
  GtkAccelGroup* group_;
  bool check_;
  gulong handler_ = 0;
  // Zero means that no accelerator is attached.
  guint key_ = 0;
  GdkModifierType mods_ = GdkModifierType(0);
};

// ---- predefined items ----

struct Predefined {
  PredefinedItem which;
  GtkWidget* bar;  // lives for the whole run
  std::string label;
};

// GTK returns the topmost ancestor, which is not a window while the bar is unpacked; the result is
// then null and callers must test for it.
GtkWindow* window_of(GtkWidget* bar) {
  GtkWidget* top = gtk_widget_get_toplevel(bar);
  return GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;
}

// Depth-first search that stops at the first web view. Only the list is freed, as the children
// still belong to their container.
WebKitWebView* find_web_view(GtkWidget* widget) {
  if (WEBKIT_IS_WEB_VIEW(widget)) return WEBKIT_WEB_VIEW(widget);
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  WebKitWebView* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* l = children; l && !found; l = l->next) found = find_web_view(GTK_WIDGET(l->data));
  g_list_free(children);
  return found;
}

// The focused web view of the window, or its first one.
WebKitWebView* target_web_view(GtkWindow* window) {
  // Walks up from the focused widget, so focus on something inside a web view still finds that
  // view.
  for (GtkWidget* w = gtk_window_get_focus(window); w; w = gtk_widget_get_parent(w))
    if (WEBKIT_IS_WEB_VIEW(w)) return WEBKIT_WEB_VIEW(w);
  return find_web_view(GTK_WIDGET(window));
}

void for_each_toplevel(const std::function<void(GtkWindow*)>& fn) {
  GList* windows = gtk_window_list_toplevels();
  for (GList* l = windows; l; l = l->next) {
    GtkWindow* w = GTK_WINDOW(l->data);
    // Leaves out popup windows, such as those that show menus, and hidden windows.
    if (gtk_window_get_window_type(w) == GTK_WINDOW_TOPLEVEL && gtk_widget_get_visible(GTK_WIDGET(w))) fn(w);
  }
  g_list_free(windows);
}

// Null means that the item is not an editing command, which on_predefined uses to choose between
// its two paths.
const char* editing_command(PredefinedItem which) {
  switch (which) {
    case PredefinedItem::Undo:
      return WEBKIT_EDITING_COMMAND_UNDO;
    case PredefinedItem::Redo:
      return WEBKIT_EDITING_COMMAND_REDO;
    case PredefinedItem::Cut:
      return WEBKIT_EDITING_COMMAND_CUT;
    case PredefinedItem::Copy:
      return WEBKIT_EDITING_COMMAND_COPY;
    case PredefinedItem::Paste:
      return WEBKIT_EDITING_COMMAND_PASTE;
    case PredefinedItem::SelectAll:
      return WEBKIT_EDITING_COMMAND_SELECT_ALL;
    default:
      return nullptr;
  }
}

// Editing items go to the web view as WebKit commands and do nothing without a window or view. The
// others act on the window holding the bar, except Quit and Hide, which go through every visible
// toplevel.
void on_predefined(GtkMenuItem*, gpointer data) {
  auto* p = static_cast<Predefined*>(data);
  GtkWindow* window = window_of(p->bar);
  if (const char* command = editing_command(p->which)) {
    if (!window) return;
    if (WebKitWebView* view = target_web_view(window)) webkit_web_view_execute_editing_command(view, command);
    return;
  }
  switch (p->which) {
    case PredefinedItem::Quit:
      // Closing every window takes each window's own close path, which ends the run.
      for_each_toplevel([](GtkWindow* w) { gtk_window_close(w); });
      break;
    case PredefinedItem::Hide:
      for_each_toplevel([](GtkWindow* w) { gtk_window_iconify(w); });
      break;
    case PredefinedItem::About: {
      const std::string prefix = "About ";
      // Drops a leading "About " to get the program name: "About Foo" gives "Foo", while a label
      // without that start is used whole.
      const std::string name = p->label.rfind(prefix, 0) == 0 ? p->label.substr(prefix.size()) : p->label;
      gtk_show_about_dialog(window, "program-name", name.c_str(), nullptr);
      break;
    }
    case PredefinedItem::Minimize:
      if (window) gtk_window_iconify(window);
      break;
    case PredefinedItem::Zoom:
      if (window) gtk_window_is_maximized(window) ? gtk_window_unmaximize(window) : gtk_window_maximize(window);
      break;
    case PredefinedItem::Fullscreen:
      // The GDK window is null until the widget is realized, and then nothing is toggled. The
      // state is read from GDK on each use, so a change made by the window manager is taken into
      // account.
      if (GdkWindow* gdk = window ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr) {
        const bool full = gdk_window_get_state(gdk) & GDK_WINDOW_STATE_FULLSCREEN;
        full ? gtk_window_unfullscreen(window) : gtk_window_fullscreen(window);
      }
      break;
    case PredefinedItem::CloseWindow:
      if (window) gtk_window_close(window);
      break;
    default:
      break;
  }
}

void free_predefined(gpointer data, GClosure*) {
  delete static_cast<Predefined*>(data);
}

// Default text and key for a predefined item. An accelerator with bound false is a hint next to
// the label and is not registered with the group.
struct PredefinedLook {
  const char* label;
  const char* accelerator;  // GTK form; nullptr for none
  bool bound;               // false: shown only, the web view keeps the key for the page
};

PredefinedLook look_of(PredefinedItem which) {
  switch (which) {
    case PredefinedItem::About:
      return {"About", nullptr, false};
    case PredefinedItem::Quit:
      return {"Quit", "<Control>q", true};
    case PredefinedItem::Undo:
      return {"Undo", "<Control>z", false};
    case PredefinedItem::Redo:
      return {"Redo", "<Control><Shift>z", false};
    case PredefinedItem::Cut:
      return {"Cut", "<Control>x", false};
    case PredefinedItem::Copy:
      return {"Copy", "<Control>c", false};
    case PredefinedItem::Paste:
      return {"Paste", "<Control>v", false};
    case PredefinedItem::SelectAll:
      return {"Select All", "<Control>a", false};
    case PredefinedItem::Minimize:
      return {"Minimize", nullptr, false};
    case PredefinedItem::Zoom:
      return {"Maximize", nullptr, false};
    case PredefinedItem::Fullscreen:
      return {"Full Screen", "F11", true};
    case PredefinedItem::CloseWindow:
      return {"Close Window", nullptr, false};
    case PredefinedItem::Hide:
      return {"Hide", nullptr, false};
  }
  // Reached only for a value outside the enumerators, since every one of them returns above.
  return {"", nullptr, false};
}

// The spec's label wins over the default one. The final text also goes into the handler data,
// where the About item takes the program name from it.
GtkWidget* make_predefined(const MenuItemSpec& spec, GtkWidget* bar, GtkAccelGroup* group) {
  const PredefinedLook look = look_of(spec.predefined);
  const std::string label = spec.label.empty() ? look.label : menu::menu_label_text(spec.label);
  GtkWidget* item = gtk_menu_item_new_with_label(label.c_str());
  if (look.accelerator) {
    guint key = 0;
    GdkModifierType mods = GdkModifierType(0);
    gtk_accelerator_parse(look.accelerator, &key, &mods);
    // A bound key is registered and fires the item from the window. An unbound one is only drawn
    // on the label: Copy shows Control+C, but the keystroke still reaches the page and WebKit
    // handles it there.
    if (look.bound) {
      gtk_widget_add_accelerator(item, "activate", group, key, mods, GTK_ACCEL_VISIBLE);
    } else if (GtkWidget* child = gtk_bin_get_child(GTK_BIN(item)); GTK_IS_ACCEL_LABEL(child)) {
      gtk_accel_label_set_accel(GTK_ACCEL_LABEL(child), key, mods);
    }
  }
  g_signal_connect_data(item, "activate", G_CALLBACK(on_predefined), new Predefined{spec.predefined, bar, label},
                        free_predefined, GConnectFlags(0));
  return item;
}

// ---- building ----

struct Build {
  // State for one walk over the specs. make and fill call each other for nested submenus, and both
  // write into the caller's item map and error text, which must outlive this object.
  GtkWidget* bar;
  GtkAccelGroup* group;
  std::shared_ptr<MenuActivated> on_activate;
  std::map<std::string, MenuItemRef>& items;
  std::string& error;

  // Returns a new widget with a floating reference, which the menu shell takes over on append.
  // Only normal and check items reach the item map; the other kinds return earlier.
  GtkWidget* make(const MenuItemSpec& spec) {
    switch (spec.kind) {
      case MenuItemKind::Separator:
        return gtk_separator_menu_item_new();
      case MenuItemKind::Predefined:
        return make_predefined(spec, bar, group);
      case MenuItemKind::Submenu: {
        GtkWidget* item = gtk_menu_item_new_with_label(menu::menu_label_text(spec.label).c_str());
        GtkWidget* menu = gtk_menu_new();
        gtk_menu_set_accel_group(GTK_MENU(menu), group);
        // Recurses into the children, so their items land in the same flat map and ids must be
        // unique across the whole bar, not just within one menu.
        fill(GTK_MENU_SHELL(menu), spec.children);
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), menu);
        return item;
      }
      case MenuItemKind::Normal:
      case MenuItemKind::Check:
        break;
    }
    const bool check = spec.kind == MenuItemKind::Check;
    const std::string label = menu::menu_label_text(spec.label);
    GtkWidget* widget =
        check ? gtk_check_menu_item_new_with_label(label.c_str()) : gtk_menu_item_new_with_label(label.c_str());
    if (check) gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), spec.checked);  // before the handler
    gtk_widget_set_sensitive(widget, spec.enabled);
    // The item adds a reference of its own and leaves the floating one for the menu shell to
    // claim.
    auto item = std::make_shared<GtkItem>(spec.id, widget, group, check);
    if (!check) item->set_accelerator(spec.accelerator);  // unreadable: no accelerator, never a stop
    item->connect(on_activate);
    // emplace keeps the first item with an id. Only the first clash is reported, and building goes
    // on because the caller throws the whole bar away. Two items with empty ids clash as well.
    if (!items.emplace(spec.id, item).second && error.empty()) error = "menu item id used twice: " + spec.id;
    return widget;
  }

  void fill(GtkMenuShell* shell, const std::vector<MenuItemSpec>& specs) {
    for (const auto& spec : specs) gtk_menu_shell_append(shell, make(spec));
  }
};

}  // namespace

// Pass an empty error text: any content, even from before the call, is taken as a failure and
// gives back an empty bar.
GtkMenuBar build_gtk_menu_bar(const std::vector<MenuItemSpec>& menus, MenuActivated on_activate,
                              GtkAccelGroup* accel_group, std::string& error) {
  GtkMenuBar out;
  out.bar = gtk_menu_bar_new();
  // The callback moves into one shared object, so each handler keeps it alive after this function
  // returns.
  Build build{out.bar, accel_group, std::make_shared<MenuActivated>(std::move(on_activate)), out.items, error};
  build.fill(GTK_MENU_SHELL(out.bar), menus);
  if (!error.empty()) {
    // Releases the items' widget references first, so nothing but the bar still holds the widgets
    // when it goes.
    out.items.clear();
    // The bar was never packed and its reference is still floating; sinking makes it ours, and the
    // unref then destroys the bar.
    g_object_ref_sink(out.bar);
    g_object_unref(out.bar);
    out.bar = gtk_menu_bar_new();
    return out;
  }
  gtk_widget_show_all(out.bar);
  return out;
}

}  // namespace tw::shell::gtk
