#pragma once
// Sets a flag of the window for the lifetime of a scope and gives it back its earlier value
// (a long operation that lets input through marks itself as running this way).

namespace zudevav {

class ScopedFlag {
  public:
    explicit ScopedFlag(bool& flag) : flag_(flag), vorher_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = vorher_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

  private:
    bool& flag_;
    bool vorher_;
};

}  // namespace zudevav
