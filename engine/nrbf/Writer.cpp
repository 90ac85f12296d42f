#include "engine/nrbf/Writer.h"

#include <stdexcept>

#include "engine/nrbf/TextHash.h"

namespace engine::nrbf {

namespace {

// The size of the last stream written on this thread: the next one is mostly the same record.
thread_local size_t lastStreamSize = 4096;

uint64_t HashOf(std::string_view s) {
    return HashText(s);
}

uint64_t HashOf(const void* a, const void* b) {
    return MixBits(reinterpret_cast<uintptr_t>(a) ^ MixBits(reinterpret_cast<uintptr_t>(b)));
}

}  // namespace

int32_t Writer::IdentityTable::Find(const void* object, const void* body, size_t& slot) const {
    const Slot* found = table.Find(
        HashOf(object, body), [&](const Slot& s) { return s.object == object && s.body == body; }, slot);
    return found ? found->id : 0;
}

void Writer::IdentityTable::Insert(size_t slot, const void* object, const void* body, int32_t id) {
    table.Place(slot, Slot{object, body, id}, [](const Slot& s) { return HashOf(s.object, s.body); });
}

int32_t Writer::StringTable::Find(std::string_view text, uint64_t hash, size_t& slot) const {
    const Slot* found = table.Find(
        hash, [&](const Slot& s) { return s.hash == hash && s.text == text; }, slot);
    return found ? found->id : 0;
}

void Writer::StringTable::Insert(size_t slot, std::string_view text, uint64_t hash, int32_t id) {
    table.Place(slot, Slot{hash, text, id}, [](const Slot& s) { return s.hash; });
}

Writer::Writer() {
    out_.resize(lastStreamSize + lastStreamSize / 8);
    queue_.reserve(256);
}

int32_t Writer::LibraryId(const std::string& library) const {
    for (const auto& [name, id] : libraries_)
        if (name == library) return id;
    throw std::logic_error("library " + library + " is written before it is declared");
}

std::vector<uint8_t> Writer::WriteGraph(const void* root, BodyFn body) {
    Byte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    Put<int32_t>(1);   // root id: the root is the first object met
    Put<int32_t>(-1);  // header id
    Put<int32_t>(1);
    Put<int32_t>(0);
    int32_t id = NextId();
    size_t slot = 0;
    objects_.Find(root, reinterpret_cast<const void*>(body), slot);
    objects_.Insert(slot, root, reinterpret_cast<const void*>(body), id);
    lastId_ = id;
    queue_.push_back(Pending{root, body, id});
    for (size_t i = 0; i < queue_.size(); ++i) {
        Pending p = queue_[i];
        p.body(*this, p.object, p.id);
    }
    Byte(static_cast<uint8_t>(RecordType::MessageEnd));
    out_.resize(size_);
    lastStreamSize = size_;
    return std::move(out_);
}

int32_t Writer::Seen(int32_t id) {
    if (id != lastId_) ++nextId_;
    lastId_ = id;
    return id;
}

void Writer::PutString(std::string_view s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
        Byte(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    Byte(static_cast<uint8_t>(n));
    if (!s.empty()) std::memcpy(Grow(s.size()), s.data(), s.size());
}

void Writer::EnsureLibrary(const TypeName& t) {
    if (t.IsSystem()) return;
    for (const auto& known : libraries_)
        if (known.first == t.library) return;
    int32_t id = NextId();
    libraries_.emplace_back(t.library, id);
    Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
    Put(id);
    PutString(t.library);
}

void Writer::WriteMemberInfo(const MemberSpec& m) {
    switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(static_cast<uint8_t>(m.primitive));
            break;
        case BinaryType::SystemClass:
            PutString(m.cls.name);
            break;
        case BinaryType::Class:
            PutString(m.cls.name);
            Put(LibraryId(m.cls.library));
            break;
        default:
            break;
    }
}

void Writer::BeginClass(int32_t id, const ClassSpec& layout) {
    size_t slot = 0;
    if (int32_t known = metas_.Find(&layout, nullptr, slot)) {
        Byte(static_cast<uint8_t>(RecordType::ClassWithId));
        Put(id);
        Put(known);
        return;
    }
    EnsureLibrary(layout.type);
    for (const MemberSpec& m : layout.members)
        if (m.type == BinaryType::Class) EnsureLibrary(m.cls);
    metas_.Find(&layout, nullptr, slot);
    metas_.Insert(slot, &layout, nullptr, id);
    bool system = layout.type.IsSystem();
    Byte(static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                     : RecordType::ClassWithMembersAndTypes));
    Put(id);
    PutString(layout.type.name);
    Put(static_cast<int32_t>(layout.members.size()));
    for (const MemberSpec& m : layout.members) PutString(m.name);
    for (const MemberSpec& m : layout.members) Byte(static_cast<uint8_t>(m.type));
    for (const MemberSpec& m : layout.members) WriteMemberInfo(m);
    if (!system) Put(LibraryId(layout.type.library));
}

void Writer::Nulls(int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        Byte(static_cast<uint8_t>(count));
    } else {
        Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        Put(count);
    }
}

void Writer::String(std::string_view s) {
    const uint64_t hash = HashOf(s);
    size_t slot = 0;
    if (int32_t known = strings_.Find(s, hash, slot)) {
        Byte(static_cast<uint8_t>(RecordType::MemberReference));
        Put(Seen(known));
        return;
    }
    int32_t id = NextId();
    lastId_ = id;
    strings_.Insert(slot, s, hash, id);
    Byte(static_cast<uint8_t>(RecordType::BinaryObjectString));
    Put(id);
    PutString(s);
}

void Writer::Reference(const void* identity, BodyFn body) {
    const void* bodyKey = reinterpret_cast<const void*>(body);
    size_t slot = 0;
    int32_t id = objects_.Find(identity, bodyKey, slot);
    if (id != 0) {
        id = Seen(id);
    } else {
        id = NextId();
        lastId_ = id;
        objects_.Insert(slot, identity, bodyKey, id);
        queue_.push_back(Pending{identity, body, id});
    }
    Byte(static_cast<uint8_t>(RecordType::MemberReference));
    Put(id);
}

void Writer::ArrayHeader(RecordType rt, int32_t id, int32_t length) {
    Byte(static_cast<uint8_t>(rt));
    Put(id);
    Put(length);
}

void Writer::ArraySinglePrimitive(int32_t id, PrimitiveType type, const void* items, int32_t count,
                                  int32_t capacity) {
    ArrayHeader(RecordType::ArraySinglePrimitive, id, capacity);
    Byte(static_cast<uint8_t>(type));
    size_t size = static_cast<size_t>(PrimitiveSize(type));
    const size_t filled = size * static_cast<size_t>(count);
    const size_t spare = size * static_cast<size_t>(capacity - count);
    uint8_t* at = Grow(filled + spare);
    if (filled) std::memcpy(at, items, filled);
    std::memset(at + filled, 0, spare);
}

void Writer::BeginBinaryArray(int32_t id, int32_t length, BinaryType itemType, const TypeName& itemClass) {
    if (itemType == BinaryType::Class) EnsureLibrary(itemClass);
    Byte(static_cast<uint8_t>(RecordType::BinaryArray));
    Put(id);
    Byte(static_cast<uint8_t>(BinaryArrayType::Single));
    Put<int32_t>(1);
    Put(length);
    Byte(static_cast<uint8_t>(itemType));
    PutString(itemClass.name);
    if (itemType == BinaryType::Class) Put(LibraryId(itemClass.library));
}

}  // namespace engine::nrbf
