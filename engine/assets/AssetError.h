#pragma once
#include <string>
#include <vector>

namespace engine {

// One fault in the design data: the file (relative to the content folder's parent), the
// field path inside it ("multipleIcon[1].key", empty for the whole file) and what is wrong.
struct AssetError {
    std::string file;
    std::string field;
    std::string message;

    // "file: field: message", or "file: message" when no field applies.
    std::string ToString() const {
        std::string s = file;
        if (!field.empty()) s += ": " + field;
        s += ": " + message;
        return s;
    }
    friend bool operator==(const AssetError&, const AssetError&) = default;
};

using AssetErrors = std::vector<AssetError>;

// A picture named by a design field, for the checks that look at the art folder.
struct SpriteUse {
    std::string file;
    std::string field;
    std::string name;
};

// One fault a line, as the design tool prints them.
inline std::string Lines(const AssetErrors& errors) {
    std::string s;
    for (const auto& e : errors) s += e.ToString() + "\n";
    return s;
}

}  // namespace engine
