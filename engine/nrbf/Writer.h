#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/nrbf/Format.h"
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

    Writer() { out_.reserve(4096); }

    // Header, the whole graph of `root`, MessageEnd.
    std::vector<uint8_t> WriteGraph(const void* root, BodyFn body);

    // --- inside a body -----------------------------------------------------------------
    // Header of a class record for an object scheduled under `id`.
    void BeginClass(int32_t id, const ClassSpec& layout);
    // A value type written in place (member or array item).
    void BeginInlineClass(const ClassSpec& layout) { BeginClass(-NextId(), layout); }

    // Member values, in the order of the layout.
    void Int32(int32_t v) { Put(v); }
    void Boolean(bool v) { out_.push_back(v ? 1 : 0); }
    void Double(double v) { Put(v); }
    template <class T>
    void Primitive(T v) {
        Put(v);
    }
    void Null() { out_.push_back(static_cast<uint8_t>(RecordType::ObjectNull)); }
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
        out_.push_back(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
        out_.push_back(static_cast<uint8_t>(type));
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

    size_t size() const { return out_.size(); }

private:
    struct Pending {
        const void* object;
        BodyFn body;
        int32_t id;
    };
    struct IdentityHash {
        size_t operator()(const std::pair<const void*, BodyFn>& k) const {
            return std::hash<const void*>()(k.first) * 31 +
                   std::hash<const void*>()(reinterpret_cast<const void*>(k.second));
        }
    };

    template <class T>
    void Put(T v) {
        size_t at = out_.size();
        out_.resize(at + sizeof(T));
        std::memcpy(out_.data() + at, &v, sizeof(T));
    }
    void Put(bool v) { out_.push_back(v ? 1 : 0); }
    void PutString(std::string_view s);
    void ArrayHeader(RecordType rt, int32_t id, int32_t length);
    int32_t NextId() { return nextId_++; }
    // Id of an already known object, counted the way the platform's id generator counts:
    // meeting a known object again costs one id unless it was the last one met.
    int32_t Seen(int32_t id);
    void EnsureLibrary(const TypeName& t);
    void WriteMemberInfo(const MemberSpec& m);

    std::vector<uint8_t> out_;
    int32_t nextId_ = 1;
    int32_t lastId_ = 0;
    std::vector<Pending> queue_;
    std::unordered_map<std::pair<const void*, BodyFn>, int32_t, IdentityHash> objects_;
    std::unordered_map<std::string_view, int32_t> strings_;
    std::unordered_map<const ClassSpec*, int32_t> metas_;
    std::unordered_map<std::string, int32_t> libraries_;
};

}  // namespace engine::nrbf
