#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Component.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

// The registry from guid to design asset. Created before every other component so that any
// component can resolve a SaveScriptable from its own creation on.
class ScriptableSaveManager : public engine::Component {
public:
    static constexpr int executionOrder = -999;
    static inline ScriptableSaveManager* instance = nullptr;

    // Set when the scene is built; the shipped content by default.
    std::string contentDir = BEAMCALLER_CONTENT_DIR;
    std::unordered_map<std::string, SavableScriptableObject*> guidToScriptable;

    void Awake() override;
    void OnDestroy() override;

    // Null when no asset has the guid.
    SavableScriptableObject* GetFromGuid(const std::string& guid) const;

    // Adds every savable asset of the resource folder of `database`, in load order.
    void Register(const engine::AssetDatabase& database);
    // Adds one asset; false (and logged) when its guid is empty or already taken.
    bool Add(SavableScriptableObject* asset);

    const std::shared_ptr<engine::AssetDatabase>& database() const { return database_; }

    // Counts every change of what references resolve to (a registry made, gone or given an
    // asset), so that a value worked out from resolved assets can be kept until the next one.
    static std::uint64_t Generation() { return generation_.load(std::memory_order_relaxed); }

private:
    friend scriptable_save_detail::Found scriptable_save_detail::Resolve(const std::string*);
    friend void scriptable_save_detail::ReportWrongKind(const std::string&, const SavableScriptableObject&,
                                                        const std::type_info&);
    std::shared_ptr<engine::AssetDatabase> database_;
    // The same assets by interned guid, with their classes: resolving reads no text.
    std::unordered_map<const std::string*, scriptable_save_detail::Found> byGuid_;
    std::unordered_set<std::string> reported_;
    static inline std::atomic<std::uint64_t> generation_{0};
    static void Changed() { generation_.fetch_add(1, std::memory_order_relaxed); }
};
