#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

/// Identifies one listener; 0 is never handed out.
using Token = uint64_t;

/// A list of handlers run in subscription order. Changes made during a dispatch count from the next one.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Token Add(Handler handler) { return Append({.handler = std::move(handler)}); }
    /// Adds a handler that ends with its owner.
    Token Add(const Object* owner, Handler handler) {
        return Append({.handler = std::move(handler), .owner = owner, .owned = true});
    }
    /// Adds a handler that is part of the scene: RemoveAllListeners leaves it.
    Token AddPersistent(Handler handler) { return Append({.handler = std::move(handler), .persistent = true}); }

    void Remove(Token token) {
        Rebuild([token](const Listener& l) { return l.token != token; });
    }
    /// Removes the listeners added at run time.
    void RemoveAllListeners() {
        Rebuild([](const Listener& l) { return l.persistent; });
    }

    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot)
            if (listener.alive()) listener.handler(args...);
    }

private:
    struct Listener {
        Handler handler;
        Ref<const Object> owner{};
        bool owned = false;
        bool persistent = false;
        Token token = 0;

        bool alive() const { return handler && (!owned || owner); }
    };

    Token Append(Listener listener) {
        listener.token = ++lastToken_;
        Rebuild([](const Listener&) { return true; });
        listeners_->push_back(std::move(listener));
        return lastToken_;
    }

    // The list is replaced, never changed, so a running dispatch keeps its own.
    template <class Keep>
    void Rebuild(Keep keep) {
        auto next = std::make_shared<std::vector<Listener>>();
        if (listeners_)
            for (const Listener& listener : *listeners_)
                if (listener.alive() && keep(listener)) next->push_back(listener);
        listeners_ = std::move(next);
    }

    std::shared_ptr<std::vector<Listener>> listeners_;
    Token lastToken_ = 0;
};

}  // namespace eng
