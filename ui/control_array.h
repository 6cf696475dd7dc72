#pragma once
// A control array: controls of one name told apart by an index (MSymbol1(1) .. MSymbol1(10)).
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace ui {

class Form;

template <typename T>
class ControlArray {
  public:
    // Creates the elements first..last.
    ControlArray(Form* form, const std::string& name, int first, int last) {
        for (int i = first; i <= last; ++i) {
            elements_.emplace(i, std::make_unique<T>(form, name, i));
        }
    }

    // Creates the elements with these indices only (an array with gaps).
    ControlArray(Form* form, const std::string& name, std::initializer_list<int> indices) {
        for (int i : indices) {
            elements_.emplace(i, std::make_unique<T>(form, name, i));
        }
    }

    T& operator()(int index) {
        auto it = elements_.find(index);
        if (it == elements_.end()) {
            throw std::out_of_range("no element " + std::to_string(index));
        }
        return *it->second;
    }
    const T& operator()(int index) const { return const_cast<ControlArray*>(this)->operator()(index); }
    int lbound() const { return elements_.begin()->first; }
    int ubound() const { return elements_.rbegin()->first; }
    std::size_t size() const { return elements_.size(); }

    template <typename F>
    void forEach(F f) {
        for (auto& [i, c] : elements_) {
            f(*c);
        }
    }

  private:
    std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace ui
