#include "engine/nrbf/Document.h"

#include <algorithm>
#include <cstring>

#include "engine/nrbf/NrbfError.h"

namespace engine::nrbf {

double Value::AsDouble() const {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

float Value::AsSingle() const {
    uint32_t b = static_cast<uint32_t>(bits);
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

int ClassMeta::Find(std::string_view member, int hint) const {
    int n = static_cast<int>(memberNames.size());
    if (hint >= 0 && hint < n && memberNames[hint] == member) return hint;
    for (int i = 0; i < n; ++i)
        if (memberNames[i] == member) return i;
    return -1;
}

bool Document::Index(int32_t id, uint32_t position) {
    uint64_t magnitude =
        id > 0 ? static_cast<uint64_t>(id) : static_cast<uint64_t>(-static_cast<int64_t>(id));
    if (magnitude < denseLimit) {
        std::vector<uint32_t>& table = id > 0 ? positive_ : negative_;
        if (table.size() <= magnitude) table.resize(std::max<size_t>(magnitude + 1, table.size() * 2), kNone);
        if (table[magnitude] != kNone) return false;
        table[magnitude] = position;
        return true;
    }
    return sparse_.emplace(id, position).second;
}

const Object* Document::Find(int32_t id) const {
    uint64_t magnitude =
        id > 0 ? static_cast<uint64_t>(id) : static_cast<uint64_t>(-static_cast<int64_t>(id));
    if (magnitude < denseLimit) {
        const std::vector<uint32_t>& table = id > 0 ? positive_ : negative_;
        if (magnitude >= table.size() || table[magnitude] == kNone) return nullptr;
        return &objects[table[magnitude]];
    }
    auto it = sparse_.find(id);
    return it == sparse_.end() ? nullptr : &objects[it->second];
}

const Object& Document::Get(int32_t id, std::string_view what) const {
    const Object* o = Find(id);
    if (!o)
        throw NrbfError(std::string(what) + " refers to object " + std::to_string(id) +
                        ", which the stream never defines");
    return *o;
}

}  // namespace engine::nrbf
