/*
 * Maps guids to design assets and lets saved references find them. Awake loads the content and
 * passes it through Add, which files an asset both by guid text and by the address of the interned
 * text. Resolve uses the address map through `instance`, so a reference must hold a pointer from
 * Intern. Interned texts live apart from the registry and outlast it.
 */
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKinds.h"
#include "engine/core/Log.h"
#include "engine/nrbf/ProbeTable.h"
#include "engine/nrbf/TextHash.h"
#include "game/Data/DesignKinds.h"

void ScriptableSaveManager::Awake() {
    instance = this;
    Changed();
    database_ = LoadDesignData(contentDir);
    Register(*database_);
}

void ScriptableSaveManager::OnDestroy() {
    // Another registry may have taken `instance` since; it must then stay in place.
    if (instance == this) instance = nullptr;
    Changed();
}

SavableScriptableObject* ScriptableSaveManager::GetFromGuid(const std::string& guid) const {
    auto it = guidToScriptable.find(guid);
    return it == guidToScriptable.end() ? nullptr : it->second;
}

void ScriptableSaveManager::Register(const engine::AssetDatabase& database) {
    for (engine::Asset* asset : database.resources())
        if (auto* savable = dynamic_cast<SavableScriptableObject*>(asset)) Add(savable);
}

bool ScriptableSaveManager::Add(SavableScriptableObject* asset) {
    if (!asset || asset->guid.empty()) {
        engine::Log::Error("ScriptableSaveManager: an asset without a guid cannot be registered");
        return false;
    }
    // emplace leaves an existing entry alone, so the first asset keeps a contested guid. Adding
    // the same asset again passes the check, succeeds and still advances the generation.
    auto [it, added] = guidToScriptable.emplace(asset->guid, asset);
    if (!added && it->second != asset) {
        auto where = [](const SavableScriptableObject* a) {
            return a->sourceFile.empty() ? a->name : a->sourceFile;
        };
        engine::Log::Error("ScriptableSaveManager: guid \"" + asset->guid + "\" of " + where(asset) +
                           " is already taken by " + where(it->second));
        return false;
    }
    const std::string* interned = scriptable_save_detail::Intern(asset->guid);
    // typeid of the dereferenced pointer gives the asset's own class, which As later compares with
    // the wanted one.
    byGuid_[interned] = {asset, &typeid(*asset)};
    Changed();
    asset->savedGuid_ = interned;
    return true;
}

namespace scriptable_save_detail {

namespace {
// Every guid's one copy, found by view (a guid read from a save is not copied to be looked
// up): an open-addressed table of text hashes over texts that never move.
class InternedTexts {
public:
    const std::string* Intern(std::string_view text) {
        const uint64_t hash = engine::nrbf::HashText(text);
        // Held from Find to Place: `at` is handed from one to the other, and another thread's
        // insert in between could make it stale.
        std::lock_guard<std::mutex> hold(lock_);
        size_t at = 0;
        if (const Slot* found = table_.Find(
                hash, [&](const Slot& s) { return s.hash == hash && *s.text == text; }, at))
            return found->text;
        // A deque's emplace_back leaves existing elements where they are, so pointers given out
        // earlier stay valid.
        const std::string* kept = &texts_.emplace_back(text);
        table_.Place(at, Slot{hash, kept}, [](const Slot& s) { return s.hash; });
        return kept;
    }

private:
    struct Slot {
        uint64_t hash = 0;
        const std::string* text = nullptr;
        bool Empty() const { return !text; }
    };
    std::mutex lock_;
    std::deque<std::string> texts_;
    engine::nrbf::ProbeTable<Slot> table_{1024};
};
}  // namespace

const std::string* Intern(std::string_view guid) {
    if (guid.empty()) return nullptr;
    // Never freed, so interned texts outlive every static record.
    static auto* texts = new InternedTexts;
    return texts->Intern(guid);
}

Found Resolve(const std::string* guid) {
    ScriptableSaveManager* registry = ScriptableSaveManager::instance;
    if (!registry) {
        static bool reported = false;
        if (!reported)
            engine::Log::Error("SaveScriptable: no asset registry exists yet to resolve \"" + *guid + "\"");
        reported = true;
        return {};
    }
    // Matches by address: a string with the same text that Intern did not return is not found.
    if (auto it = registry->byGuid_.find(guid); it != registry->byGuid_.end()) return it->second;
    // A save written by another build may name assets this one does not ship; the caller
    // gets none instead of the whole load failing.
    if (registry->reported_.insert(*guid).second)
        engine::Log::Error("SaveScriptable: no design asset has the guid \"" + *guid + "\"");
    return {};
}

void ReportWrongKind(const std::string& guid, const SavableScriptableObject& found,
                     const std::type_info& expected) {
    ScriptableSaveManager* registry = ScriptableSaveManager::instance;
    // The prefix keeps these entries apart from the bare guids that Resolve puts in the same set,
    // so a guid once reported missing can still be reported for its kind. Without a registry
    // nothing is remembered and each call logs.
    if (registry && !registry->reported_.insert("kind:" + guid).second) return;
    std::string want = engine::AssetKinds::NameOf(std::type_index(expected));
    engine::Log::Error("SaveScriptable: \"" + guid + "\" names " +
                       (found.kind.empty() ? "an asset" : "a " + found.kind) +
                       (want.empty() ? std::string(" of another kind") : ", not a " + want));
}

}  // namespace scriptable_save_detail
