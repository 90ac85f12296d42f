#pragma once
// The one object of a kind that publishes itself while it lives, so others reach it without a
// reference: it publishes when it wakes and withdraws when it goes. An older one going after a
// newer one took its place leaves the newer one published.
template <class T>
class LiveInstance {
public:
    // Null while none is published.
    static T* Live() { return live_; }

protected:
    ~LiveInstance() = default;
    static void Publish(T* self) { live_ = self; }
    static void Withdraw(const T* self) {
        if (live_ == self) live_ = nullptr;
    }

private:
    static inline T* live_ = nullptr;
};
