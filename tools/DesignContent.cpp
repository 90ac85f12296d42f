/*
 * Loads a design folder, validates it and, only when it has no faults and a configuration root,
 * publishes it through two globals, the save manager's instance and the GameDesign configuration.
 * The destructor withdraws both, so the returned object must outlive whatever reads them.
 */
#include "tools/DesignContent.h"

#include <cstdio>
#include <filesystem>

#include "game/Data/DesignKinds.h"
#include "game/Data/DesignValidator.h"
#include "game/Data/GameDesignSO.h"
#include "game/Utility/GameDesign.h"
#include "tools/Parallel.h"

namespace tools {

std::unique_ptr<DesignContent> DesignContent::Load(const std::string& contentDir, const std::string& shownAs,
                                                   int threads) {
    RegisterDesignKinds();
    std::unique_ptr<DesignContent> content(new DesignContent());
    engine::AssetLoadOptions options;
    // One thread leaves `spread` unset; 0 is passed on to ParallelFor.
    if (threads != 1)
        options.spread = [threads](int jobs, const std::function<void(int)>& job) {
            ParallelFor(jobs, threads, job);
        };
    content->database_ = engine::AssetDatabase::Load(contentDir, options);
    engine::AssetErrors faults = DesignValidator::Validate(*content->database_);
    // For a copy in /tmp/scratch-ab the prefix is "scratch-ab/", which turns
    // "scratch-ab/GameDesign.json" into "GameDesign.json".
    const std::string scratch = std::filesystem::path(contentDir).filename().string() + "/";
    for (const auto& f : faults) {
        std::string text = f.ToString();
        // A scratch copy's files are named as the content folder's own.
        if (!shownAs.empty() && text.rfind(scratch, 0) == 0) text.erase(0, scratch.size());
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    content->config_ = content->database_->Root<GameDesignSO>();
    if (!faults.empty() || !content->config_) {
        if (!content->config_ && faults.empty())
            std::fprintf(stderr, "%s: no configuration root\n", contentDir.c_str());
        std::fprintf(stderr, "the design data in %s has faults; run `beamcaller-design validate`\n",
                     shownAs.empty() ? contentDir.c_str() : shownAs.c_str());
        return nullptr;
    }
    content->registry_.Register(*content->database_);
    ScriptableSaveManager::instance = &content->registry_;
    GameDesign::SetConfig(content->config_);
    return content;
}

DesignContent::~DesignContent() {
    // Each global is cleared only while it still points here. Content published later keeps its
    // place, and a load that failed before publishing withdraws nothing.
    if (ScriptableSaveManager::instance == &registry_) ScriptableSaveManager::instance = nullptr;
    if (config_ && GameDesign::Config() == config_) GameDesign::SetConfig(nullptr);
}

}  // namespace tools
