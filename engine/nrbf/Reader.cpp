#include "engine/nrbf/Reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/TypeName.h"

namespace engine::nrbf {
namespace {

bool ValidUtf8(const uint8_t* p, size_t n) {
    size_t i = 0;
    while (i < n) {
        // Names and guids are ASCII: eight bytes at a time while they are.
        if (n - i >= 8) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        } else {
            uint8_t high = 0;
            for (size_t k = i; k < n; ++k) high |= p[k];
            if (high < 0x80) return true;
        }
        uint8_t c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        uint32_t cp;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else
            return false;
        if (i + static_cast<size_t>(extra) >= n) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Copies a value just written field by field the same way: one wide load of it would wait
// for the narrow stores to drain.
void Store(Value& to, const Value& v) {
    to.kind = v.kind;
    to.primitive = v.primitive;
    to.id = v.id;
    to.bits = v.bits;
}

struct Frame {
    uint32_t object = 0;  // index into doc.objects
    int32_t next = 0;     // member or item index
    int32_t total = 0;    // members or items
    bool isArray = false;
    size_t reserved = 0;  // arrays: item slots reserved and not yet filled
    uint32_t store = 0;   // the object's store
    // Classes: the member types of its metadata (their buffers stay put when metadata is added).
    const BinaryType* types = nullptr;
    const PrimitiveType* primitives = nullptr;
};

class Parser {
public:
    Parser(std::span<const uint8_t> bytes, const ReaderLimits& limits)
        : p_(bytes.data()), n_(bytes.size()), limits_(limits) {}

    Document Run() {
        if (n_ > limits_.maxBytes)
            Fail("stream is larger than the limit of " + std::to_string(limits_.maxBytes) + " bytes", 0);
        ReadHeader();
        // Every object takes at least five bytes, so these bounds come from bytes that are there.
        doc_.denseLimit = std::min<size_t>(n_ / 2 + 16, size_t{1} << 24);
        doc_.objects.reserve(n_ / 16);
        doc_.memberValues.reserve(n_ / 8);
        for (;;) {
            if (!stack_.empty()) {
                Step();
                continue;
            }
            size_t at = pos_;
            auto rt = static_cast<RecordType>(U8());
            if (rt == RecordType::MessageEnd) {
                // The platform's reader stops here; bytes after it are damage or a
                // different file, never part of the graph.
                if (pos_ != n_)
                    Fail(std::to_string(n_ - pos_) + " bytes follow the end record",
                         static_cast<int64_t>(pos_));
                break;
            }
            Value v;
            if (!ReadValueRecord(rt, at, v, /*topLevel=*/true))
                Fail(std::string("unexpected ") + RecordName(rt) + " record at top level", at);
        }
        if (!doc_.Find(doc_.rootId))
            Fail("root object " + std::to_string(doc_.rootId) + " is never defined", -1);
        // The stores are complete: nothing moves any more.
        for (Object& o : doc_.objects) {
            if (o.kind == Object::Kind::Class)
                o.values = {doc_.memberValues.data() + o.store, doc_.metas[o.meta].memberNames.size()};
            else if (o.kind == Object::Kind::ValueArray)
                o.values = doc_.itemValues[o.store];
        }
        return std::move(doc_);
    }

private:
    [[noreturn]] void Fail(const std::string& msg, int64_t at) const { throw NrbfError(msg, at); }

    void Need(size_t k) const {
        if (n_ - pos_ < k)
            Fail("stream ends early: " + std::to_string(k) + " more bytes needed",
                 static_cast<int64_t>(pos_));
    }
    uint8_t U8() {
        Need(1);
        return p_[pos_++];
    }
    int32_t I32() { return static_cast<int32_t>(Raw(4)); }
    // `size` little-endian bytes (1, 2, 4 or 8), zero-extended.
    uint64_t Raw(int size) {
        Need(static_cast<size_t>(size));
        uint64_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // Fixed sizes, so each copy is one load.
            switch (size) {
                case 1:
                    v = p_[pos_];
                    break;
                case 2:
                    std::memcpy(&v, p_ + pos_, 2);
                    break;
                case 4:
                    std::memcpy(&v, p_ + pos_, 4);
                    break;
                default:
                    std::memcpy(&v, p_ + pos_, 8);
                    break;
            }
        } else {
            for (int i = 0; i < size; ++i) v |= uint64_t(p_[pos_ + i]) << (8 * i);
        }
        pos_ += static_cast<size_t>(size);
        return v;
    }
    // Length-prefixed UTF-8; returns a view into the input.
    std::pair<const uint8_t*, int32_t> LpString() {
        size_t at = pos_;
        uint32_t len = 0;
        // Names and guids are shorter than 128 bytes: their length is one byte.
        if (pos_ < n_ && p_[pos_] < 0x80) {
            len = p_[pos_++];
        } else {
            len = LongLength(at);
        }
        Need(len);
        const uint8_t* s = p_ + pos_;
        if (!ValidUtf8(s, len)) Fail("string is not valid UTF-8", static_cast<int64_t>(pos_));
        pos_ += len;
        return {s, static_cast<int32_t>(len)};
    }
    uint32_t LongLength(size_t at) {
        uint32_t len = 0;
        for (int i = 0;; ++i) {
            uint8_t b = U8();
            if (i == 4 && (b & 0xF8)) Fail("string length does not fit 31 bits", static_cast<int64_t>(at));
            len |= uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
            if (i == 4) Fail("string length prefix is longer than 5 bytes", static_cast<int64_t>(at));
        }
        return len;
    }
    std::string_view LpView() {
        auto [s, len] = LpString();
        return {reinterpret_cast<const char*>(s), static_cast<size_t>(len)};
    }
    std::string LpStdString() { return std::string(LpView()); }

    PrimitiveType PrimitiveCode(bool allowNull = false) {
        size_t at = pos_;
        uint8_t c = U8();
        bool ok = (c >= 1 && c <= 16 && c != 4) || (allowNull && c == 17);
        if (!ok) Fail("invalid primitive type code " + std::to_string(c), static_cast<int64_t>(at));
        return static_cast<PrimitiveType>(c);
    }

    uint64_t Primitive(PrimitiveType t) {
        size_t at = pos_;
        int size = PrimitiveSize(t);
        if (size) {
            uint64_t v = Raw(size);
            // Sign-extend the signed ones so AsInt reads them directly.
            if (t == PrimitiveType::SByte)
                v = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(v)));
            if (t == PrimitiveType::Int16)
                v = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(v)));
            if (t == PrimitiveType::Int32)
                v = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v)));
            if (t == PrimitiveType::Boolean && v > 1)
                Fail("Boolean value " + std::to_string(v) + " is neither 0 nor 1", static_cast<int64_t>(at));
            return v;
        }
        if (t == PrimitiveType::Char) {
            uint8_t c = U8();
            int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : -1;
            if (extra < 0) Fail("invalid UTF-8 in Char", static_cast<int64_t>(at));
            uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : (c & 0x0F);
            for (int k = 0; k < extra; ++k) {
                uint8_t b = U8();
                if ((b & 0xC0) != 0x80) Fail("invalid UTF-8 in Char", static_cast<int64_t>(at));
                cp = (cp << 6) | (b & 0x3F);
            }
            return cp;
        }
        Fail(std::string(PrimitiveName(t)) + " values are not supported", static_cast<int64_t>(at));
    }

    void ReadHeader() {
        size_t at = pos_;
        if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            Fail("stream does not start with a header record", 0);
        doc_.rootId = I32();
        I32();  // header id
        int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0)
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor),
                 static_cast<int64_t>(at));
        if (doc_.rootId == 0) Fail("root id is 0", static_cast<int64_t>(at));
    }

    // Claims the id for the record being read, which AddObject then puts at the claimed place
    // (nothing else is added in between). Until then the record must not be looked up.
    int32_t NewId(int64_t at) {
        int32_t id = I32();
        if (id == 0) Fail("object id 0 is not allowed", at);
        if (!doc_.Index(id, static_cast<uint32_t>(doc_.objects.size())))
            Fail("object id " + std::to_string(id) + " is defined twice", at);
        return id;
    }

    // The next object, made in its place (an object built aside and copied in costs a stalled
    // wide load per record).
    Object& AddObject() { return doc_.objects.emplace_back(); }

    void ReadLibrary(int64_t at) {
        int32_t id = I32();
        if (id == 0) Fail("library id 0 is not allowed", at);
        if (!doc_.libraries.emplace(id, LpView()).second)
            Fail("library id " + std::to_string(id) + " is defined twice", at);
    }

    // Member list of a class record with types.
    uint32_t ReadClassMeta(bool system, int64_t at, int32_t& objectId) {
        objectId = NewId(at);
        ClassMeta m;
        m.name = LpStdString();
        int32_t count = I32();
        if (count < 0) Fail("negative member count", at);
        // A member takes two bytes at least (its name's length and its type code).
        const size_t members = std::min(static_cast<size_t>(count), (n_ - pos_) / 2);
        m.memberNames.reserve(members);
        m.memberTypes.reserve(members);
        for (int32_t i = 0; i < count; ++i) m.memberNames.emplace_back(LpView());
        for (int32_t i = 0; i < count; ++i) {
            size_t tat = pos_;
            uint8_t b = U8();
            if (b > 7)
                Fail("invalid binary type code " + std::to_string(b) + " for member " +
                         Excerpt(m.memberNames[i]),
                     static_cast<int64_t>(tat));
            m.memberTypes.push_back(static_cast<BinaryType>(b));
        }
        m.memberPrimitives.assign(m.memberTypes.size(), PrimitiveType::None);
        for (int32_t i = 0; i < count; ++i) {
            switch (m.memberTypes[i]) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray: {
                    size_t pat = pos_;
                    PrimitiveType t = PrimitiveCode();
                    if (m.memberTypes[i] == BinaryType::Primitive && PrimitiveSize(t) == 0 &&
                        t != PrimitiveType::Char)
                        Fail(std::string(PrimitiveName(t)) + " members are not supported",
                             static_cast<int64_t>(pat));
                    m.memberPrimitives[i] = t;
                    break;
                }
                case BinaryType::SystemClass:
                    LpString();
                    break;
                case BinaryType::Class:
                    LpString();
                    I32();
                    break;
                default:
                    break;
            }
        }
        if (!system) {
            int32_t lib = I32();
            auto it = doc_.libraries.find(lib);
            if (it == doc_.libraries.end())
                Fail("class " + Excerpt(m.name) + " names library " + std::to_string(lib) +
                         ", which is not defined before it",
                     at);
            m.library = it->second;
        }
        m.normalizedName = NormalizeTypeName(m.name);
        doc_.metas.push_back(std::move(m));
        return static_cast<uint32_t>(doc_.metas.size() - 1);
    }

    void BeginClass(int32_t id, uint32_t meta, int64_t at) {
        const ClassMeta& m = doc_.metas[meta];
        const int32_t total = static_cast<int32_t>(m.memberNames.size());
        const uint32_t idx = static_cast<uint32_t>(doc_.objects.size());
        Object& o = doc_.objects.emplace_back();
        o.kind = Object::Kind::Class;
        o.id = id;
        o.offset = at;
        o.meta = meta;
        // The member names were read, so this is bounded by the input.
        o.store = static_cast<uint32_t>(doc_.memberValues.size());
        doc_.memberValues.resize(doc_.memberValues.size() + static_cast<size_t>(total));
        if (Frame* f = Push(total, at)) {
            f->object = idx;
            f->store = o.store;
            f->types = m.memberTypes.data();
            f->primitives = m.memberPrimitives.data();
        }
    }

    // The frame of a record with `total` slots to fill, or null when it has none. Filled in
    // place: a frame built aside and copied in costs a stalled wide load per record.
    Frame* Push(int32_t total, int64_t at) {
        if (static_cast<int>(stack_.size()) >= limits_.maxDepth)
            Fail("records are nested deeper than " + std::to_string(limits_.maxDepth), at);
        if (total == 0) return nullptr;  // nothing to fill
        Frame& f = stack_.emplace_back();
        f.total = total;
        return &f;
    }

    void BeginValueArray(int32_t id, int64_t count, BinaryType elem, std::string_view elemClass, int32_t rank,
                         int64_t at) {
        const uint32_t idx = static_cast<uint32_t>(doc_.objects.size());
        Object& o = AddObject();
        o.kind = Object::Kind::ValueArray;
        o.id = id;
        o.offset = at;
        o.length = static_cast<int32_t>(count);
        o.rank = rank;
        o.elementType = elem;
        o.elementClass = elemClass;
        // Every item takes a byte at least, so all arrays still open together reserve no more
        // slots than the bytes left can fill, however many items each declares.
        size_t left = n_ - pos_;
        size_t room = left > openReserve_ ? left - openReserve_ : 0;
        size_t take = count > 0 ? std::min(static_cast<size_t>(count), room) : 0;
        o.store = static_cast<uint32_t>(doc_.itemValues.size());
        doc_.itemValues.emplace_back().reserve(take);
        if (count > 0) openReserve_ += take;
        if (Frame* f = Push(static_cast<int32_t>(count), at)) {
            f->object = idx;
            f->isArray = true;
            f->reserved = take;
            f->store = o.store;
        }
    }

    void PrimitiveArray(int32_t id, int64_t count, PrimitiveType t, int32_t rank, int64_t at) {
        int size = PrimitiveSize(t);
        if (size == 0) Fail(std::string("arrays of ") + PrimitiveName(t) + " are not supported", at);
        uint64_t bytes = static_cast<uint64_t>(count) * static_cast<uint64_t>(size);
        if (bytes > n_ - pos_)
            Fail("array of " + std::to_string(count) + " " + PrimitiveName(t) +
                     " runs past the end of the stream",
                 at);
        if (t == PrimitiveType::Boolean)
            for (uint64_t i = 0; i < bytes; ++i)
                if (p_[pos_ + i] > 1)
                    Fail("Boolean array item is neither 0 nor 1", static_cast<int64_t>(pos_ + i));
        Object& o = AddObject();
        o.kind = Object::Kind::PrimitiveArray;
        o.id = id;
        o.offset = at;
        o.length = static_cast<int32_t>(count);
        o.rank = rank;
        o.primitive = t;
        o.raw = p_ + pos_;
        o.elementType = BinaryType::Primitive;
        pos_ += bytes;
    }

    // Reads a record that stands for one value (a member, an item, or a top-level object).
    // Returns false for records that cannot stand there.
    bool ReadValueRecord(RecordType rt, size_t at64, Value& out, bool topLevel) {
        int64_t at = static_cast<int64_t>(at64);
        for (;;) {
            switch (rt) {
                case RecordType::BinaryLibrary:
                    ReadLibrary(at);
                    if (topLevel) return true;
                    at = static_cast<int64_t>(pos_);
                    rt = static_cast<RecordType>(U8());
                    continue;
                case RecordType::ObjectNull:
                    if (topLevel) return false;
                    out = Value{};
                    return true;
                case RecordType::MemberReference: {
                    if (topLevel) return false;
                    int32_t id = I32();
                    if (id == 0) Fail("reference to object id 0", at);
                    out = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
                    return true;
                }
                case RecordType::MemberPrimitiveTyped: {
                    if (topLevel) return false;
                    PrimitiveType t = PrimitiveCode();
                    out = Value{Value::Kind::Primitive, t, 0, Primitive(t)};
                    return true;
                }
                case RecordType::BinaryObjectString: {
                    int32_t id = NewId(at);
                    auto [s, len] = LpString();
                    Object& o = AddObject();
                    o.kind = Object::Kind::String;
                    o.id = id;
                    o.offset = at;
                    o.raw = s;
                    o.length = len;
                    out = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
                    return true;
                }
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::SystemClassWithMembersAndTypes: {
                    int32_t id;
                    uint32_t meta = ReadClassMeta(rt == RecordType::SystemClassWithMembersAndTypes, at, id);
                    BeginClass(id, meta, at);
                    out = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
                    return true;
                }
                case RecordType::ClassWithId: {
                    int32_t id = NewId(at);
                    int32_t metaId = I32();
                    const Object* holder = metaId == id ? nullptr : doc_.Find(metaId);
                    if (!holder || holder->kind != Object::Kind::Class)
                        Fail("ClassWithId refers to class metadata of object " + std::to_string(metaId) +
                                 ", which has not been read",
                             at);
                    BeginClass(id, holder->meta, at);
                    out = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
                    return true;
                }
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembers:
                    Fail(std::string(RecordName(rt)) + " records (without member types) are not supported",
                         at);
                case RecordType::ArraySinglePrimitive: {
                    int32_t id = NewId(at);
                    int32_t len = I32();
                    if (len < 0) Fail("negative array length", at);
                    PrimitiveType t = PrimitiveCode();
                    PrimitiveArray(id, len, t, 1, at);
                    out = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
                    return true;
                }
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString: {
                    int32_t id = NewId(at);
                    int32_t len = I32();
                    if (len < 0) Fail("negative array length", at);
                    BeginValueArray(
                        id, len,
                        rt == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object, {}, 1,
                        at);
                    out = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
                    return true;
                }
                case RecordType::BinaryArray: {
                    int32_t id = NewId(at);
                    uint8_t at8 = U8();
                    if (at8 > 5) Fail("invalid binary array type " + std::to_string(at8), at);
                    auto arrayType = static_cast<BinaryArrayType>(at8);
                    int32_t rank = I32();
                    if (rank < 1 || rank > 32)
                        Fail("array rank " + std::to_string(rank) + " is out of range", at);
                    int64_t product = 1;
                    for (int32_t r = 0; r < rank; ++r) {
                        int32_t len = I32();
                        if (len < 0) Fail("negative array length", at);
                        product *= len;
                        if (product > INT32_MAX) Fail("array holds more than 2^31 items", at);
                    }
                    if (arrayType == BinaryArrayType::SingleOffset ||
                        arrayType == BinaryArrayType::JaggedOffset ||
                        arrayType == BinaryArrayType::RectangularOffset)
                        for (int32_t r = 0; r < rank; ++r) I32();
                    size_t tat = pos_;
                    uint8_t b = U8();
                    if (b > 7)
                        Fail("invalid binary type code " + std::to_string(b) + " for array items",
                             static_cast<int64_t>(tat));
                    auto elem = static_cast<BinaryType>(b);
                    std::string_view elemClass;
                    PrimitiveType prim = PrimitiveType::None;
                    if (elem == BinaryType::Primitive || elem == BinaryType::PrimitiveArray)
                        prim = PrimitiveCode();
                    if (elem == BinaryType::SystemClass) elemClass = LpView();
                    if (elem == BinaryType::Class) {
                        elemClass = LpView();
                        I32();
                    }
                    if (elem == BinaryType::Primitive)
                        PrimitiveArray(id, product, prim, rank, at);
                    else
                        BeginValueArray(id, product, elem, elemClass, rank, at);
                    out = Value{Value::Kind::Reference, PrimitiveType::None, id, 0};
                    return true;
                }
                default:
                    return false;
            }
        }
    }

    // Fills the next slot of the innermost record.
    void Step() {
        Frame& f = stack_.back();
        uint32_t obj = f.object;
        if (!f.isArray) {
            int32_t i = f.next++;
            bool done = f.next == f.total;
            const size_t slot = f.store + static_cast<size_t>(i);
            BinaryType bt = f.types[i];
            Value v;
            if (bt == BinaryType::Primitive) {
                PrimitiveType t = f.primitives[i];
                v = Value{Value::Kind::Primitive, t, 0, Primitive(t)};
                if (done) stack_.pop_back();
                Store(doc_.memberValues[slot], v);
                return;
            }
            if (done) stack_.pop_back();  // before a nested record pushes its own frame
            size_t at = pos_;
            auto rt = static_cast<RecordType>(U8());
            if (!ReadValueRecord(rt, at, v, false)) {
                const ClassMeta& m = doc_.metas[doc_.objects[obj].meta];
                Fail(std::string("unexpected ") + RecordName(rt) + " record for member " +
                         Excerpt(m.memberNames[i]) + " of " + Excerpt(m.name),
                     static_cast<int64_t>(at));
            }
            Store(doc_.memberValues[slot], v);  // by index: a nested record may have grown the store
            return;
        }
        size_t at = pos_;
        auto rt = static_cast<RecordType>(U8());
        int32_t remaining = f.total - f.next;
        if (rt == RecordType::ObjectNullMultiple256 || rt == RecordType::ObjectNullMultiple) {
            int32_t run = rt == RecordType::ObjectNullMultiple256 ? U8() : I32();
            if (run < 1 || run > remaining)
                Fail("run of " + std::to_string(run) + " nulls does not fit the " +
                         std::to_string(remaining) + " items left in the array",
                     static_cast<int64_t>(at));
            f.next += run;
            FillReserved(f);
            const uint32_t store = f.store;
            doc_.itemValues[store].push_back(Value{Value::Kind::NullRun, PrimitiveType::None, run, 0});
            if (f.next == f.total) PopArray();
            return;
        }
        ++f.next;
        FillReserved(f);
        const uint32_t store = f.store;
        // The slot first, so items stay in order; filled by index once a nested record is read.
        const size_t slot = doc_.itemValues[store].size();
        doc_.itemValues[store].emplace_back();
        if (f.next == f.total) PopArray();
        Value v;
        if (!ReadValueRecord(rt, at, v, false))
            Fail(std::string("unexpected ") + RecordName(rt) + " record in array " +
                     std::to_string(doc_.objects[obj].id),
                 static_cast<int64_t>(at));
        Store(doc_.itemValues[store][slot], v);
    }

    void FillReserved(Frame& f) {
        if (f.reserved == 0) return;
        --f.reserved;
        --openReserve_;
    }
    void PopArray() {
        const Frame& f = stack_.back();
        openReserve_ -= f.reserved;
        // Runs of nulls fill many items with one value: what they reserved is handed back,
        // or a stream of such arrays would hold far more than it is.
        std::vector<Value>& items = doc_.itemValues[doc_.objects[f.object].store];
        if (items.capacity() > 2 * items.size() + 64) items.shrink_to_fit();
        stack_.pop_back();
    }

    const uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
    size_t openReserve_ = 0;
    ReaderLimits limits_;
    Document doc_;
    std::vector<Frame> stack_;
};

}  // namespace

Document Reader::Read(std::span<const uint8_t> bytes) const {
    Parser p(bytes, limits_);
    return p.Run();
}

}  // namespace engine::nrbf
