#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetError.h"

namespace engine {

struct AssetLoadOptions {
    std::string resourceFolder = "MyResources";  // every file below it is one asset
    std::string rootFile = "GameDesign.json";    // the configuration root, beside that folder
    // Runs job(0) ... job(jobs - 1) and returns when all are done, perhaps several at once: the
    // files are read and parsed through it. Unset, one after another.
    using Spread = std::function<void(int jobs, const std::function<void(int job)>& job)>;
    Spread spread;
};

// The design assets of one content folder. Loading never throws: every fault becomes an
// AssetError and the assets that could be read are kept.
//
// Each file is a JSON object with "kind" (a name registered with AssetKinds) and "guid"
// (unique; optional for the root), plus the fields the asset's Read asks for. All assets are
// created first and read afterwards, so references by guid resolve in any order.
class AssetDatabase {
public:
    struct SourceFile {
        std::string path;  // as shown in errors
        std::string text;
    };

    static std::unique_ptr<AssetDatabase> Load(const std::filesystem::path& contentDir,
                                               const AssetLoadOptions& options = {});
    // Loads texts already in memory; `resources` in the order given.
    static std::unique_ptr<AssetDatabase> FromSources(const std::vector<SourceFile>& resources,
                                                      const std::optional<SourceFile>& root);

    // The engine's own copy of a content folder, loaded on first use and shared by every
    // component that asks for the same folder. Its errors go to the log once, when it loads.
    static std::shared_ptr<AssetDatabase> Shared(const std::filesystem::path& contentDir);
    // Makes a copy already loaded (and checked) the shared one of its folder, unless the folder
    // has one, so the program's start reads and parses the folder once.
    static void Share(const std::filesystem::path& contentDir, std::shared_ptr<AssetDatabase> database);
    static void ClearShared();

    const AssetErrors& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }

    Asset* root() const { return root_; }
    template <class T>
    T* Root() const {
        return dynamic_cast<T*>(root_);
    }

    // The assets of the resource folder, in load order (file paths sorted).
    const std::vector<Asset*>& resources() const { return resources_; }
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (Asset* a : resources_)
            if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
        return out;
    }

    // Every picture a field names, in read order.
    const std::vector<SpriteUse>& sprites() const { return sprites_; }

    Asset* Find(std::string_view guid) const;
    template <class T>
    T* Find(std::string_view guid) const {
        return dynamic_cast<T*>(Find(guid));
    }

private:
    AssetDatabase() = default;
    void Build(const std::vector<SourceFile>& resources, const std::optional<SourceFile>& root,
               const AssetLoadOptions::Spread& spread = {});

    std::vector<std::unique_ptr<Asset>> owned_;
    std::vector<Asset*> resources_;
    Asset* root_ = nullptr;
    std::unordered_map<std::string, Asset*> byGuid_;
    AssetErrors errors_;
    std::vector<SpriteUse> sprites_;
};

}  // namespace engine
