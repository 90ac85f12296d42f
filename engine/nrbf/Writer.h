#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/nrbf/Format.h"
#include "engine/nrbf/ProbeTable.h"
#include "engine/nrbf/TypeName.h"

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little,
              "the stream is little-endian and written from memory");

struct MemberSpec {
    std::string name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    TypeName cls;                                   // Class and SystemClass
};

// The shape of one class record. Records of the same layout after the first are written as
// ClassWithId, so a layout must live as long as the writer (they are kept in statics).
struct ClassSpec {
    TypeName type;
    std::vector<MemberSpec> members;
};

// Writes a stream the way the platform's serializer does: the root first, then every object
// it refers to in first-seen order (a queue), ids counted up from 1 in the order objects are
// first met, inline value types under negative ids, and a BinaryLibrary just before the first
// record that needs it.
class Writer {
public:
    // Writes the record of a scheduled object; `object` is what was passed to Reference.
    using BodyFn = void (*)(Writer&, const void* object, int32_t id);

    Writer();

    // Header, the whole graph of `root`, MessageEnd.
    std::vector<uint8_t> WriteGraph(const void* root, BodyFn body);

    // --- inside a body -----------------------------------------------------------------
    // Header of a class record for an object scheduled under `id`.
    void BeginClass(int32_t id, const ClassSpec& layout);
    // A value type written in place (member or array item).
    void BeginInlineClass(const ClassSpec& layout) { BeginClass(-NextId(), layout); }

    // Member values, in the order of the layout.
    void Int32(int32_t v) { Put(v); }
    void Boolean(bool v) { Byte(v ? 1 : 0); }
    void Double(double v) { Put(v); }
    template <class T>
    void Primitive(T v) {
        Put(v);
    }
    void Null() { Byte(static_cast<uint8_t>(RecordType::ObjectNull)); }
    // `count` nulls in an array, in the shortest form.
    void Nulls(int32_t count);
    // A string: the first time inline, later as a reference to that first record.
    void String(std::string_view s);
    // A reference-type object: a MemberReference now, its record later from the queue.
    // `identity` and `body` together name the object.
    void Reference(const void* identity, BodyFn body);
    // A primitive where the member is typed as object.
    template <class T>
    void BoxedPrimitive(PrimitiveType type, T v) {
        Byte(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
        Byte(static_cast<uint8_t>(type));
        Put(v);
    }

    // --- array records (bodies of scheduled arrays) -------------------------------------
    void ArraySinglePrimitive(int32_t id, PrimitiveType type, const void* items, int32_t count,
                              int32_t capacity);
    void BeginArraySingleString(int32_t id, int32_t length) {
        ArrayHeader(RecordType::ArraySingleString, id, length);
    }
    void BeginArraySingleObject(int32_t id, int32_t length) {
        ArrayHeader(RecordType::ArraySingleObject, id, length);
    }
    // One-dimensional array of a class (its items are Reference, Null or inline records).
    void BeginBinaryArray(int32_t id, int32_t length, BinaryType itemType, const TypeName& itemClass);

    size_t size() const { return size_; }

private:
    struct Pending {
        const void* object;
        BodyFn body;
        int32_t id;
    };

    // Open-addressed tables that never allocate per entry: every member and item asks one.
    struct IdentityTable {
        struct Slot {
            const void* object = nullptr;
            const void* body = nullptr;
            int32_t id = 0;  // 0: empty
            bool Empty() const { return id == 0; }
        };
        ProbeTable<Slot> table;
        // The id under (object, body), or 0 with `slot` where it would go.
        int32_t Find(const void* object, const void* body, size_t& slot) const;
        void Insert(size_t slot, const void* object, const void* body, int32_t id);
    };
    struct StringTable {
        struct Slot {
            uint64_t hash = 0;
            std::string_view text;
            int32_t id = 0;  // 0: empty
            bool Empty() const { return id == 0; }
        };
        ProbeTable<Slot> table;
        int32_t Find(std::string_view s, uint64_t hash, size_t& slot) const;
        void Insert(size_t slot, std::string_view s, uint64_t hash, int32_t id);
    };

    uint8_t* Grow(size_t n) {
        if (out_.size() - size_ < n) out_.resize(std::max(out_.size() * 2, size_ + n));
        uint8_t* p = out_.data() + size_;
        size_ += n;
        return p;
    }
    void Byte(uint8_t b) { *Grow(1) = b; }
    template <class T>
    void Put(T v) {
        std::memcpy(Grow(sizeof(T)), &v, sizeof(T));
    }
    void Put(bool v) { Byte(v ? 1 : 0); }
    void PutString(std::string_view s);
    void ArrayHeader(RecordType rt, int32_t id, int32_t length);
    int32_t NextId() { return nextId_++; }
    // Id of an already known object, counted the way the platform's id generator counts:
    // meeting a known object again costs one id unless it was the last one met.
    int32_t Seen(int32_t id);
    void EnsureLibrary(const TypeName& t);
    void WriteMemberInfo(const MemberSpec& m);

    int32_t LibraryId(const std::string& library) const;

    std::vector<uint8_t> out_;  // its size is the room; size_ bytes are written
    size_t size_ = 0;
    int32_t nextId_ = 1;
    int32_t lastId_ = 0;
    std::vector<Pending> queue_;
    IdentityTable objects_;
    IdentityTable metas_;  // layout -> id of the record that carried its metadata
    StringTable strings_;
    std::vector<std::pair<std::string_view, int32_t>> libraries_;
};

}  // namespace engine::nrbf
