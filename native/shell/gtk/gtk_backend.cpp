// The GTK 3 / WebKitGTK back end: windows with web views, the program's own
// URI scheme served from the asset table, the command channel, navigation
// decisions, window state, automation for WebDriver, and hand-over of files.
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "bridge_js.h"
#include "shell/application.h"
#include "shell/compositing.h"
#include "shell/gtk/gtk_dialogs.h"
#include "shell/gtk/gtk_menu.h"
#include "shell/gtk/gtk_window.h"
#include "shell/gtk/instance_socket.h"
#include "shell/reply_text.h"
#include "shell/scoped_environment.h"

namespace tw::shell {
namespace gtk {
namespace {

using nlohmann::json;

class GtkBackend;

// Data for signal handlers. It carries the label rather than a window pointer, so a handler looks
// the window up when it runs and copes with one that has gone.
struct ViewContext {
  GtkBackend* backend;
  std::string label;
};

// One page message on its way from the web view's signal to the idle callback that answers it. It
// copies the label and text, and holds its own references to the value and the reply, which the
// callback drops after answering.
struct PendingMessage {
  GtkBackend* backend;
  std::string label;
  std::string text;
  JSCValue* value;
  WebKitScriptMessageReply* reply;
};

// The page bridge with this window's label written in.
std::string bridge_script_for(const std::string& label) {
  std::string script = kBridgeScript;
  const std::string marker = "\"__TW_WINDOW_LABEL__\"";
  // The marker is replaced together with its quotes, because dump() adds quotes and escapes of its
  // own: the label main becomes the script literal "main", and a label with a quote in it still
  // gives valid script.
  if (auto at = script.find(marker); at != std::string::npos) script.replace(at, marker.size(), json(label).dump());
  return script;
}

// Ties GTK signals to the Application. run() sets everything up and then sits in the main loop;
// from there the static handlers find their way back through a ViewContext or the backend pointer.
// Windows are kept by label in windows_ and move to closed_ when GTK destroys them.
class GtkBackend : public Backend {
 public:
  GtkBackend(int argc, char** argv) {
    argc_ = argc;
    argv_ = argv;
  }

  // Returns 1 with error set when the start fails, and 0 after the main loop ends or the files
  // went to a running copy. The order matters: the arguments set automation_, which
  // create_web_context reads, and create_window needs the context that call makes.
  int run(Application& app, const std::function<std::string()>& ready, std::string& error) override {
    app_ = &app;
    // Decided before GTK starts: without compositing, GTK and the engine's side of this
    // process are kept from loading GL until the first view exists (see create_window).
    compositing_ = use_compositing(std::getenv("TALEWRIGHT_COMPOSITING"), "/dev/dri");
    if (!compositing_) ui_without_gl_ = std::make_unique<ScopedEnvironment>(no_gl_in_ui_process());
    if (!gtk_init_check(&argc_, &argv_)) {
      error = "cannot open the display";
      return 1;
    }
    // GTK has taken its own options out of the arguments; what is left is ours.
    for (int i = 1; i < argc_; ++i) {
      const std::string arg = argv_[i];
      if (arg == "--automation")
        automation_ = true;
      else if (arg == "--new-instance")
        new_instance_ = true;
      else if (!arg.empty() && arg[0] != '-') {
        char resolved[PATH_MAX];
        // The path is made absolute because a running copy that receives it may have another
        // working directory: "a.txt" typed in /tmp becomes "/tmp/a.txt". If realpath fails, as for
        // a file that does not exist, the argument is kept as typed.
        files_.push_back(::realpath(arg.c_str(), resolved) ? std::string(resolved) : arg);
      }
    }
    const std::string socket_path = app.paths().data_dir + "/.instance.sock";
    // Only a start with files is handed over; without any, this process goes on to open its own
    // windows. Automated and --new-instance runs stay off the socket on both sides, neither
    // handing over here nor listening below.
    if (!files_.empty() && !new_instance_ && !automation_ && hand_over_to_running_copy(socket_path, files_)) return 0;

    create_web_context();
    for (const auto& config : app.config().windows)
      if (!create_window(config, error)) return 1;
    if (!automation_ && !new_instance_)
      listen_for_hand_overs(socket_path, [this](std::vector<std::string> paths) { app_->open_files(paths); });

    // An empty string from ready() means success. It runs once the configured windows exist, so it
    // can already use them, for instance to install the menu bar on the main window.
    if (std::string e = ready(); !e.empty()) {
      error = e;
      return 1;
    }
    if (!files_.empty()) app.open_files(files_);
    // create_window restores the environment after making a view. This call covers a run in which
    // no window has been created by this point.
    if (ui_without_gl_) ui_without_gl_->restore();
    gtk_main();
    return 0;
  }

  void quit() override { gtk_main_quit(); }

  // Builds the window, its web view and the signal connections, then starts loading the page. The
  // returned pointer is owned by the backend and stays valid after the window is destroyed,
  // because on_destroy keeps the object. A label already in use is refused, as storing a second
  // window under it would delete the first.
  Window* create_window(const WindowConfig& config, std::string& error) override {
    if (windows_.count(config.label)) {
      error = "a window labelled " + config.label + " exists already";
      return nullptr;
    }
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), config.title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), config.width, config.height);
    // Called after the configured size is set, so that a saved size replaces it, and before the
    // window is shown.
    restore_geometry(config.label, window);
    set_icon_from_assets(window);
    if (config.always_on_top) gtk_window_set_keep_above(GTK_WINDOW(window), TRUE);

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // The name given here must match the detail after "::" in the signal name below, or on_message
    // is not called for the page's messages.
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "talewright", nullptr);
    auto* view_ctx = new ViewContext{this, config.label};
    g_signal_connect_data(
        content, "script-message-with-reply-received::talewright", G_CALLBACK(on_message), view_ctx,
        [](gpointer data, GClosure*) { delete static_cast<ViewContext*>(data); }, static_cast<GConnectFlags>(0));
    const std::string bridge = bridge_script_for(config.label);
    // The bridge is injected before the page's own scripts run, so they can use it from their
    // first line. Frames inside the page do not get it.
    WebKitUserScript* script = webkit_user_script_new(bridge.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);

    // Every window is driven under WebDriver, so a second window is among its handles.
    const bool controlled = automation_;
    // These properties can be set only while the view is being constructed, so they are passed to
    // g_object_new and not set afterwards. The view takes its own reference to the content
    // manager, which is why ours is dropped next.
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_, "user-content-manager",
                                              content, "is-controlled-by-automation", controlled, nullptr));
    g_object_unref(content);
    // The engine has set up this process's display with the view; the web process it starts
    // from here on gets the environment as it was.
    if (ui_without_gl_) ui_without_gl_->restore();
    GdkRGBA background;
    // With an empty colour, or one GDK cannot parse, the view keeps its default background.
    if (!config.background_color.empty() && gdk_rgba_parse(&background, config.background_color.c_str()))
      webkit_web_view_set_background_color(view, &background);
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_enable_developer_extras(settings, app_->config().devtools);
    webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
    webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
    // The policy is fixed one way or the other from the choice made in run(). Under the on-demand
    // policy the content of a page could switch compositing on.
    webkit_settings_set_hardware_acceleration_policy(settings, compositing_
                                                                   ? WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS
                                                                   : WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    // Only the presence of the variable counts, so even an empty value turns the console output
    // on.
    if (std::getenv("TALEWRIGHT_CONSOLE")) webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);

    // Each connection gets a context of its own, because its closure deletes the context when the
    // signal is disconnected. One context shared between connections would be deleted twice.
    auto* crash_ctx = new ViewContext{this, config.label};
    g_signal_connect_data(
        view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), crash_ctx,
        [](gpointer data, GClosure*) { delete static_cast<ViewContext*>(data); }, static_cast<GConnectFlags>(0));
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this);
    auto* label_ctx = new ViewContext{this, config.label};
    g_signal_connect_data(
        view, "decide-policy", G_CALLBACK(on_decide_policy), label_ctx,
        [](gpointer data, GClosure*) { delete static_cast<ViewContext*>(data); }, static_cast<GConnectFlags>(0));
    g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
    if (!app_->config().devtools) g_signal_connect(view, "context-menu", G_CALLBACK(on_context_menu), nullptr);

    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    // Packed from the end so that the menu bar, which install_menu_bar packs from the start later
    // on, lands above the page.
    gtk_box_pack_end(GTK_BOX(box), GTK_WIDGET(view), TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(window), box);

    auto shell_window = std::make_unique<GtkShellWindow>(config, window, box, view);
    if (config.min_width > 0 || config.min_height > 0)
      shell_window->set_min_size(static_cast<unsigned>(config.min_width), static_cast<unsigned>(config.min_height));
    auto* window_ctx = new ViewContext{this, config.label};
    g_signal_connect_data(
        window, "delete-event", G_CALLBACK(on_delete), window_ctx,
        [](gpointer data, GClosure*) { delete static_cast<ViewContext*>(data); }, static_cast<GConnectFlags>(0));
    // Unlike the other contexts, this one has no delete callback: on_destroy takes ownership of it
    // and frees it.
    auto* destroy_ctx = new ViewContext{this, config.label};
    g_signal_connect(window, "destroy", G_CALLBACK(on_destroy), destroy_ctx);

    webkit_web_view_load_uri(view, config.url.c_str());
    gtk_widget_show_all(window);
    gtk_widget_grab_focus(GTK_WIDGET(view));
    Window* result = shell_window.get();
    // Storing the window after the load has begun is early enough for messages from the page: they
    // are answered from the main loop, and by then is_own_page finds the label.
    windows_[config.label] = std::move(shell_window);
    return result;
  }

  // A window marked closing is treated as gone even while it is still in the map, and
  // window_labels follows the same rule.
  Window* window(const std::string& label) override {
    auto it = windows_.find(label);
    return it == windows_.end() || it->second->closing ? nullptr : it->second.get();
  }

  // The labels come out in sorted order, because windows_ is a std::map, and not in the order the
  // windows were made.
  std::vector<std::string> window_labels() const override {
    std::vector<std::string> out;
    for (const auto& [label, w] : windows_)
      if (!w->closing) out.push_back(label);
    return out;
  }

  // The bar belongs to the main window alone, so that window must exist before this is called. The
  // accelerator group is attached to the same window, so the menu shortcuts work while it has the
  // focus. An empty map is returned when there is no main window or no bar could be built.
  std::map<std::string, MenuItemRef> install_menu_bar(const std::vector<MenuItemSpec>& menus, MenuActivated on_activate,
                                                      std::string& error) override {
    auto it = windows_.find("main");
    if (it == windows_.end()) {
      error = "no main window for the menu bar";
      return {};
    }
    GtkAccelGroup* accel = gtk_accel_group_new();
    gtk_window_add_accel_group(GTK_WINDOW(it->second->widget()), accel);
    GtkMenuBar built = build_gtk_menu_bar(menus, std::move(on_activate), accel, error);
    if (!built.bar) return {};
    gtk_box_pack_start(GTK_BOX(it->second->box()), built.bar, FALSE, FALSE, 0);
    gtk_widget_show_all(built.bar);
    return built.items;
  }

  Dialogs& dialogs() override { return dialogs_; }

  // The system opener decides what handles the target; once it has started, whether it finds
  // a handler (or the file) is its business, as it is for a double click in the file manager.
  bool open_external(const std::string& url_or_path, std::string& error) override {
    std::string uri = url_or_path;
    if (!uri.empty() && uri.front() == '/') {
      gchar* u = g_filename_to_uri(uri.c_str(), nullptr, nullptr);
      if (u) uri = u;
      g_free(u);
    }
    // Tests read what would have been handed to the system instead of starting it.
    if (const char* log = std::getenv("TALEWRIGHT_OPENER_LOG"); log && *log) {
      std::ofstream(log, std::ios::app) << uri << "\n";
      return true;
    }
    // The arguments go to the program directly and not through a shell, so spaces and quotes in
    // the URI need no escaping. The casts are there because GLib's signature takes non-const
    // strings, though it does not change them.
    gchar* argv[] = {const_cast<gchar*>("xdg-open"), const_cast<gchar*>(uri.c_str()), nullptr};
    // G_SPAWN_DO_NOT_REAP_CHILD is left out, so GLib collects the finished child itself and no
    // child watch is needed.
    const auto flags =
        static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
    GError* e = nullptr;
    if (!g_spawn_async(nullptr, argv, nullptr, flags, nullptr, nullptr, nullptr, &e)) {
      error = std::string("could not start the system opener: ") + (e ? e->message : "xdg-open");
      g_clear_error(&e);
      return false;
    }
    return true;
  }

  // Opens the containing folder without selecting the entry: for "/tmp/book/a.txt" the opener is
  // given /tmp/book.
  bool reveal_in_folder(const std::string& path, std::string& error) override {
    gchar* dir = g_path_get_dirname(path.c_str());
    const bool ok = open_external(dir, error);
    g_free(dir);
    return ok;
  }

 private:
  // Sets up the one web context that the views share. Site data and cache live under the data
  // folder, so they last across runs. The scheme handler is registered here, before any view
  // exists to request a page.
  void create_web_context() {
    const std::string base = app_->paths().data_dir + "/webdata";
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
        "base-data-directory", base.c_str(), "base-cache-directory", (base + "/cache").c_str(), nullptr);
    context_ = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);
    // Every page comes from the asset table in memory: no browser-sized page cache.
    webkit_web_context_set_cache_model(context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    const std::string scheme = app_->config().scheme;
    webkit_web_context_register_uri_scheme(context_, scheme.c_str(), on_scheme_request, this, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
    // Marked secure, the scheme is treated like https, so its content does not count as insecure.
    // Marked CORS-enabled, it may take part in cross-origin requests.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
    if (automation_) {
      // Without this the engine accepts no WebDriver session, and on_automation_started is not
      // reached.
      webkit_web_context_set_automation_allowed(context_, TRUE);
      g_signal_connect(context_, "automation-started", G_CALLBACK(on_automation_started), this);
    }
  }

  // New windows come only through create_webview_window.
  static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

  // Keep editing and spelling entries; drop reload, inspect and navigation.
  static gboolean on_context_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*, gpointer) {
    // The loop walks a copy because removing an item changes the menu's own list, which would pull
    // the current node from under the iteration.
    GList* items = g_list_copy(webkit_context_menu_get_items(menu));
    for (GList* l = items; l; l = l->next) {
      auto* item = WEBKIT_CONTEXT_MENU_ITEM(l->data);
      switch (webkit_context_menu_item_get_stock_action(item)) {
        case WEBKIT_CONTEXT_MENU_ACTION_RELOAD:
        case WEBKIT_CONTEXT_MENU_ACTION_GO_BACK:
        case WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD:
        case WEBKIT_CONTEXT_MENU_ACTION_STOP:
        case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW:
        case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK:
        case WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW:
        case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK:
        case WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT:
          webkit_context_menu_remove(menu, item);
          break;
        default:
          break;
      }
    }
    g_list_free(items);
    // Returning TRUE suppresses the menu, so a menu left with no entries is not shown as an empty
    // box.
    return webkit_context_menu_get_n_items(menu) == 0;
  }

  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    auto* self = static_cast<GtkBackend*>(data);
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, self->app_->config().product_name.c_str());
    // Fields that sscanf cannot read keep their zero, so a version of "2.1" is reported as 2, 1,
    // 0.
    int major = 0, minor = 0, patch = 0;
    std::sscanf(self->app_->config().version.c_str(), "%d.%d.%d", &major, &minor, &patch);
    webkit_application_info_set_version(info, major, minor, patch);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_web_view), self);
  }

  // Hands WebDriver the existing main view instead of opening another one. The engine expects a
  // view built with is-controlled-by-automation set, which create_window does in automated runs.
  static WebKitWebView* on_automation_create_web_view(WebKitAutomationSession*, gpointer data) {
    auto* self = static_cast<GtkBackend*>(data);
    auto it = self->windows_.find("main");
    return it == self->windows_.end() ? nullptr : it->second->view();
  }

  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
    auto* self = static_cast<GtkBackend*>(data);
    // Parse the raw URI ourselves so the path is percent-decoded exactly once.
    std::string uri = webkit_uri_scheme_request_get_uri(request);
    const std::string prefix = self->app_->config().scheme + "://" + self->app_->config().host;
    std::string path;
    // The character after the prefix must end the host name; otherwise a longer host that merely
    // begins with ours would pass. The query and fragment are then cut off, so "/a.html?x=1#y" is
    // looked up as "/a.html".
    if (uri.rfind(prefix, 0) == 0 && (uri.size() == prefix.size() || uri[prefix.size()] == '/' ||
                                      uri[prefix.size()] == '?' || uri[prefix.size()] == '#')) {
      path = uri.substr(prefix.size());
      path = path.substr(0, path.find_first_of("?#"));
    } else {
      GError* e = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "unknown host");
      webkit_uri_scheme_request_finish_error(request, e);
      g_error_free(e);
      return;
    }
    auto answer = self->app_->config().assets ? self->app_->config().assets(path) : std::nullopt;
    if (!answer) {
      GError* e = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "asset not found");
      webkit_uri_scheme_request_finish_error(request, e);
      g_error_free(e);
      return;
    }
    // The body moves into a heap string that the GBytes uses without copying. The engine may read
    // the stream after this handler has returned, so the string is deleted only when the last
    // reference to the bytes goes.
    auto* body = new std::string(std::move(answer->body));
    GBytes* bytes = g_bytes_new_with_free_func(
        body->data(), body->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, body);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
    webkit_uri_scheme_response_set_content_type(response, answer->mime.c_str());
    webkit_uri_scheme_response_set_status(response, 200, "OK");
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", answer->mime.c_str());
    for (const auto& [name, value] : answer->headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
    // The response takes ownership of the headers, so they are not freed with the other objects
    // below.
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(bytes);
  }

  // The origin ends in a slash so that a longer host name does not match. The answer is also false
  // for a window that has left windows_ and for a view that has no URI yet.
  bool is_own_page(const std::string& label) {
    auto it = windows_.find(label);
    if (it == windows_.end()) return false;
    const char* uri = webkit_web_view_get_uri(it->second->view());
    const std::string origin = app_->config().scheme + "://" + app_->config().host + "/";
    return uri && std::string(uri).rfind(origin, 0) == 0;
  }

  static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer data) {
    auto* ctx = static_cast<ViewContext*>(data);
    char* text = jsc_value_to_string(value);
    // The label is copied because the ViewContext may be deleted, along with the content manager,
    // before the idle callback runs.
    auto* pending = new PendingMessage{ctx->backend, ctx->label, text ? text : "", JSC_VALUE(g_object_ref(value)),
                                       webkit_script_message_reply_ref(reply)};
    g_free(text);
    // Answer from the main loop rather than inside the web view's signal, so a
    // command may run a modal dialog.
    g_idle_add(
        +[](gpointer p) -> gboolean {
          std::unique_ptr<PendingMessage> m(static_cast<PendingMessage*>(p));
          const std::string answer = m->backend->handle_message(m->label, m->text);
          // The result has to be created in a script context, and it uses the one the message
          // value came from. That is why the value is kept referenced until the answer has been
          // sent.
          JSCValue* result = jsc_value_new_string(jsc_value_get_context(m->value), answer.c_str());
          webkit_script_message_reply_return_value(m->reply, result);
          g_object_unref(result);
          webkit_script_message_reply_unref(m->reply);
          g_object_unref(m->value);
          return G_SOURCE_REMOVE;
        },
        pending);
    // TRUE tells the engine that the message is being handled, so the page's promise stays open
    // until the idle callback supplies the value.
    return TRUE;
  }

  std::string handle_message(const std::string& label, const std::string& text) {
    // Commands are answered only for our own windows showing our own pages.
    if (!is_own_page(label))
      return reply_text(CommandOutcome::failure("commands are only answered for Talewright's own pages"));
    // With exceptions turned off, invalid JSON gives a discarded value, which is not an object and
    // so falls into the malformed reply below.
    json message = json::parse(text, nullptr, false);
    if (!message.is_object() || !message.contains("name") || !message["name"].is_string())
      return reply_text(CommandOutcome::failure("malformed command message"));
    CommandCall call;
    call.name = message["name"].get<std::string>();
    // Missing or non-object arguments become an empty object, so {"name":"x","args":5} runs x with
    // {} and a command can rely on getting an object.
    call.args = message.value("args", json::object());
    if (!call.args.is_object()) call.args = json::object();
    // The label comes from the window's own context and not from the message, so a page cannot
    // issue a command in another window's name.
    call.window_label = label;
    std::optional<CommandOutcome> outcome;
    try {
      outcome = app_->handle(call);
    } catch (const std::exception& e) {
      // The exception is turned into a failure reply here because this code runs beneath a GLib
      // callback, and unwinding must not pass through its C frames. The page gets an answer either
      // way.
      outcome = CommandOutcome::failure(e.what());
    }
    if (!outcome) return reply_text(CommandOutcome::failure(command_not_found(call.name)));
    return reply_text(*outcome);
  }

  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer data) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
      return FALSE;
    auto* ctx = static_cast<ViewContext*>(data);
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const bool allowed = ctx->backend->app_->allow_navigation(ctx->label, uri ? uri : "");
    // A request for a new window is ignored even when allow_navigation accepts the address, though
    // that function is still asked first. Returning TRUE marks the decision as made, while FALSE
    // leaves the engine to carry on with the navigation.
    if (!allowed || type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    return FALSE;
  }

  // TRUE keeps the window open and FALSE lets GTK destroy it, which leads to on_destroy. The
  // geometry is saved first, while the window still has a size and position, and so also when the
  // application then refuses to close.
  static gboolean on_delete(GtkWidget* widget, GdkEvent*, gpointer data) {
    auto* ctx = static_cast<ViewContext*>(data);
    ctx->backend->save_geometry(ctx->label, widget);
    // A page that crashed cannot answer the close request, so it must not hold the window.
    if (ctx->backend->crashed_.count(ctx->label)) return FALSE;
    return ctx->backend->app_->may_close(ctx->label) ? FALSE : TRUE;
  }

  // The page's process ended: the window may close freely until a page loads again, and the
  // page is reloaded so the writer gets the working copy back.
  static void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason, gpointer data) {
    auto* ctx = static_cast<ViewContext*>(data);
    ctx->backend->crashed_.insert(ctx->label);
    webkit_web_view_reload(view);
  }

  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_FINISHED) return;
    auto* self = static_cast<GtkBackend*>(data);
    // This signal is connected with the backend itself as data, so the label is found by comparing
    // views. Erasing a label that is not in crashed_ does nothing.
    for (const auto& [label, w] : self->windows_)
      if (w->view() == view) self->crashed_.erase(label);
  }

  static void on_destroy(GtkWidget*, gpointer data) {
    std::unique_ptr<ViewContext> ctx(static_cast<ViewContext*>(data));
    auto& windows = ctx->backend->windows_;
    // The entry is marked closing and moved out before it is erased, since erasing it first would
    // delete the object that queued handles may still point to.
    if (auto it = windows.find(ctx->label); it != windows.end()) {
      it->second->closing = true;
      // Keep the object until the loop ends; handles to it may still be queued.
      ctx->backend->closed_.push_back(std::move(it->second));
      windows.erase(it);
    }
    // Closing the main window ends the main loop even if other windows are still open.
    if (ctx->label == "main") gtk_main_quit();
  }

  // The window icon is the product logo from the embedded assets.
  void set_icon_from_assets(GtkWidget* window) {
    if (!app_->config().assets) return;
    auto logo = app_->config().assets("/talewright-logo.png");
    if (!logo || logo->mime != "image/png") return;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!loader) return;
    // Decoding is complete only after the loader has been closed, so the image is fetched after
    // that. The loader owns the image and the window takes its own reference, so the loader can be
    // released at the end. If decoding fails, no icon is set.
    if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(logo->body.data()), logo->body.size(),
                                nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
      if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader)) gtk_window_set_icon(GTK_WINDOW(window), pixbuf);
    }
    g_object_unref(loader);
  }

  std::string state_file() const { return app_->paths().data_dir + "/.window-state.json"; }

  // Returns an object in every case: a missing, unreadable or damaged file parses to a discarded
  // value and is replaced by {}. save_geometry relies on this when it indexes the state by label.
  json read_state() const {
    std::ifstream in(state_file());
    json j = json::parse(in, nullptr, false);
    return j.is_object() ? j : json::object();
  }

  void restore_geometry(const std::string& label, GtkWidget* window) {
    if (automation_) return;  // automated runs always start from the configured size
    json state = read_state();
    if (!state.contains(label) || !state[label].is_object()) return;
    const json& s = state[label];
    // A missing size becomes 0 and fails the range check, so the configured size stays. The check
    // needs both values in range: a saved 150 by 800 is ignored as a whole. Position and maximised
    // state are applied independently of it.
    const int w = s.value("width", 0), h = s.value("height", 0);
    if (w >= 200 && h >= 200 && w <= 20000 && h <= 20000) gtk_window_set_default_size(GTK_WINDOW(window), w, h);
    if (s.contains("x") && s.contains("y") && s["x"].is_number_integer() && s["y"].is_number_integer())
      gtk_window_move(GTK_WINDOW(window), s["x"].get<int>(), s["y"].get<int>());
    if (s.value("maximized", false)) gtk_window_maximize(GTK_WINDOW(window));
  }

  void save_geometry(const std::string& label, GtkWidget* window) {
    // The whole state is read back first, so that writing this window's entry keeps those of the
    // others.
    json state = read_state();
    int x = 0, y = 0, w = 0, h = 0;
    gtk_window_get_position(GTK_WINDOW(window), &x, &y);
    gtk_window_get_size(GTK_WINDOW(window), &w, &h);
    state[label] = {{"x", x},
                    {"y", y},
                    {"width", w},
                    {"height", h},
                    {"maximized", static_cast<bool>(gtk_window_is_maximized(GTK_WINDOW(window)))}};
    // The stream is a temporary that closes at the end of its statement, so the text has been
    // flushed before the rename puts the new file in place of the old one.
    const std::string tmp = state_file() + ".tmp";
    { std::ofstream(tmp, std::ios::trunc) << state.dump(); }
    std::rename(tmp.c_str(), state_file().c_str());
  }

  int argc_ = 0;
  char** argv_ = nullptr;
  bool automation_ = false;
  bool new_instance_ = false;
  // Files named on the command line, absolute where they could be resolved.
  std::vector<std::string> files_;
  Application* app_ = nullptr;
  WebKitWebContext* context_ = nullptr;
  bool compositing_ = false;  // set before GTK starts
  // Holds the changed environment while GTK and the first view start; null when compositing is on,
  // hence the checks before each restore.
  std::unique_ptr<ScopedEnvironment> ui_without_gl_;
  std::map<std::string, std::unique_ptr<GtkShellWindow>> windows_;
  // Destroyed windows, kept for as long as the backend lives so that pointers given out by
  // create_window and window() do not dangle.
  std::vector<std::unique_ptr<GtkShellWindow>> closed_;
  std::set<std::string> crashed_;  // windows whose page process ended
  // The parent is looked up by label each time it is asked for, so a dialog gets the window as it
  // is at that moment, or null if the label is not in the map.
  GtkDialogs dialogs_{[this](const std::string& label) -> GtkWindow* {
    auto it = windows_.find(label);
    return it == windows_.end() ? nullptr : GTK_WINDOW(it->second->widget());
  }};
};

}  // namespace
}  // namespace gtk

// The argument array is kept as a pointer and read only in run(), so it must stay alive until
// then, as the one passed to main does.
std::unique_ptr<Backend> make_platform_backend(int argc, char** argv) {
  return std::make_unique<gtk::GtkBackend>(argc, argv);
}

}  // namespace tw::shell
