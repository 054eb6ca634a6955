#pragma once
// The program's start-up: state objects, the command dispatcher, plugins in
// order, the setup hook, the context built on its own thread, the event loop.
namespace tw::app {
int run(int argc, char** argv);
}
