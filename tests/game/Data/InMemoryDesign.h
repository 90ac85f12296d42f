#pragma once
// Design files held in memory and loaded as the game loads the shipped ones, for tests that
// build a small design and change one field at a time.
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"

// A map field as the design files write it: a list of key/value pairs.
inline nlohmann::json Pairs(std::initializer_list<std::pair<const char*, nlohmann::json>> pairs) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [k, v] : pairs) list.push_back({{"key", k}, {"value", v}});
    return list;
}

struct InMemoryDesign {
    std::map<std::string, nlohmann::json> files;  // path below MyResources → contents
    nlohmann::json root;                          // GameDesign.json

    std::unique_ptr<engine::AssetDatabase> Load() const {
        std::vector<engine::AssetDatabase::SourceFile> sources;
        for (const auto& [path, j] : files) sources.push_back({"MyResources/" + path, j.dump()});
        return engine::AssetDatabase::FromSources(
            sources, engine::AssetDatabase::SourceFile{"GameDesign.json", root.dump()});
    }
};
