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

bool Document::IndexElsewhere(int32_t id, uint32_t position) {
    const uint32_t magnitude = Magnitude(id);
    if (magnitude < denseLimit) {
        std::vector<uint32_t>& table = id > 0 ? positive_ : negative_;
        const size_t grown = std::max<size_t>({magnitude + size_t{1}, table.size() * 2, 256});
        table.resize(std::min<size_t>(grown, denseLimit), kNone);
        table[magnitude] = position;
        return true;
    }
    return sparse_.emplace(id, position).second;
}

const Object* Document::FindElsewhere(int32_t id) const {
    // Not in a table's length: beyond the tables' bound it may be in the map, else nowhere.
    if (Magnitude(id) < denseLimit) return nullptr;
    auto it = sparse_.find(id);
    return it != sparse_.end() ? &objects[it->second] : nullptr;
}

const Object& Document::Get(int32_t id, std::string_view what) const {
    const Object* o = Find(id);
    if (!o)
        throw NrbfError(std::string(what) + " refers to object " + std::to_string(id) +
                        ", which the stream never defines");
    return *o;
}

}  // namespace engine::nrbf
