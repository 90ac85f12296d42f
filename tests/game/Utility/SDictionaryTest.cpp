#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Utility/SDictionary.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

namespace {

struct Thing : SavableScriptableObject {};

template <class Map>
std::vector<typename Map::key_type> KeysOf(const Map& m) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}

TEST(SDictionary, EnumeratesInInsertionOrderAndKeepsItAcrossRemoval) {
    SDictionary<std::string, int> m;
    for (const char* k : {"d", "b", "a", "c"}) m[k] = static_cast<int>(m.size());
    EXPECT_EQ(KeysOf(m), (std::vector<std::string>{"d", "b", "a", "c"}));
    EXPECT_TRUE(m.Remove("b"));
    EXPECT_FALSE(m.Remove("b"));
    m.Add("e", 9);
    EXPECT_EQ(KeysOf(m), (std::vector<std::string>{"d", "a", "c", "e"}));
    // Lookups still find each value after the entries moved.
    EXPECT_EQ(m.at("c"), 3);
    EXPECT_EQ(m.at("e"), 9);
    EXPECT_THROW(m.Add("a", 1), std::invalid_argument);
    EXPECT_THROW(m.at("b"), std::out_of_range);
    EXPECT_FALSE(m.try_emplace("d", 100).second);
    EXPECT_EQ(m["d"], 0);

    SDictionary<std::string, int> copy = m;
    copy["d"] = 5;
    EXPECT_EQ(m["d"], 0) << "a copy owns its own entries";
    EXPECT_EQ(KeysOf(copy), KeysOf(m));
}

TEST(SDictionary, RepeatingKeyIsSkippedAndTheListKeptUntilMended) {
    SDictionary<int, std::string> m;
    m._list = {{1, "one", ""}, {2, "two", ""}, {1, "again", ""}};
    m.OnAfterDeserialize();
    EXPECT_TRUE(m._error);
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(m.at(1), "one");
    EXPECT_EQ(m._list[0]._errorCode, "");
    EXPECT_EQ(m._list[2]._errorCode, "Repeating Key");

    m.OnBeforeSerialize();
    ASSERT_EQ(m._list.size(), 3u) << "the faulty list stays for the designer to mend";
    EXPECT_EQ(m._list[2].value, "again");

    m._list.pop_back();
    m.OnAfterDeserialize();
    EXPECT_FALSE(m._error);
    m[3] = "three";
    m.OnBeforeSerialize();
    ASSERT_EQ(m._list.size(), 3u);
    EXPECT_EQ(m._list[2].key, 3) << "a sound map rewrites its list from the entries";
    EXPECT_EQ(m._list[2]._errorCode, "");
}

TEST(SDictionary, UnsetReferenceKeysAreNullKeys) {
    Thing a;
    SDictionary<Thing*, int> byPointer;
    byPointer._list = {{nullptr, 1, ""}, {&a, 2, ""}};
    byPointer.OnAfterDeserialize();
    EXPECT_EQ(byPointer._list[0]._errorCode, "Null Key");
    EXPECT_EQ(byPointer._list[1]._errorCode, "");
    EXPECT_EQ(byPointer.size(), 1u);
    EXPECT_TRUE(byPointer._error);

    SDictionary<SaveScriptable<Thing>, int> bySave;
    bySave._list = {{SaveScriptable<Thing>(""), 1, ""}, {SaveScriptable<Thing>("g"), 2, ""}};
    bySave.OnAfterDeserialize();
    EXPECT_EQ(bySave._list[0]._errorCode, "Null Key");
    EXPECT_EQ(bySave.size(), 1u);

    // Plain keys are never null, zero included.
    SDictionary<int, int> byInt;
    byInt._list = {{0, 1, ""}};
    byInt.OnAfterDeserialize();
    EXPECT_FALSE(byInt._error);
}

TEST(SDictionary, EqualGuidsFindTheSameEntry) {
    SDictionary<SaveScriptable<Thing>, int> m;
    std::string guid = "abc";
    m[SaveScriptable<Thing>(guid)] = 1;
    m[SaveScriptable<Thing>(std::string("ab") + "c")] += 1;
    EXPECT_EQ(m.size(), 1u);
    EXPECT_EQ(m.at(SaveScriptable<Thing>("abc")), 2);
    EXPECT_NE(SaveScriptable<Thing>("abc"), SaveScriptable<Thing>("ABC")) << "guids compare ordinally";
}

// A failure in the middle of a rebuild stops it: the pairs before stay in, the rest get no code.
TEST(SDictionary, FailureStopsTheRebuildAndIsLogged) {
    struct PickyHash {
        std::size_t operator()(int k) const {
            if (k == 13) throw std::runtime_error("unhashable 13");
            return std::hash<int>()(k);
        }
    };
    engine::Log::ClearCaptured();
    SDictionary<int, int, PickyHash> m;
    m._list = {{1, 1, ""}, {1, 1, ""}, {13, 0, ""}, {2, 2, "stale"}};
    m.OnAfterDeserialize();
    EXPECT_TRUE(m._error);
    EXPECT_EQ(m.size(), 1u);
    EXPECT_EQ(m._list[1]._errorCode, "Repeating Key");
    EXPECT_EQ(m._list[3]._errorCode, "stale") << "pairs after the failure are not visited";
    EXPECT_NE(m._failure.find("unhashable 13"), std::string::npos);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::error, "unhashable 13"));
}

}  // namespace
