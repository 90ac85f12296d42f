#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "game/Utility/ScriptableSave/SaveScriptable.h"

class ScriptableSaveManager;

// Base of every design asset that the save record can name. Its `guid` (from engine::Asset)
// comes from the asset's file and never changes.
class SavableScriptableObject : public engine::Asset {
public:
    template <class T>
    SaveScriptable<T> GetSave() const {
        // Stat queries ask for their own reference many times a frame.
        return SaveScriptable<T>::FromInterned(savedGuid_ ? savedGuid_
                                                          : scriptable_save_detail::Intern(guid));
    }

private:
    friend class ScriptableSaveManager;
    // The interned guid, set when the registry takes the asset; its guid is fixed from then on.
    const std::string* savedGuid_ = nullptr;
};

// A saved reference written in design data: the guid of an asset of kind T in the same load.
template <class T>
struct engine::AssetField<SaveScriptable<T>> {
    static bool Read(const engine::AssetValue& v, SaveScriptable<T>& out) {
        T* asset = nullptr;
        if (!v.Read(asset)) return false;
        out = asset ? asset->template GetSave<T>() : SaveScriptable<T>();
        return true;
    }
};
