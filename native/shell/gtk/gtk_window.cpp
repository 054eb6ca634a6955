/*
 * Drives one GTK window and the web view in it on behalf of the platform-neutral window interface.
 * Most methods pass straight to a GTK or WebKit call on the stored widgets. The closing flag
 * orders the end of life: once it is set, scripts are dropped and further close or destroy calls
 * do nothing.
 */
#include "shell/gtk/gtk_window.h"

namespace tw::shell::gtk {

GtkShellWindow::GtkShellWindow(const WindowConfig& config, GtkWidget* window, GtkWidget* box, WebKitWebView* view)
    : label_(config.label), window_(window), box_(box), view_(view) {}

void GtkShellWindow::eval(const std::string& script) {
  if (closing) return;
  // The length is passed explicitly, and with no callback the script's result is discarded.
  webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

void GtkShellWindow::set_min_size(unsigned width, unsigned height) {
  GdkGeometry hints{};
  hints.min_width = static_cast<int>(width);
  hints.min_height = static_cast<int>(height);
  // Only the minimum-size flag is given, so GTK ignores the other, zeroed fields of the struct.
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &hints, GDK_HINT_MIN_SIZE);
}

void GtkShellWindow::set_size(unsigned width, unsigned height) {
  gtk_window_resize(GTK_WINDOW(window_), static_cast<int>(width), static_cast<int>(height));
}

std::optional<PhysicalSize> GtkShellWindow::outer_size() const {
  int w = 0, h = 0;
  gtk_window_get_size(GTK_WINDOW(window_), &w, &h);
  if (w <= 0 || h <= 0) return std::nullopt;
  // GTK sizes are in logical pixels: 800 by 600 at scale 2 is returned as 1600 by 1200. set_size
  // takes logical pixels, so this result must be divided by the scale before going back in.
  const int scale = gtk_widget_get_scale_factor(window_);
  return PhysicalSize{static_cast<unsigned>(w * scale), static_cast<unsigned>(h * scale)};
}

std::optional<double> GtkShellWindow::scale_factor() const {
  return static_cast<double>(gtk_widget_get_scale_factor(window_));
}

void GtkShellWindow::set_title(const std::string& title) {
  gtk_window_set_title(GTK_WINDOW(window_), title.c_str());
}
void GtkShellWindow::show() {
  gtk_widget_show_all(window_);
}
void GtkShellWindow::focus() {
  gtk_window_present(GTK_WINDOW(window_));
}
void GtkShellWindow::unminimize() {
  gtk_window_deiconify(GTK_WINDOW(window_));
}
void GtkShellWindow::close() {
  // Asks for a close as the title bar button would, so a delete-event handler can still refuse it;
  // destroy gives no such chance.
  if (!closing) gtk_window_close(GTK_WINDOW(window_));
}
void GtkShellWindow::destroy() {
  if (closing) return;
  // Set before the widget is destroyed, so handlers that run during destruction already see it and
  // cannot start a second one.
  closing = true;
  gtk_widget_destroy(window_);
}
void GtkShellWindow::set_always_on_top(bool on_top) {
  gtk_window_set_keep_above(GTK_WINDOW(window_), on_top);
}

void GtkShellWindow::set_dark_theme(std::optional<bool> dark) {
  // GTK keeps one preference for the whole program; only the main window sets it, and
  // "follow the system" puts back what the program started with.
  if (label_ != "main") return;
  GtkSettings* settings = gtk_settings_get_default();
  if (!settings) return;
  // Read once, on the first call that gets this far, and it must stay ahead of the g_object_set
  // below or it would record our own value.
  static const gboolean initial = [settings] {
    gboolean v = FALSE;
    g_object_get(settings, "gtk-application-prefer-dark-theme", &v, nullptr);
    return v;
  }();
  const gboolean value = dark ? (*dark ? TRUE : FALSE) : initial;
  g_object_set(settings, "gtk-application-prefer-dark-theme", value, nullptr);
}

void GtkShellWindow::start_dragging() {
  GdkDisplay* display = gtk_widget_get_display(window_);
  GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
  GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
  if (!pointer) return;
  int x = 0, y = 0;
  // Yields root-window coordinates, which the move drag expects along with the mouse button, here
  // 1 for the primary one.
  gdk_device_get_position(pointer, nullptr, &x, &y);
  gtk_window_begin_move_drag(GTK_WINDOW(window_), 1, x, y, GDK_CURRENT_TIME);
}

void GtkShellWindow::print() {
  WebKitPrintOperation* op = webkit_print_operation_new(view_);
  webkit_print_operation_run_dialog(op, GTK_WINDOW(window_));
  // Drops the reference taken on creation, once the dialog has been answered.
  g_object_unref(op);
}

}  // namespace tw::shell::gtk
