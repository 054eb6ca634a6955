/*
 * Takes the process from its arguments to an exit status. One FileScope is shared by the opener,
 * deep-link, dialog and file-system plugins, so a path granted through one counts for the others
 * too. The builder only collects handlers, plugins and the setup hook; the application is made
 * from it once the configuration is ready. Each failure on the way prints to stderr and returns a
 * non-zero status.
 */
#include "app/run.h"

#include <pthread.h>
#include <sodium.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/command_table.h"
#include "app/plugins.h"
#include "context/app_context.h"
#include "menu/menu_setup.h"
#include "safety/locks.h"
#include "shell/application.h"
#include "shell/file_scope.h"

namespace tw::app {

namespace {

// Carries the input to the thread and the result back. It lives on the caller's stack, which works
// because the thread is joined before the caller goes on. `config` counts only when `ok` is true.
struct ContextJob {
  bool automation = false;
  shell::ShellConfig config;
  bool ok = false;
};

void* build_context(void* arg) {
  auto* job = static_cast<ContextJob*>(arg);
  // An exception that left a thread's start routine would end the process, so it is turned into
  // `ok == false` here.
  try {
    job->config = context::build_shell_config(context::embedded_asset_table(), job->automation);
    job->ok = true;
  } catch (...) {
    job->ok = false;
  }
  return nullptr;
}

// The context is built on a thread of its own with an 8 MiB stack.
bool build_context_on_thread(ContextJob& job, std::string& error) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 8u * 1024u * 1024u);
  pthread_t thread;
  const int rc = pthread_create(&thread, &attr, build_context, &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    // pthread_create returns its error code and does not set errno, hence strerror(rc).
    error = std::strerror(rc);
    return false;
  }
  // Linux allows 15 characters in a thread name; this one has 14. The handle stays valid until the
  // join, even if the thread has already finished.
  pthread_setname_np(thread, "native context");
  pthread_join(thread, nullptr);
  return true;
}

// Skips the program name and wants an exact match, so "--automation=1" does not count.
bool has_flag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return true;
  return false;
}

}  // namespace

int run(int argc, char** argv) {
  // sodium_init gives 1 when the library was already started, so only a negative value is a
  // failure.
  if (sodium_init() < 0) {
    std::fprintf(stderr, "error while running native application: libsodium failed to start\n");
    return 1;
  }
  if (const char* level = std::getenv("TALEWRIGHT_LOG")) spdlog::set_level(spdlog::level::from_str(level));

  const bool automation = has_flag(argc, argv, "--automation");
  const shell::Paths paths = shell::resolve_paths_from_environment();
  std::error_code ec;
  std::filesystem::create_directories(paths.data_dir, ec);

  auto scope = std::make_shared<shell::FileScope>(
      std::vector<std::string>{paths.data_dir, paths.documents, paths.downloads, paths.desktop},
      paths.data_dir + "/.granted-paths.json");
  auto links = std::make_shared<DeepLinks>();
  auto table = std::make_shared<CommandTable>(build_command_table());

  shell::Builder builder;
  menu::manage_menu_states(builder);
  // The handler holds its own shared pointer, which keeps the table alive after run's local one is
  // gone.
  builder.invoke_handler(
      [table](shell::Application& app, const shell::CommandCall& call) { return table->dispatch(app, call); });
  builder.plugin(opener_plugin(scope))
      .plugin(external_links_plugin())
      .plugin(deep_link_plugin(links, scope))
      .plugin(window_state_plugin())
      .plugin(dialog_plugin(scope))
      .plugin(fs_plugin(scope))
      .plugin(path_plugin())
      .plugin(window_plugin())
      .plugin(webview_plugin())
      .plugin(app_info_plugin());
  builder.setup([](shell::Application& app) -> std::string {
    safety::sweep_dead_locks(app.paths().data_dir);
    return menu::install_native_menu(app);
  });

  ContextJob job;
  job.automation = automation;
  std::string error;
  if (!build_context_on_thread(job, error)) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack: %s\n", error.c_str());
    return 1;
  }
  if (!job.ok) {
    std::fprintf(stderr, "the generated Native `Context` panicked during creation\n");
    return 101;
  }

  // Moves the configuration out of `job`, so this has to follow the `ok` check and nothing may
  // read `job.config` afterwards.
  auto app = builder.build(std::move(job.config), shell::make_platform_backend(argc, argv), paths);
  const int status = app->run(error);
  // An error text outranks the status: the result is 1 whatever the loop returned.
  if (!error.empty()) {
    std::fprintf(stderr, "error while running native application: %s\n", error.c_str());
    return 1;
  }
  return status;
}

}  // namespace tw::app
