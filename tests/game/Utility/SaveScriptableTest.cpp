#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Utility/SDictionary.h"
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"

namespace {

struct Coin : SavableScriptableObject {};
struct GoldCoin : Coin {};
struct Stone : SavableScriptableObject {};

class SaveScriptableTest : public ::testing::Test {
protected:
    ScriptableSaveManager registry;
    GoldCoin gold;
    Stone stone;

    void SetUp() override {
        gold.guid = "gold";
        stone.guid = "stone";
        ScriptableSaveManager::instance = &registry;
        registry.Add(&gold);
        registry.Add(&stone);
        engine::Log::ClearCaptured();
    }
    void TearDown() override { ScriptableSaveManager::instance = nullptr; }
    static int Errors() {
        int n = 0;
        for (const auto& e : engine::Log::Captured()) n += e.level == engine::LogLevel::error;
        return n;
    }
};

TEST_F(SaveScriptableTest, ResolvesToTheAssetOfItsKind) {
    EXPECT_EQ(gold.GetSave<Coin>().Value(), &gold);
    EXPECT_EQ(SaveScriptable<GoldCoin>("gold").Value(), &gold);
    EXPECT_EQ(SaveScriptable<Coin>().Value(), nullptr);
    EXPECT_EQ(Errors(), 0);
}

// Unknown guids and wrong kinds come from save files of other builds: none, logged once.
TEST_F(SaveScriptableTest, UnknownGuidOrWrongKindGivesNoneAndLogsOnce) {
    SaveScriptable<Coin> missing("vanished");
    EXPECT_EQ(missing.Value(), nullptr);
    EXPECT_EQ(missing.Value(), nullptr);
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::error, "vanished"));

    SaveScriptable<Coin> wrong("stone");
    EXPECT_EQ(wrong.Value(), nullptr);
    EXPECT_EQ(wrong.Value(), nullptr);
    EXPECT_EQ(Errors(), 2);

    ScriptableSaveManager::instance = nullptr;
    EXPECT_EQ(SaveScriptable<Coin>("gold").Value(), nullptr) << "no registry yet";
}

// Whether a class is of a kind is remembered per class: many classes met in turn, more than
// are remembered at once, each keep their own answer, for the base kind and for a subclass.
TEST_F(SaveScriptableTest, EachClassKeepsItsOwnAnswerHoweverManyAreMet) {
    struct SilverCoin : Coin {};
    struct CopperCoin : Coin {};
    struct OldGold : GoldCoin {};
    struct Pebble : Stone {};
    SilverCoin silver;
    CopperCoin copper;
    OldGold old;
    Pebble pebble;
    silver.guid = "silver";
    copper.guid = "copper";
    old.guid = "old";
    pebble.guid = "pebble";
    for (SavableScriptableObject* asset :
         std::initializer_list<SavableScriptableObject*>{&silver, &copper, &old, &pebble})
        registry.Add(asset);
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(SaveScriptable<Coin>("silver").ValueAs<GoldCoin>(), nullptr);
        EXPECT_EQ(SaveScriptable<Coin>("old").ValueAs<GoldCoin>(), &old);
        EXPECT_EQ(SaveScriptable<Coin>("copper").Value(), &copper);
        EXPECT_EQ(SaveScriptable<Coin>("gold").ValueAs<GoldCoin>(), &gold);
        EXPECT_EQ(SaveScriptable<Coin>("pebble").Value(), nullptr);
        EXPECT_EQ(SaveScriptable<Stone>("pebble").Value(), &pebble);
        EXPECT_EQ(SaveScriptable<Coin>("old").Value(), &old);
        EXPECT_EQ(SaveScriptable<Coin>("stone").ValueAs<GoldCoin>(), nullptr);
        EXPECT_EQ(SaveScriptable<Coin>("silver").Value(), &silver);
    }
    // The stones are not coins: logged once each, whatever was asked of them.
    EXPECT_EQ(Errors(), 2);
}

// Record keys come from save text, from registered assets and from loose ones alike.
TEST_F(SaveScriptableTest, ReferencesToOneGuidAreOneKeyHoweverMade) {
    SDictionary<SaveScriptable<Coin>, int> held;
    held[gold.GetSave<Coin>()] = 3;
    std::string text = "go";
    text += "ld";
    const SaveScriptable<Coin> fromText(text);
    ASSERT_NE(held.TryGet(fromText), nullptr);
    EXPECT_EQ(*held.TryGet(fromText), 3);
    EXPECT_EQ(fromText.Guid(), "gold");
    EXPECT_FALSE(held.contains(SaveScriptable<Coin>("golden")));

    Stone loose;
    loose.guid = "loose";
    EXPECT_EQ(loose.GetSave<Stone>(), SaveScriptable<Stone>("loose"));
    EXPECT_TRUE(SaveScriptable<Stone>("").IsNull());
    EXPECT_EQ(SaveScriptable<Stone>("").Guid(), "");
}

TEST_F(SaveScriptableTest, RegistryRefusesARepeatedGuid) {
    GoldCoin twin;
    twin.guid = "gold";
    EXPECT_FALSE(registry.Add(&twin));
    EXPECT_EQ(registry.GetFromGuid("gold"), &gold);
    EXPECT_EQ(registry.GetFromGuid("nothing"), nullptr);
}

}  // namespace
