/*
 * Keeps one owned object per type behind type-erased pointers, keyed by the static type given to
 * manage and get. An object registered as a base type is therefore found only under that base.
 * Registering twice or asking for an absent type aborts the process, so has is the way to ask
 * first.
 */
#pragma once
// Managed state: one object per type, registered once at start-up and looked up
// by type from any command or callback.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace tw::shell {

class StateRegistry {
 public:
  template <class T>
  void manage(std::unique_ptr<T> value) {
    auto key = std::type_index(typeid(T));
    if (entries_.count(key)) {
      std::fprintf(stderr, "state registered twice: %s\n", typeid(T).name());
      std::abort();
    }
    // Ownership passes to the holder, whose deleter remembers T, since a void pointer alone could
    // not be deleted correctly.
    entries_[key] = Holder{value.release(), [](void* p) { delete static_cast<T*>(p); }};
  }

  template <class T>
  T& get() const {
    auto it = entries_.find(std::type_index(typeid(T)));
    if (it == entries_.end()) {
      std::fprintf(stderr, "state() called before manage() for %s\n", typeid(T).name());
      std::abort();
    }
    return *static_cast<T*>(it->second.ptr.get());
  }

  template <class T>
  bool has() const {
    return entries_.count(std::type_index(typeid(T))) != 0;
  }

 private:
  struct Holder {
    Holder() = default;
    Holder(void* p, void (*del)(void*)) : ptr(p, del) {}
    std::shared_ptr<void> ptr;
  };
  std::map<std::type_index, Holder> entries_;
};

}  // namespace tw::shell
