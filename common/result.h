#pragma once
// Results of operations a caller must react to: a value or a German error text.
#include <optional>
#include <string>
#include <utility>

namespace common {

// Success, or the reason of a failure.
class Status {
  public:
    Status() = default;
    static Status failure(std::string message) {
        Status s;
        s.error_ = std::move(message);
        s.failed_ = true;
        return s;
    }
    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

  private:
    std::string error_;
    bool failed_ = false;
};

// A value, or the reason why there is none.
template <typename T>
class Result {
  public:
    Result(T value) : value_(std::move(value)) {}            // NOLINT(google-explicit-constructor)
    Result(Status failure) : status_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    const std::string& error() const { return status_.error(); }
    Status status() const { return ok() ? Status{} : status_; }

  private:
    std::optional<T> value_;
    Status status_;
};

}  // namespace common
