#pragma once
#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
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
    using Node = std::unique_ptr<value_type>;
    using Nodes = std::vector<Node>;

    template <bool Const>
    class Iter {
        using Base = std::conditional_t<Const, typename Nodes::const_iterator, typename Nodes::iterator>;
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
        pointer operator->() const { return it_->get(); }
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
    explicit SDictionary(size_type capacity) { Reserve(capacity); }
    explicit SDictionary(const Hash& hash, const KeyEqual& equal = KeyEqual()) : index_(0, hash, equal) {}
    SDictionary(size_type capacity, const Hash& hash, const KeyEqual& equal = KeyEqual())
        : index_(capacity, hash, equal) {
        nodes_.reserve(capacity);
    }
    SDictionary(std::initializer_list<std::pair<TKey, TValue>> init) {
        for (const auto& kv : init) Add(kv.first, kv.second);
    }
    // Copies the entries of any map-like range of pairs, in its order; a repeated key throws.
    template <class Range>
    requires requires(const Range& r) {
        r.begin()->first;
        r.begin()->second;
    }
    explicit SDictionary(const Range& other) {
        for (const auto& kv : other) Add(kv.first, kv.second);
    }
    template <class Range>
    requires requires(const Range& r) {
        r.begin()->first;
        r.begin()->second;
    }
    SDictionary(const Range& other, const Hash& hash, const KeyEqual& equal = KeyEqual())
        : index_(0, hash, equal) {
        for (const auto& kv : other) Add(kv.first, kv.second);
    }

    SDictionary(const SDictionary& other)
        : _list(other._list),
          _error(other._error),
          _failure(other._failure),
          index_(other.index_.bucket_count(), other.index_.hash_function(), other.index_.key_eq()) {
        CopyEntries(other);
    }
    SDictionary(SDictionary&&) noexcept = default;
    SDictionary& operator=(const SDictionary& other) {
        if (this != &other) {
            SDictionary copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    SDictionary& operator=(SDictionary&&) noexcept = default;

    // --- map interface ---------------------------------------------------------------
    iterator begin() { return iterator(nodes_.begin()); }
    iterator end() { return iterator(nodes_.end()); }
    const_iterator begin() const { return const_iterator(nodes_.begin()); }
    const_iterator end() const { return const_iterator(nodes_.end()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    size_type size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    int Count() const { return static_cast<int>(nodes_.size()); }

    void clear() {
        nodes_.clear();
        index_.clear();
    }
    void Clear() { clear(); }
    void Reserve(size_type n) {
        nodes_.reserve(n);
        index_.reserve(n);
    }

    iterator find(const TKey& key) {
        auto it = index_.find(key);
        return it == index_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const TKey& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    bool contains(const TKey& key) const { return index_.find(key) != index_.end(); }
    bool ContainsKey(const TKey& key) const { return contains(key); }
    size_type count(const TKey& key) const { return contains(key) ? 1 : 0; }

    // Throws std::out_of_range when the key is absent.
    TValue& at(const TKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("SDictionary: key not present");
        return nodes_[it->second]->second;
    }
    const TValue& at(const TKey& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("SDictionary: key not present");
        return nodes_[it->second]->second;
    }
    // Adds a default value at the end when the key is absent.
    TValue& operator[](const TKey& key) { return try_emplace(key).first->second; }

    // Pointer to the value, or null when absent.
    TValue* TryGet(const TKey& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &nodes_[it->second]->second;
    }
    const TValue* TryGet(const TKey& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &nodes_[it->second]->second;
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
        auto it = index_.find(key);
        if (it != index_.end()) return {begin() + static_cast<std::ptrdiff_t>(it->second), false};
        return {Append(key, TValue(std::forward<Args>(args)...)), true};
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
        if (contains(key))
            throw std::invalid_argument("SDictionary: an entry with the same key already exists");
        Append(key, std::move(value));
    }
    bool TryAdd(const TKey& key, TValue value) { return try_emplace(key, std::move(value)).second; }

    size_type erase(const TKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        EraseAt(it->second);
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
        keys.reserve(nodes_.size());
        for (const auto& n : nodes_) keys.push_back(n->first);
        return keys;
    }

    // Same entries in the same order.
    friend bool operator==(const SDictionary& a, const SDictionary& b) {
        if (a.size() != b.size()) return false;
        for (size_type i = 0; i < a.nodes_.size(); ++i) {
            if (!(a.nodes_[i]->first == b.nodes_[i]->first) || !(a.nodes_[i]->second == b.nodes_[i]->second))
                return false;
        }
        return true;
    }

    // --- pair list -----------------------------------------------------------------
    void OnBeforeSerialize() {
        if (_error) return;
        _list.clear();
        _list.reserve(nodes_.size());
        for (const auto& n : nodes_) _list.push_back(Pair{n->first, n->second, std::string()});
    }

    void OnAfterDeserialize() {
        _error = false;
        _failure.clear();
        clear();
        try {
            for (Pair& pair : _list) {
                pair._errorCode.clear();
                if (IsNullKey(pair.key)) {
                    pair._errorCode = kNullKey;
                    _error = true;
                } else if (contains(pair.key)) {
                    pair._errorCode = kRepeatingKey;
                    _error = true;
                } else {
                    Append(pair.key, pair.value);
                }
            }
        } catch (const std::exception& e) {
            _error = true;
            _failure = e.what();
            sdictionary_detail::LogFailure(std::string("SDictionary rebuild stopped: ") + e.what());
        }
    }

private:
    iterator Append(const TKey& key, TValue value) {
        nodes_.push_back(std::make_unique<value_type>(key, std::move(value)));
        try {
            index_.emplace(key, nodes_.size() - 1);
        } catch (...) {
            nodes_.pop_back();
            throw;
        }
        return end() - 1;
    }
    void EraseAt(size_type i) {
        BC_ASSERT(i < nodes_.size(), "entry index out of range");
        index_.erase(nodes_[i]->first);
        nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(i));
        for (size_type j = i; j < nodes_.size(); ++j) index_[nodes_[j]->first] = j;
    }
    void CopyEntries(const SDictionary& other) {
        nodes_.reserve(other.nodes_.size());
        for (const auto& n : other.nodes_) Append(n->first, n->second);
    }

    Nodes nodes_;
    std::unordered_map<TKey, size_type, Hash, KeyEqual> index_;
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
