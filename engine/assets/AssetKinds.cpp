/*
 * Keeps one process-wide table from kind name to a class's type and factory, filled through Add
 * and searched by the other functions. An entry with an empty factory stands for an abstract kind,
 * so a name can be known to Has while Create still returns null for it.
 */
#include "engine/assets/AssetKinds.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
struct Entry {
    std::type_index type;
    AssetKinds::Factory factory;
};
// Built on first call, so kinds can be registered during static initialisation. std::less<> allows
// lookups by string_view without a temporary string.
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}
}  // namespace

void AssetKinds::Add(std::string kind, std::type_index type, Factory factory) {
    Table().insert_or_assign(std::move(kind), Entry{type, std::move(factory)});
}

std::unique_ptr<Asset> AssetKinds::Create(std::string_view kind) {
    auto it = Table().find(kind);
    if (it == Table().end() || !it->second.factory) return nullptr;
    return it->second.factory();
}

bool AssetKinds::Has(std::string_view kind) {
    return Table().find(kind) != Table().end();
}

bool AssetKinds::IsAbstract(std::string_view kind) {
    auto it = Table().find(kind);
    return it != Table().end() && !it->second.factory;
}

std::string AssetKinds::NameOf(std::type_index type) {
    // A class registered under several names yields the alphabetically first, since the map
    // iterates in key order.
    for (const auto& [name, entry] : Table())
        if (entry.type == type) return name;
    return {};
}

std::vector<std::string> AssetKinds::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Table()) names.push_back(name);
    return names;
}

void AssetKinds::Clear() {
    Table().clear();
}

}  // namespace engine
