#pragma once
// The boss met in the boss fights of a dynamic object.
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/SpriteRef.h"

class BossDataSO : public engine::Asset {
public:
    std::string bossName;
    std::string bossPrefab;  // name of the scene template spawned for the boss
    engine::SpriteRef bossImage;

    void Read(engine::AssetReader& r) override;
};
