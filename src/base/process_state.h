#pragma once

namespace base {

// Owns all process-wide state. The running application holds one; so does a test of code that
// runs without an application. Only one exists at a time.
class ProcessScope {
 public:
  ProcessScope();
  ~ProcessScope();
  ProcessScope(const ProcessScope&) = delete;
  ProcessScope& operator=(const ProcessScope&) = delete;

  // Throws when there is no scope.
  static void AtEnd(void (*destroy)());
};

// The one T of the process: made on first use, destroyed with the ProcessScope in reverse order of
// completed construction. A T whose destructor needs another state asks for that state in its
// constructor. For the main thread only; other threads are handed a reference.
template <class T>
class ProcessState {
 public:
  static T& Get() { return instance_ ? *instance_ : Create(); }
  static T* IfCreated() { return instance_; }

  // The next Get() makes a new T.
  static void Reset() {
    T* const dying = instance_;
    instance_ = nullptr;
    delete dying;
  }

 private:
  [[gnu::noinline]] static T& Create() {
    instance_ = new T();
    ProcessScope::AtEnd(&Reset);
    return *instance_;
  }

  static inline T* instance_ = nullptr;
};

}  // namespace base
