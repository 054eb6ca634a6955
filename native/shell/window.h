#pragma once
// A top-level window holding one web view.
#include <optional>
#include <string>

namespace tw::shell {

struct WindowConfig {
  std::string label;
  std::string url;  // absolute, e.g. "talewright://localhost/index.html"
  std::string title;
  int width = 800;
  int height = 600;
  int min_width = 0;
  int min_height = 0;
  bool resizable = true;
  bool always_on_top = false;
  std::string background_color;  // "#rrggbb" painted before the page's first frame; empty: the default
};

struct PhysicalSize {
  unsigned width = 0;
  unsigned height = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual const std::string& label() const = 0;
  virtual void eval(const std::string& script) = 0;
  virtual void set_min_size(unsigned width, unsigned height) = 0;  // logical pixels
  virtual void set_size(unsigned width, unsigned height) = 0;      // logical pixels
  virtual std::optional<PhysicalSize> outer_size() const = 0;
  virtual std::optional<double> scale_factor() const = 0;
  virtual void set_title(const std::string& title) = 0;
  virtual void show() = 0;
  virtual void focus() = 0;
  virtual void unminimize() = 0;
  // Asks the window to close, as the writer's close button does (the page may hold it).
  virtual void close() = 0;
  // Closes at once.
  virtual void destroy() = 0;
  virtual void set_always_on_top(bool on_top) = 0;
  virtual void set_dark_theme(std::optional<bool> dark) = 0;  // nullopt: follow the system
  virtual void start_dragging() = 0;
  virtual void print() = 0;
};

}  // namespace tw::shell
