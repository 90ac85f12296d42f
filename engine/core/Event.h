#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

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

// Holds subscriptions and drops them all when it goes (a member of the subscriber).
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&& o) noexcept {
        if (this != &o) {
            Clear();
            undo_ = std::move(o.undo_);
        }
        return *this;
    }
    ~Subscriptions() { Clear(); }

    template <class... A, class F>
    SubscriptionId Add(Event<A...>& ev, F&& fn) {
        SubscriptionId id = ev.Subscribe(std::forward<F>(fn));
        undo_.push_back([&ev, id] { ev.Unsubscribe(id); });
        return id;
    }

    void Clear() {
        auto undo = std::move(undo_);
        undo_.clear();
        for (auto& u : undo) u();
    }

    bool empty() const { return undo_.empty(); }

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace engine
