#include "engine/nrbf/Writer.h"

namespace engine::nrbf {

std::vector<uint8_t> Writer::WriteGraph(const void* root, BodyFn body) {
    out_.push_back(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    Put<int32_t>(1);   // root id: the root is the first object met
    Put<int32_t>(-1);  // header id
    Put<int32_t>(1);
    Put<int32_t>(0);
    int32_t id = NextId();
    objects_.emplace(std::make_pair(root, body), id);
    lastId_ = id;
    queue_.push_back(Pending{root, body, id});
    for (size_t i = 0; i < queue_.size(); ++i) {
        Pending p = queue_[i];
        p.body(*this, p.object, p.id);
    }
    out_.push_back(static_cast<uint8_t>(RecordType::MessageEnd));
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
        out_.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(n));
    out_.insert(out_.end(), s.begin(), s.end());
}

void Writer::EnsureLibrary(const TypeName& t) {
    if (t.IsSystem() || libraries_.count(t.library)) return;
    int32_t id = NextId();
    libraries_.emplace(t.library, id);
    out_.push_back(static_cast<uint8_t>(RecordType::BinaryLibrary));
    Put(id);
    PutString(t.library);
}

void Writer::WriteMemberInfo(const MemberSpec& m) {
    switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out_.push_back(static_cast<uint8_t>(m.primitive));
            break;
        case BinaryType::SystemClass:
            PutString(m.cls.name);
            break;
        case BinaryType::Class:
            PutString(m.cls.name);
            Put(libraries_.at(m.cls.library));
            break;
        default:
            break;
    }
}

void Writer::BeginClass(int32_t id, const ClassSpec& layout) {
    auto known = metas_.find(&layout);
    if (known != metas_.end()) {
        out_.push_back(static_cast<uint8_t>(RecordType::ClassWithId));
        Put(id);
        Put(known->second);
        return;
    }
    EnsureLibrary(layout.type);
    for (const MemberSpec& m : layout.members)
        if (m.type == BinaryType::Class) EnsureLibrary(m.cls);
    metas_.emplace(&layout, id);
    bool system = layout.type.IsSystem();
    out_.push_back(static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                               : RecordType::ClassWithMembersAndTypes));
    Put(id);
    PutString(layout.type.name);
    Put(static_cast<int32_t>(layout.members.size()));
    for (const MemberSpec& m : layout.members) PutString(m.name);
    for (const MemberSpec& m : layout.members) out_.push_back(static_cast<uint8_t>(m.type));
    for (const MemberSpec& m : layout.members) WriteMemberInfo(m);
    if (!system) Put(libraries_.at(layout.type.library));
}

void Writer::Nulls(int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        Null();
    } else if (count < 256) {
        out_.push_back(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        out_.push_back(static_cast<uint8_t>(count));
    } else {
        out_.push_back(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        Put(count);
    }
}

void Writer::String(std::string_view s) {
    auto it = strings_.find(s);
    if (it != strings_.end()) {
        out_.push_back(static_cast<uint8_t>(RecordType::MemberReference));
        Put(Seen(it->second));
        return;
    }
    int32_t id = NextId();
    lastId_ = id;
    strings_.emplace(s, id);
    out_.push_back(static_cast<uint8_t>(RecordType::BinaryObjectString));
    Put(id);
    PutString(s);
}

void Writer::Reference(const void* identity, BodyFn body) {
    auto key = std::make_pair(identity, body);
    auto it = objects_.find(key);
    int32_t id;
    if (it != objects_.end()) {
        id = Seen(it->second);
    } else {
        id = NextId();
        lastId_ = id;
        objects_.emplace(key, id);
        queue_.push_back(Pending{identity, body, id});
    }
    out_.push_back(static_cast<uint8_t>(RecordType::MemberReference));
    Put(id);
}

void Writer::ArrayHeader(RecordType rt, int32_t id, int32_t length) {
    out_.push_back(static_cast<uint8_t>(rt));
    Put(id);
    Put(length);
}

void Writer::ArraySinglePrimitive(int32_t id, PrimitiveType type, const void* items, int32_t count,
                                  int32_t capacity) {
    ArrayHeader(RecordType::ArraySinglePrimitive, id, capacity);
    out_.push_back(static_cast<uint8_t>(type));
    size_t size = static_cast<size_t>(PrimitiveSize(type));
    const auto* p = static_cast<const uint8_t*>(items);
    out_.insert(out_.end(), p, p + size * static_cast<size_t>(count));
    out_.resize(out_.size() + size * static_cast<size_t>(capacity - count), 0);
}

void Writer::BeginBinaryArray(int32_t id, int32_t length, BinaryType itemType, const TypeName& itemClass) {
    if (itemType == BinaryType::Class) EnsureLibrary(itemClass);
    out_.push_back(static_cast<uint8_t>(RecordType::BinaryArray));
    Put(id);
    out_.push_back(static_cast<uint8_t>(BinaryArrayType::Single));
    Put<int32_t>(1);
    Put(length);
    out_.push_back(static_cast<uint8_t>(itemType));
    PutString(itemClass.name);
    if (itemType == BinaryType::Class) Put(libraries_.at(itemClass.library));
}

}  // namespace engine::nrbf
