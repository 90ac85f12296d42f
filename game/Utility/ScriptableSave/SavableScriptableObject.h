#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "game/Utility/ScriptableSave/SaveScriptable.h"

// Base of every design asset that the save record can name. Its `guid` (from engine::Asset)
// comes from the asset's file and never changes.
class SavableScriptableObject : public engine::Asset {
public:
    template <class T>
    SaveScriptable<T> GetSave() const {
        return SaveScriptable<T>(guid);
    }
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
