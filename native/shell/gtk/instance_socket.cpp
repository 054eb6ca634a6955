/*
 * Passes file paths from a newly started copy to one already running, over a Unix stream socket.
 * The sender writes one path per line and closes; the receiver reads to the end, keeps the
 * absolute paths and reports them in one call from the main loop. Both sides must use the same
 * socket path.
 */
#include "shell/gtk/instance_socket.h"

#include <gio/gio.h>
#include <gio/gunixsocketaddress.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

namespace tw::shell::gtk {

// True means that every byte was written, not that the receiver acted on it. An empty list still
// connects and returns true, so it also tells whether a copy is running.
bool hand_over_to_running_copy(const std::string& socket_path, const std::vector<std::string>& paths) {
  sockaddr_un addr{};
  // The address field must hold the ending zero too, so a path exactly as long as the field is
  // refused.
  if (socket_path.size() >= sizeof addr.sun_path) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, socket_path.c_str(), socket_path.size() + 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return false;
  }
  std::string message;
  for (const auto& p : paths) message += p + "\n";
  const char* data = message.data();
  std::size_t left = message.size();
  // write may take only part of the data, so the rest is sent in further rounds.
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n <= 0) break;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  ::close(fd);
  return left == 0;
}

namespace {
// Connects and closes without sending anything; the other side reads no lines and makes no
// callback.
bool copy_is_listening(const std::string& socket_path) {
  sockaddr_un addr{};
  if (socket_path.size() >= sizeof addr.sun_path) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, socket_path.c_str(), socket_path.size() + 1);
  const bool listening = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return listening;
}

struct Listener {
  std::function<void(std::vector<std::string>)> on_paths;
};

gboolean on_incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer data) {
  auto* listener = static_cast<Listener*>(data);
  // A client that connects and never finishes must not stall the window for long.
  g_socket_set_timeout(g_socket_connection_get_socket(connection), 2);
  GInputStream* in = g_io_stream_get_input_stream(G_IO_STREAM(connection));
  std::string text;
  char buffer[4096];
  // Hand-overs are a few paths; anything longer than 1 MiB is not one.
  while (text.size() < (1u << 20)) {
    // Zero is the normal end, when the sender closes; a negative value is an error or the timeout.
    // Whatever arrived before is still parsed.
    const gssize n = g_input_stream_read(in, buffer, sizeof buffer, nullptr, nullptr);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  std::vector<std::string> paths;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '/') paths.push_back(line);
  // The callback runs at most once per connection and never with an empty list.
  if (!paths.empty()) listener->on_paths(std::move(paths));
  return TRUE;
}
}  // namespace

void listen_for_hand_overs(const std::string& socket_path, std::function<void(std::vector<std::string>)> on_paths) {
  // Another running copy keeps its socket; only a file no one answers on is stale.
  if (copy_is_listening(socket_path)) return;
  ::unlink(socket_path.c_str());
  GSocketService* service = g_socket_service_new();
  GSocketAddress* address = g_unix_socket_address_new(socket_path.c_str());
  GError* error = nullptr;
  // On failure the function gives up silently: this copy runs on but receives no hand-overs.
  if (!g_socket_listener_add_address(G_SOCKET_LISTENER(service), address, G_SOCKET_TYPE_STREAM,
                                     G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, &error)) {
    g_clear_error(&error);
    g_object_unref(address);
    g_object_unref(service);
    return;
  }
  g_object_unref(address);
  ::chmod(socket_path.c_str(), 0600);
  // Connected before the service starts, so no connection arrives without a handler. The service's
  // reference is kept, which lets it go on listening after this function returns.
  g_signal_connect(service, "incoming", G_CALLBACK(on_incoming), new Listener{std::move(on_paths)});
  g_socket_service_start(service);
}

}  // namespace tw::shell::gtk
