#pragma once

#include <stdexcept>

namespace eng {

/// An engine facility: the Engine owns one of each, and the rest of the code reaches it through Get().
template <class T>
class Service {
public:
    static T& Get() {
        if (!current_) throw std::logic_error("the engine is not running");
        return static_cast<T&>(*current_);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        if (current_) throw std::logic_error("only one engine can run at a time");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace eng
