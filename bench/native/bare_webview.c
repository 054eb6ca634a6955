/* The floor for the start-up and memory benchmarks: one GTK window with one
 * WebKitGTK view showing one line of HTML, which reports its first paint the way
 * the program's pages do. "never" as the first argument turns compositing off, as
 * the program does where there is no GPU. */
#include <gtk/gtk.h>
#include <string.h>
#include <webkit2/webkit2.h>

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
  GtkWidget* view = webkit_web_view_new();
  WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view));
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  if (argc > 1 && strcmp(argv[1], "never") == 0)
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), "<p>Hello</p><script>requestAnimationFrame(() => setTimeout(() => console.info("
                                 "'tw-first-paint welcome ' + Math.round(performance.timeOrigin + performance.now()))))"
                                 "</script>", NULL);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
