#pragma once
// Slots in one power-of-two vector, found by linear probing from a hash and kept at most half
// full: no allocation per entry. A slot says when it is empty (`Empty()`); the caller hashes
// and compares, and keeps whatever the slots point at.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::nrbf {

template <class Slot>
class ProbeTable {
public:
    // `firstSize`, a power of two, is the room made by the first entry.
    explicit ProbeTable(std::size_t firstSize = 256) : firstSize_(firstSize) {}

    // The slot that `matches`, or null with `at` where it would go (left alone while the table
    // has no room yet: Place makes it).
    template <class Matches>
    const Slot* Find(std::uint64_t hash, Matches matches, std::size_t& at) const {
        if (slots_.empty()) return nullptr;
        at = Probe(hash, matches);
        return slots_[at].Empty() ? nullptr : &slots_[at];
    }

    // Puts `slot` at `at`, which Find gave; a table that would be more than half full doubles
    // first and the place is found again in it. `hashOf` gives a slot's hash.
    template <class HashOf>
    void Place(std::size_t at, const Slot& slot, HashOf hashOf) {
        if ((used_ + 1) * 2 > slots_.size()) {
            std::vector<Slot> old = std::move(slots_);
            slots_.assign(old.empty() ? firstSize_ : old.size() * 2, Slot{});
            for (const Slot& s : old)
                if (!s.Empty()) slots_[Probe(hashOf(s), None)] = s;
            at = Probe(hashOf(slot), None);
        }
        slots_[at] = slot;
        ++used_;
    }

private:
    static bool None(const Slot&) { return false; }
    template <class Matches>
    std::size_t Probe(std::uint64_t hash, Matches matches) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask)
            if (slots_[i].Empty() || matches(slots_[i])) return i;
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::size_t firstSize_;
};

}  // namespace engine::nrbf
