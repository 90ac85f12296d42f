#pragma once
// A background set that an enemy object names.
#include "engine/assets/Asset.h"
#include "engine/assets/SpriteRef.h"
#include "engine/core/Math.h"

class EnvironmentDataSO : public engine::Asset {
public:
    engine::Color backgroundColor;
    engine::SpriteRef environmentSprite;

    void Read(engine::AssetReader& r) override;
};
