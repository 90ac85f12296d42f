#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"

namespace engine {

using SubscriptionId = std::uint64_t;

namespace detail {
// Every live event registers here so Scene::Reset can drop all subscribers at once.
class EventBase {
public:
    virtual void Clear() = 0;
    static void ClearAll();

protected:
    EventBase();
    ~EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
};
}  // namespace detail

// Synchronous multicast in subscription order. Subscribing during a raise does
// not reach that raise; unsubscribing during a raise takes effect at once.
template <class... Args>
class Event : public detail::EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Its raise would go on over freed handlers.
    ~Event() { BC_ASSERT(raising_ == 0, "event destroyed while it is being raised"); }

    SubscriptionId Subscribe(Handler fn) {
        SubscriptionId id = ++lastId_;
        handlers_.push_back({id, std::move(fn)});
        return id;
    }

    bool Unsubscribe(SubscriptionId id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->id == id && it->fn) {
                if (raising_ > 0) {
                    it->fn = nullptr;  // compacted when the outermost raise ends
                    dirty_ = true;
                } else {
                    handlers_.erase(it);
                }
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) {
        ++raising_;
        struct Guard {
            Event* e;
            ~Guard() {
                if (--e->raising_ == 0 && e->dirty_) e->Compact();
            }
        } guard{this};
        const std::size_t n = handlers_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Copy: the handler may unsubscribe itself or grow the list while it runs.
            if (!handlers_[i].fn) continue;
            Handler fn = handlers_[i].fn;
            fn(args...);
        }
    }

    void Clear() override {
        if (raising_ > 0) {
            for (auto& h : handlers_) h.fn = nullptr;
            dirty_ = true;
        } else {
            handlers_.clear();
        }
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& h : handlers_) n += h.fn ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        SubscriptionId id;
        Handler fn;
    };

    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return !e.fn; });
        dirty_ = false;
    }

    std::vector<Entry> handlers_;
    SubscriptionId lastId_ = 0;
    int raising_ = 0;
    bool dirty_ = false;
};

// An event only its owner raises: everyone else may subscribe. Static events of game
// classes are of this kind, so what raises them is found in one file.
template <class Owner, class... Args>
class OwnedEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    SubscriptionId Subscribe(Handler fn) { return event_.Subscribe(std::move(fn)); }
    bool Unsubscribe(SubscriptionId id) { return event_.Unsubscribe(id); }
    std::size_t Count() const { return event_.Count(); }

private:
    friend Owner;
    // Tests stand in for the owner through this (tests/support/RaiseEvent.h).
    friend struct EventTestAccess;

    void Invoke(Args... args) { event_.Invoke(args...); }

    Event<Args...> event_;
};

// Holds subscriptions and drops them all when it goes (a member of the subscriber). A
// subscription made and dropped while the holder lives keeps its key and goes by Drop.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&& o) noexcept {
        if (this != &o) {
            Clear();
            held_ = std::move(o.held_);
            lastKey_ = o.lastKey_;
        }
        return *this;
    }
    ~Subscriptions() { Clear(); }

    // Returns a key of this holder (never 0), for Drop.
    template <class... A, class F>
    SubscriptionId Add(Event<A...>& ev, F&& fn) {
        SubscriptionId id = ev.Subscribe(std::forward<F>(fn));
        return Hold([&ev, id] { ev.Unsubscribe(id); });
    }
    template <class O, class... A, class F>
    SubscriptionId Add(OwnedEvent<O, A...>& ev, F&& fn) {
        SubscriptionId id = ev.Subscribe(std::forward<F>(fn));
        return Hold([&ev, id] { ev.Unsubscribe(id); });
    }

    // Unsubscribes the one subscription of that key, if still held, and zeroes the key.
    void Drop(SubscriptionId& key) {
        for (auto it = held_.begin(); it != held_.end(); ++it) {
            if (it->key != key) continue;
            auto undo = std::move(it->undo);
            held_.erase(it);
            undo();
            break;
        }
        key = 0;
    }

    void Clear() {
        auto held = std::move(held_);
        held_.clear();
        for (auto& h : held) h.undo();
    }

    bool empty() const { return held_.empty(); }

private:
    struct Held {
        SubscriptionId key;
        std::function<void()> undo;
    };

    SubscriptionId Hold(std::function<void()> undo) {
        held_.push_back({++lastKey_, std::move(undo)});
        return lastKey_;
    }

    std::vector<Held> held_;
    SubscriptionId lastKey_ = 0;
};

}  // namespace engine
