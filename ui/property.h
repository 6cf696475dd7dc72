#pragma once
// A property of a control or form (caption, colour, place ...): read and assigned like the plain
// value it holds, and when an assignment changes the value it tells its owner, so the binder
// brings only changed controls up to the screen. Only a real change counts: assigning the value
// it already holds costs a comparison and nothing more.
//
//   Label1.caption = "Heute";            // assignment: the label is marked changed
//   if (Label1.caption == "Heute") ...   // comparison with the value
//   Label1.caption->size()               // member functions of the value through ->
//   std::string s = Label1.caption;      // the value
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ui {

// What holds properties: told when one of them changed.
class Changeable {
  public:
    virtual void changed() = 0;

  protected:
    ~Changeable() = default;
};

template <typename T>
class Property;

template <typename U>
inline constexpr bool isProperty = false;
template <typename T>
inline constexpr bool isProperty<Property<T>> = true;

template <typename T>
class Property {
  public:
    explicit Property(Changeable* owner, T value = T{}) : owner_(owner), value_(std::move(value)) {}
    // A copy holds the value only (a font copied out of a control belongs to nobody).
    Property(const Property& other) : owner_(nullptr), value_(other.value_) {}
    Property& operator=(const Property& other) {
        set(other.value_);
        return *this;
    }
    Property& operator=(const T& value) {
        set(value);
        return *this;
    }
    Property& operator=(T&& value) {
        set(std::move(value));
        return *this;
    }
    // Text properties take text of any kind ("...", std::string_view).
    template <typename U>
    requires(!std::same_as<std::remove_cvref_t<U>, T> && !std::same_as<std::remove_cvref_t<U>, Property> &&
             std::is_constructible_v<T, U&&> && !std::is_arithmetic_v<T>) Property&
    operator=(U&& value) {
        set(T(std::forward<U>(value)));
        return *this;
    }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    const T* operator->() const { return &value_; }

    // Text: appended to.
    template <typename U>
    requires std::same_as<T, std::string> Property& operator+=(const U& more) {
        T next = value_;
        next += more;
        set(std::move(next));
        return *this;
    }
    // Numbers: moved by.
    Property& operator+=(const T& by) requires std::is_arithmetic_v<T> {
        set(value_ + by);
        return *this;
    }
    Property& operator-=(const T& by) requires std::is_arithmetic_v<T> {
        set(value_ - by);
        return *this;
    }
    // Text: emptied, and asked whether empty.
    void clear() requires std::same_as<T, std::string> { set(std::string()); }
    bool empty() const requires std::same_as<T, std::string> { return value_.empty(); }
    // Text as a view.
    operator std::string_view() const requires std::same_as<T, std::string> { return value_; }

    template <typename U>
    requires(!isProperty<U>) friend bool operator==(const Property& a, const U& b) requires
        requires(const T& t, const U& u) {
        { t == u } -> std::convertible_to<bool>;
    }
    { return a.value_ == b; }
    friend bool operator==(const Property& a, const Property& b) { return a.value_ == b.value_; }

    friend std::ostream& operator<<(std::ostream& out, const Property& p) requires
        requires(std::ostream& o, const T& t) {
        o << t;
    }
    { return out << p.value_; }

    // Text joined with text.
    friend std::string operator+(const Property& a, std::string_view b) requires std::same_as<T, std::string> {
        std::string s = a.value_;
        s += b;
        return s;
    }
    friend std::string operator+(std::string_view a, const Property& b) requires std::same_as<T, std::string> {
        std::string s(a);
        s += b.value_;
        return s;
    }

  private:
    void set(T value) {
        if (value_ == value) {
            return;
        }
        value_ = std::move(value);
        if (owner_ != nullptr) {
            owner_->changed();
        }
    }

    Changeable* owner_;
    T value_;
};

}  // namespace ui
