/*
 * Dresses the wizard through the wardrobe's own buttons and checks what is drawn on the field.
 * Items are first put into the record as owned, then their cards are tapped, and the beam particle
 * and the costume texture are compared with those seen before. A card can be tapped only while it
 * is shown, so the tab and the right section have to be opened first.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Player/PlayerController.h"
#include "game/Player/PlayerVfx.h"
#include "game/PlayerAnimation/PlayerAnimations.h"
#include "game/UI/TeamPopup/EquippableCell.h"
#include "game/UI/TeamPopup/EquippableSectionButton.h"
#include "tests/game/Scene/ShippedSceneFixture.h"

namespace {
using Category = EquippableDataSO::EquippableCategory;

// What the player equips in the wardrobe is what the wizard on the field wears, at once.
class WardrobeTest : public ShippedSceneFixture {
protected:
    // The shipped equippable of `grade` (0 the lowest) in `category`, now owned once.
    static EquippableDataSO* Own(Category category, int grade) {
        // Grades index the category's list from 0, and `at` throws if the list is too short.
        EquippableDataSO* item =
            GameDesign::Config()->equippables[category].at(static_cast<std::size_t>(grade));
        Record().unlockedEquippables[category][item->GetSave()].amount = 1;
        return item;
    }
    // Goes through the card's button instead of writing the record. Tap runs 32 frames by default
    // (one pressed, then 1 + 30), so the scene has had time to answer when this returns.
    static void Equip(EquippableDataSO* item) {
        for (EquippableCell* cell : engine::Scene::FindObjectsOfType<EquippableCell>())
            if (cell->equippableData == item && cell->gameObject()->activeInHierarchy())
                return Tap(cell->equipButton->gameObject());
        FAIL() << "no card shown for " << item->equippableName;
    }
    static engine::GameObject* Wizard() { return PlayerController::Instance()->gameObject(); }
    // Reads the texture from the material the renderer will draw with, not from the record. No
    // texture gives an empty name.
    static std::string CostumeDrawn() {
        auto* renderer = Wizard()->GetComponentInChildren<engine::SkeletonRenderer>();
        auto texture = renderer->MaterialToDraw()->GetTexture(PlayerAnimations::mainTexture);
        return texture ? texture->name : std::string();
    }
};

TEST_F(WardrobeTest, EquippingABeamAndACostumeDressesTheWizard) {
    Build();
    EquippableDataSO* rod = Own(Category::fishingRod, 1);
    EquippableDataSO* costume = Own(Category::costume, 1);
    auto* vfx = Wizard()->GetComponent<PlayerVfx>();
    ASSERT_NE(vfx, nullptr);
    // The starting looks are kept so that the checks below can prove a change.
    const engine::ParticleSystem* firstParticle = vfx->currentSummonParticle;
    const std::string firstCostume = CostumeDrawn();

    Tap("EquippablesTab", 60);
    Equip(rod);
    // Checked before the visuals, to tell a tap that equipped nothing from a beam that did not
    // follow.
    ASSERT_TRUE(Record().equippedEquippables[Category::fishingRod] == rod->GetSave());
    ASSERT_TRUE(vfx->summonParticles.contains(rod->equippableGrade));
    EXPECT_EQ(vfx->currentSummonParticle,
              vfx->summonParticles[rod->equippableGrade]->GetComponent<engine::ParticleSystem>());
    EXPECT_NE(vfx->currentSummonParticle, firstParticle);
    // Changing the rod must leave the costume alone.
    EXPECT_EQ(CostumeDrawn(), firstCostume);

    // The costume cards belong to another section, which has to be opened before Equip can find
    // them.
    for (auto* tab : engine::Scene::FindObjectsOfType<EquippableSectionButton>())
        if (tab->equippableCategory == Category::costume) Tap(tab->gameObject());
    Equip(costume);
    EXPECT_EQ(CostumeDrawn(), costume->spineSkinSprite.name);
    // Shows that the match above is not just the costume worn from the start.
    EXPECT_NE(CostumeDrawn(), firstCostume);
}
}  // namespace
