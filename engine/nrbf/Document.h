#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/Format.h"

namespace engine::nrbf {

// One slot of a class record or array: null, a run of nulls (arrays only), an inline
// primitive, or a reference to an object of the document by id.
struct Value {
    enum class Kind : uint8_t { Null, NullRun, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    int32_t id = 0;     // Reference: object id; NullRun: number of nulls
    uint64_t bits = 0;  // Primitive: the value, zero- or sign-extended / IEEE bits

    bool IsNull() const { return kind == Kind::Null || kind == Kind::NullRun; }
    int64_t AsInt() const { return static_cast<int64_t>(bits); }
    double AsDouble() const;
    float AsSingle() const;
};

struct ClassMeta {
    std::string name;
    std::string normalizedName;
    std::string_view library;  // in the decoded bytes; empty for system classes
    std::vector<std::string> memberNames;
    std::vector<BinaryType> memberTypes;
    std::vector<PrimitiveType> memberPrimitives;  // per member, None unless Primitive/PrimitiveArray

    // Index of the member, or -1; `hint` is where it is expected.
    int Find(std::string_view member, int hint) const;
};

// Plain data: the values live in the document's own stores, names in the decoded bytes.
struct Object {
    enum class Kind : uint8_t { Class, String, PrimitiveArray, ValueArray };
    Kind kind = Kind::Class;
    PrimitiveType primitive = PrimitiveType::None;  // PrimitiveArray
    BinaryType elementType = BinaryType::Object;    // arrays
    int32_t id = 0;
    uint32_t meta = 0;              // Class: index into the document's metadata
    uint32_t store = 0;             // where the reader keeps the values while it reads
    int32_t length = 0;             // arrays: number of items; String: byte length
    int32_t rank = 1;               // arrays
    int64_t offset = 0;             // byte position of the record
    const uint8_t* raw = nullptr;   // PrimitiveArray: little-endian items; String: UTF-8 bytes
    std::span<const Value> values;  // Class: one per member; ValueArray: items, null runs folded
    std::string_view elementClass;  // arrays of classes: element type name as written
};

// A decoded stream: every object by id plus the class metadata. Strings and primitive
// arrays point into the decoded bytes, which must outlive the document.
class Document {
public:
    Document() = default;
    Document(Document&&) = default;
    Document& operator=(Document&&) = default;
    // Objects view the document's stores: a copy would view the original's.
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    int32_t rootId = 0;
    std::vector<Object> objects;
    std::vector<ClassMeta> metas;

    // The object with this id; throws NrbfError naming `what` when there is none.
    const Object& Get(int32_t id, std::string_view what) const;
    const Object* Find(int32_t id) const {
        // Streams number their objects from one up and their inline values from minus one
        // down: those ids are a table look-up.
        const uint32_t magnitude = Magnitude(id);
        const std::vector<uint32_t>& table = id > 0 ? positive_ : negative_;
        if (magnitude < table.size()) {
            const uint32_t at = table[magnitude];
            return at != kNone ? &objects[at] : nullptr;
        }
        return FindElsewhere(id);
    }
    const Object& Root() const { return Get(rootId, "root"); }
    const ClassMeta& MetaOf(const Object& o) const { return metas[o.meta]; }
    std::string_view StringOf(const Object& o) const {
        return {reinterpret_cast<const char*>(o.raw), static_cast<size_t>(o.length)};
    }

    // Adds id -> position; false if the id is taken. Ids near zero (all of them in streams
    // the platform writes) live in flat tables bounded by `denseLimit`, others in a map.
    bool Index(int32_t id, uint32_t position) {
        const uint32_t magnitude = Magnitude(id);
        std::vector<uint32_t>& table = id > 0 ? positive_ : negative_;
        if (magnitude < table.size()) {
            uint32_t& slot = table[magnitude];
            if (slot != kNone) return false;
            slot = position;
            return true;
        }
        return IndexElsewhere(id, position);
    }
    size_t denseLimit = 0;

    std::unordered_map<int32_t, std::string_view> libraries;  // names in the decoded bytes

    // The values of every class record in one run (a record's members are known when it
    // begins), and of each array apart (its items are not).
    std::vector<Value> memberValues;
    std::vector<std::vector<Value>> itemValues;

private:
    static uint32_t Magnitude(int32_t id) {
        return id > 0 ? static_cast<uint32_t>(id) : 0u - static_cast<uint32_t>(id);
    }
    const Object* FindElsewhere(int32_t id) const;
    bool IndexElsewhere(int32_t id, uint32_t position);
    static constexpr uint32_t kNone = UINT32_MAX;
    // Never longer than denseLimit, so an id inside a table's length is never one in the map.
    std::vector<uint32_t> positive_, negative_;
    std::unordered_map<int32_t, uint32_t> sparse_;
};

}  // namespace engine::nrbf
