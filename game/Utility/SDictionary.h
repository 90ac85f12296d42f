#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/core/Assert.h"

// A key that is a reference (a pointer, or an asset reference without a guid) can be "not
// set"; such pairs are skipped with "Null Key" when the map is rebuilt from its pair list.
template <class K>
bool IsNullKey(const K& key) {
    if constexpr (std::is_pointer_v<K>) {
        return key == nullptr;
    } else if constexpr (requires {
                             { key.IsNull() } -> std::convertible_to<bool>;
                         }) {
        return key.IsNull();
    } else {
        return false;
    }
}

namespace sdictionary_detail {
// Writes a rebuild failure to the engine's error log.
void LogFailure(const std::string& message);
}  // namespace sdictionary_detail

// Hash map that enumerates in insertion order. Removing an entry keeps the order of the
// others (later entries move up by one), so the order is the insertion order of what is left.
//
// Entries live in blocks that never move, so a reference to a value stays good while other
// entries come and go, and the index is one open-addressed table: filling a map of n entries
// (as reading a save does) costs a few allocations, not two per entry.
//
// Designers edit the map as the pair list `_list`; the asset loader fills `_list` and calls
// OnAfterDeserialize, which rebuilds the map and marks faulty pairs. OnBeforeSerialize writes
// the map back into `_list` unless the last rebuild met a faulty pair, so the designer still
// sees what to mend.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class SDictionary {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<const TKey, TValue>;
    using size_type = std::size_t;

    struct Pair {
        TKey key{};
        TValue value{};
        std::string _errorCode;  // "" when added, "Null Key" or "Repeating Key" when skipped
    };

    static constexpr const char* kNullKey = "Null Key";
    static constexpr const char* kRepeatingKey = "Repeating Key";

private:
    using Order = std::vector<value_type*>;

    template <bool Const>
    class Iter {
        using Base = std::conditional_t<Const, typename Order::const_iterator, typename Order::iterator>;
        Base it_{};
        friend class SDictionary;
        template <bool>
        friend class Iter;

    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = SDictionary::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;

        Iter() = default;
        explicit Iter(Base it) : it_(it) {}
        template <bool C = Const, class = std::enable_if_t<C>>
        Iter(const Iter<false>& other) : it_(other.it_) {}

        reference operator*() const { return **it_; }
        pointer operator->() const { return *it_; }
        Iter& operator++() {
            ++it_;
            return *this;
        }
        Iter operator++(int) {
            Iter t = *this;
            ++it_;
            return t;
        }
        Iter& operator--() {
            --it_;
            return *this;
        }
        Iter operator--(int) {
            Iter t = *this;
            --it_;
            return t;
        }
        Iter& operator+=(difference_type n) {
            it_ += n;
            return *this;
        }
        Iter operator+(difference_type n) const { return Iter(it_ + n); }
        Iter operator-(difference_type n) const { return Iter(it_ - n); }
        difference_type operator-(const Iter& o) const { return it_ - o.it_; }
        reference operator[](difference_type n) const { return *it_[n]; }
        friend bool operator==(const Iter& a, const Iter& b) { return a.it_ == b.it_; }
        friend auto operator<=>(const Iter& a, const Iter& b) { return a.it_ <=> b.it_; }
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    // Stored by the design tool and read by the asset loader; game code uses the map.
    std::vector<Pair> _list;
    // True while the last rebuild from `_list` met a faulty pair. Never stored.
    bool _error = false;
    // Text of the failure that stopped the last rebuild, empty if none. Never stored.
    std::string _failure;

    SDictionary() = default;
    explicit SDictionary(size_type capacity) : SDictionary() { Reserve(capacity); }
    explicit SDictionary(const Hash& hash, const KeyEqual& equal = KeyEqual()) : hash_(hash), equal_(equal) {}
    // The constructors that add entries start from an empty map, so that the entries made
    // before a throw (a repeated key) are destroyed with it.
    SDictionary(size_type capacity, const Hash& hash, const KeyEqual& equal = KeyEqual())
        : SDictionary(hash, equal) {
        Reserve(capacity);
    }
    SDictionary(std::initializer_list<std::pair<TKey, TValue>> init) : SDictionary() {
        Reserve(init.size());
        for (const auto& kv : init) Add(kv.first, kv.second);
    }
    // Copies the entries of any map-like range of pairs, in its order; a repeated key throws.
    template <class Range>
    requires requires(const Range& r) {
        r.begin()->first;
        r.begin()->second;
    }
    explicit SDictionary(const Range& other) : SDictionary() {
        for (const auto& kv : other) Add(kv.first, kv.second);
    }
    template <class Range>
    requires requires(const Range& r) {
        r.begin()->first;
        r.begin()->second;
    }
    SDictionary(const Range& other, const Hash& hash, const KeyEqual& equal = KeyEqual())
        : SDictionary(hash, equal) {
        for (const auto& kv : other) Add(kv.first, kv.second);
    }

    SDictionary(const SDictionary& other) : SDictionary(other.hash_, other.equal_) {
        _list = other._list;
        _error = other._error;
        _failure = other._failure;
        Reserve(other.size());
        for (const value_type* e : other.order_) Append(e->first, e->second, other.HashOf(e->first));
    }
    SDictionary(SDictionary&& other) noexcept
        : _list(std::move(other._list)),
          _error(other._error),
          _failure(std::move(other._failure)),
          hash_(std::move(other.hash_)),
          equal_(std::move(other.equal_)) {
        Steal(other);
    }
    SDictionary& operator=(const SDictionary& other) {
        if (this != &other) {
            SDictionary copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    SDictionary& operator=(SDictionary&& other) noexcept {
        if (this != &other) {
            DestroyAll();
            _list = std::move(other._list);
            _error = other._error;
            _failure = std::move(other._failure);
            hash_ = std::move(other.hash_);
            equal_ = std::move(other.equal_);
            Steal(other);
        }
        return *this;
    }
    ~SDictionary() { DestroyAll(); }

    // --- map interface ---------------------------------------------------------------
    iterator begin() { return iterator(order_.begin()); }
    iterator end() { return iterator(order_.end()); }
    const_iterator begin() const { return const_iterator(order_.begin()); }
    const_iterator end() const { return const_iterator(order_.end()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    size_type size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    int Count() const { return static_cast<int>(order_.size()); }

    void clear() { DestroyAll(); }
    void Clear() { clear(); }
    // Room for `n` entries in all: adding up to that many allocates nothing more.
    void Reserve(size_type n) {
        if (n <= order_.size()) return;
        order_.reserve(n);
        ReserveSlots(n - order_.size());
        if (TableFor(n) > table_.size()) Rehash(TableFor(n));
    }

    iterator find(const TKey& key) {
        const size_type at = PositionOf(key);
        return at == kNone ? end() : begin() + static_cast<std::ptrdiff_t>(at);
    }
    const_iterator find(const TKey& key) const {
        const size_type at = PositionOf(key);
        return at == kNone ? end() : begin() + static_cast<std::ptrdiff_t>(at);
    }
    bool contains(const TKey& key) const { return PositionOf(key) != kNone; }
    bool ContainsKey(const TKey& key) const { return contains(key); }
    size_type count(const TKey& key) const { return contains(key) ? 1 : 0; }

    // Throws std::out_of_range when the key is absent.
    TValue& at(const TKey& key) {
        const size_type at = PositionOf(key);
        if (at == kNone) throw std::out_of_range("SDictionary: key not present");
        return order_[at]->second;
    }
    const TValue& at(const TKey& key) const {
        const size_type at = PositionOf(key);
        if (at == kNone) throw std::out_of_range("SDictionary: key not present");
        return order_[at]->second;
    }
    // Adds a default value at the end when the key is absent.
    TValue& operator[](const TKey& key) { return try_emplace(key).first->second; }

    // Pointer to the value, or null when absent.
    TValue* TryGet(const TKey& key) {
        const size_type at = PositionOf(key);
        return at == kNone ? nullptr : &order_[at]->second;
    }
    const TValue* TryGet(const TKey& key) const {
        const size_type at = PositionOf(key);
        return at == kNone ? nullptr : &order_[at]->second;
    }
    bool TryGetValue(const TKey& key, TValue& out) const {
        if (const TValue* v = TryGet(key)) {
            out = *v;
            return true;
        }
        return false;
    }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const TKey& key, Args&&... args) {
        const std::uint32_t hash = HashOf(key);
        const size_type at = PositionOf(key, hash);
        if (at != kNone) return {begin() + static_cast<std::ptrdiff_t>(at), false};
        return {Append(key, TValue(std::forward<Args>(args)...), hash), true};
    }
    std::pair<iterator, bool> insert(const std::pair<TKey, TValue>& kv) {
        return try_emplace(kv.first, kv.second);
    }
    std::pair<iterator, bool> emplace(const TKey& key, TValue value) {
        return try_emplace(key, std::move(value));
    }
    template <class V>
    std::pair<iterator, bool> insert_or_assign(const TKey& key, V&& value) {
        auto [it, added] = try_emplace(key);
        it->second = std::forward<V>(value);
        return {it, added};
    }
    // Throws std::invalid_argument when the key is already present.
    void Add(const TKey& key, TValue value) {
        const std::uint32_t hash = HashOf(key);
        if (PositionOf(key, hash) != kNone)
            throw std::invalid_argument("SDictionary: an entry with the same key already exists");
        Append(key, std::move(value), hash);
    }
    bool TryAdd(const TKey& key, TValue value) { return try_emplace(key, std::move(value)).second; }

    size_type erase(const TKey& key) {
        const size_type at = PositionOf(key);
        if (at == kNone) return 0;
        EraseAt(at);
        return 1;
    }
    iterator erase(const_iterator pos) {
        auto i = static_cast<size_type>(pos - cbegin());
        EraseAt(i);
        return begin() + static_cast<std::ptrdiff_t>(i);
    }
    bool Remove(const TKey& key) { return erase(key) == 1; }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(order_.size());
        for (const value_type* e : order_) keys.push_back(e->first);
        return keys;
    }

    // Same entries in the same order.
    friend bool operator==(const SDictionary& a, const SDictionary& b) {
        if (a.size() != b.size()) return false;
        for (size_type i = 0; i < a.order_.size(); ++i) {
            if (!(a.order_[i]->first == b.order_[i]->first) || !(a.order_[i]->second == b.order_[i]->second))
                return false;
        }
        return true;
    }

    // --- pair list -----------------------------------------------------------------
    void OnBeforeSerialize() {
        if (_error) return;
        _list.clear();
        _list.reserve(order_.size());
        for (const value_type* e : order_) _list.push_back(Pair{e->first, e->second, std::string()});
    }

    void OnAfterDeserialize() {
        _error = false;
        _failure.clear();
        clear();
        try {
            Reserve(_list.size());
            for (Pair& pair : _list) {
                pair._errorCode.clear();
                if (IsNullKey(pair.key)) {
                    pair._errorCode = kNullKey;
                    _error = true;
                    continue;
                }
                const std::uint32_t hash = HashOf(pair.key);
                if (PositionOf(pair.key, hash) != kNone) {
                    pair._errorCode = kRepeatingKey;
                    _error = true;
                } else {
                    Append(pair.key, pair.value, hash);
                }
            }
        } catch (const std::exception& e) {
            _error = true;
            _failure = e.what();
            sdictionary_detail::LogFailure(std::string("SDictionary rebuild stopped: ") + e.what());
        }
    }

private:
    static constexpr size_type kNone = ~size_type(0);
    static constexpr std::uint32_t kEmpty = ~std::uint32_t(0);

    // A cell of the index: the entry's place in the order (kEmpty for none) and its hash.
    struct Cell {
        std::uint32_t at = kEmpty;
        std::uint32_t hash = 0;
    };
    // Raw room for one entry.
    struct alignas(value_type) Slot {
        unsigned char bytes[sizeof(value_type)];
    };
    struct Block {
        std::unique_ptr<Slot[]> slots;
        size_type capacity = 0;
    };

    // The key's hash, mixed so that keys differing only in high or low bits (pointers, small
    // numbers) spread over the table.
    std::uint32_t HashOf(const TKey& key) const {
        const auto h = static_cast<std::uint64_t>(hash_(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::uint32_t>(h >> 32);
    }
    // Table size for `n` entries: a power of two at most half full.
    static size_type TableFor(size_type n) {
        if (n == 0) return 0;
        size_type size = 8;
        while (size < 2 * n) size *= 2;
        return size;
    }
    size_type CellOf(std::uint32_t hash) const { return static_cast<size_type>(hash) & (table_.size() - 1); }

    size_type PositionOf(const TKey& key) const {
        if (order_.empty()) return kNone;
        return PositionOf(key, HashOf(key));
    }
    size_type PositionOf(const TKey& key, std::uint32_t hash) const {
        if (table_.empty()) return kNone;
        const size_type mask = table_.size() - 1;
        for (size_type c = CellOf(hash);; c = (c + 1) & mask) {
            const Cell& cell = table_[c];
            if (cell.at == kEmpty) return kNone;
            if (cell.hash == hash && equal_(order_[cell.at]->first, key)) return cell.at;
        }
    }
    void Place(std::uint32_t at, std::uint32_t hash) {
        const size_type mask = table_.size() - 1;
        size_type c = CellOf(hash);
        while (table_[c].at != kEmpty) c = (c + 1) & mask;
        table_[c] = Cell{at, hash};
    }
    void Rehash(size_type size) {
        std::vector<Cell> old(size);
        table_.swap(old);
        for (const Cell& cell : old)
            if (cell.at != kEmpty) Place(cell.at, cell.hash);
    }

    // Room for `more` entries beyond those in use, without touching the entries.
    void ReserveSlots(size_type more) {
        const size_type spare = free_.size() + (blocks_.empty() ? 0 : blocks_.back().capacity - used_);
        if (spare >= more) return;
        size_type capacity =
            std::max<size_type>(more - spare, blocks_.empty() ? 4 : blocks_.back().capacity * 2);
        // Slots left in the last block stay usable through the free list.
        if (!blocks_.empty()) {
            Block& last = blocks_.back();
            for (; used_ < last.capacity; ++used_) free_.push_back(&last.slots[used_]);
        }
        blocks_.push_back(Block{std::unique_ptr<Slot[]>(new Slot[capacity]), capacity});
        used_ = 0;
    }
    Slot* TakeSlot() {
        if (!free_.empty()) {
            Slot* s = free_.back();
            free_.pop_back();
            return s;
        }
        return &blocks_.back().slots[used_++];
    }

    iterator Append(const TKey& key, TValue value, std::uint32_t hash) {
        // Everything that can fail to allocate happens before the entry is made.
        ReserveSlots(1);
        order_.reserve(order_.size() + 1);
        if (TableFor(order_.size() + 1) > table_.size()) Rehash(TableFor(order_.size() + 1));
        Slot* slot = TakeSlot();
        value_type* entry;
        try {
            entry = ::new (static_cast<void*>(slot->bytes)) value_type(key, std::move(value));
        } catch (...) {
            free_.push_back(slot);
            throw;
        }
        order_.push_back(entry);
        Place(static_cast<std::uint32_t>(order_.size() - 1), hash);
        return end() - 1;
    }
    void EraseAt(size_type i) {
        BC_ASSERT(i < order_.size(), "entry index out of range");
        // The later entries move up by one: the index is laid again from the kept hashes.
        std::vector<Cell> old(table_.size());
        table_.swap(old);
        value_type* entry = order_[i];
        order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(i));
        for (const Cell& cell : old) {
            if (cell.at == kEmpty || cell.at == i) continue;
            Place(cell.at > i ? cell.at - 1 : cell.at, cell.hash);
        }
        entry->~value_type();
        free_.push_back(reinterpret_cast<Slot*>(entry));
    }
    void DestroyAll() noexcept {
        for (value_type* e : order_) e->~value_type();
        order_.clear();
        table_.clear();
        free_.clear();
        blocks_.clear();
        used_ = 0;
    }
    void Steal(SDictionary& other) noexcept {
        order_ = std::move(other.order_);
        table_ = std::move(other.table_);
        free_ = std::move(other.free_);
        blocks_ = std::move(other.blocks_);
        used_ = other.used_;
        other.order_.clear();
        other.table_.clear();
        other.free_.clear();
        other.blocks_.clear();
        other.used_ = 0;
    }

    [[no_unique_address]] Hash hash_{};
    [[no_unique_address]] KeyEqual equal_{};
    Order order_;
    std::vector<Cell> table_;
    std::vector<Block> blocks_;
    size_type used_ = 0;  // slots handed out of the last block
    std::vector<Slot*> free_;
};

// Design data holds a map as its pair list: [{"key": ..., "value": ...}, ...]. The map is
// rebuilt as the engine does after loading; each skipped pair is a fault at "field[i].key".
template <class TKey, class TValue, class Hash, class KeyEqual>
struct engine::AssetField<SDictionary<TKey, TValue, Hash, KeyEqual>> {
    using Map = SDictionary<TKey, TValue, Hash, KeyEqual>;

    static bool Read(const engine::AssetValue& v, Map& out) {
        if (!v.json().is_array()) {
            v.TypeError("a list of {\"key\": ..., \"value\": ...} pairs");
            return false;
        }
        bool ok = true;
        std::vector<typename Map::Pair> pairs;
        std::vector<std::size_t> source;  // index in the file of each pair kept
        for (std::size_t i = 0; i < v.json().size(); ++i) {
            engine::AssetValue item = v.Element(i, v.json()[i]);
            if (!item.json().is_object()) {
                item.TypeError("a {\"key\": ..., \"value\": ...} pair");
                ok = false;
                continue;
            }
            engine::AssetReader reader(item);
            typename Map::Pair pair;
            // A key that cannot be read is reported once, here, and not again as "Null Key".
            if (!reader.Field("key", pair.key)) {
                ok = false;
                reader.Skip("value");
                reader.ReportUnread();
                continue;
            }
            if (!reader.Field("value", pair.value)) ok = false;
            reader.ReportUnread();
            pairs.push_back(std::move(pair));
            source.push_back(i);
        }
        out._list = std::move(pairs);
        out.OnAfterDeserialize();
        for (std::size_t p = 0; p < out._list.size(); ++p) {
            if (out._list[p]._errorCode.empty()) continue;
            v.ErrorAt(v.path() + "[" + std::to_string(source[p]) + "].key", out._list[p]._errorCode);
            ok = false;
        }
        if (!out._failure.empty()) {
            v.Error(out._failure);
            ok = false;
        }
        return ok;
    }
};
