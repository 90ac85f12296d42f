#pragma once
#include <string>

namespace engine {

class AssetReader;

// Base of every design asset the engine loads from the content folder. Assets are created
// by the loader from their kind name, filled once by Read and never changed afterwards.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    std::string name;        // file stem, or the file's "name" member
    std::string kind;        // registered kind name, as written in the file
    std::string sourceFile;  // path of the file, relative to the content folder's parent
    std::string guid;        // identity used by references; the root may have none

    // Reads the asset's own fields. Runs after every asset of the load exists, so references
    // resolve in any order; referenced assets may not have read their fields yet.
    virtual void Read(AssetReader&) {}
    // Runs after every asset of the load has read its fields.
    virtual void OnLoaded() {}
};

}  // namespace engine
