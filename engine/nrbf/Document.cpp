#include "engine/nrbf/Document.h"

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

const Object* Document::Find(int32_t id) const {
    auto it = index.find(id);
    return it == index.end() ? nullptr : &objects[it->second];
}

const Object& Document::Get(int32_t id, std::string_view what) const {
    const Object* o = Find(id);
    if (!o) throw NrbfError(std::string(what) + " refers to object " + std::to_string(id) + ", which the stream never defines");
    return *o;
}

}  // namespace engine::nrbf
