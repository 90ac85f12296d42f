/*
 * Checks a dictionary that enumerates in insertion order and can be rebuilt from an editable list
 * of pairs, _list. OnAfterDeserialize fills the map from the list, gives faulty pairs an error
 * code and sets _error. OnBeforeSerialize writes the map back to the list, but leaves the list
 * alone while _error is set. The other tests cover lookups, copies and stable value addresses, the
 * longest of them against a plain vector of pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/Utility/SDictionary.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

namespace {

struct Thing : SavableScriptableObject {};

// Returns the keys in the order of enumeration, so comparing the result checks order as well as
// content.
template <class Map>
std::vector<typename Map::key_type> KeysOf(const Map& m) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}

TEST(SDictionary, EnumeratesInInsertionOrderAndKeepsItAcrossRemoval) {
    SDictionary<std::string, int> m;
    // The right side of the assignment is evaluated first, so each value is the size before its
    // key goes in: d is 0, b 1, a 2 and c 3. The lookups below rely on these numbers.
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
    // Unlike Add, which throws for a key already present, try_emplace reports false and leaves the
    // old value, still 0.
    EXPECT_FALSE(m.try_emplace("d", 100).second);
    EXPECT_EQ(m["d"], 0);

    SDictionary<std::string, int> copy = m;
    copy["d"] = 5;
    EXPECT_EQ(m["d"], 0) << "a copy owns its own entries";
    EXPECT_EQ(KeysOf(copy), KeysOf(m));
}

TEST(SDictionary, RepeatingKeyIsSkippedAndTheListKeptUntilMended) {
    SDictionary<int, std::string> m;
    // The third pair repeats key 1. The first one wins and the later one gets the error code.
    m._list = {{1, "one", ""}, {2, "two", ""}, {1, "again", ""}};
    m.OnAfterDeserialize();
    EXPECT_TRUE(m._error);
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(m.at(1), "one");
    EXPECT_EQ(m._list[0]._errorCode, "");
    EXPECT_EQ(m._list[2]._errorCode, "Repeating Key");

    // The map holds only two of the three pairs, so writing it back now would lose "again".
    m.OnBeforeSerialize();
    ASSERT_EQ(m._list.size(), 3u) << "the faulty list stays for the designer to mend";
    EXPECT_EQ(m._list[2].value, "again");

    // Without the repeated pair the rebuild clears _error, and the next serialization may replace
    // the list again, now with key 3 at its end.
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
    // A null key costs only its own pair: the one after it is still loaded.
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
    // The guid is put together from two pieces to make a separate string with equal content. It
    // must reach the entry made above, so 1 + 1 gives 2 and the size stays 1.
    m[SaveScriptable<Thing>(std::string("ab") + "c")] += 1;
    EXPECT_EQ(m.size(), 1u);
    EXPECT_EQ(m.at(SaveScriptable<Thing>("abc")), 2);
    EXPECT_NE(SaveScriptable<Thing>("abc"), SaveScriptable<Thing>("ABC")) << "guids compare ordinally";
}

// Against a plain list of pairs: inserts, removals from anywhere, lookups, copies and moves
// through several growths of the index, and a value's address that never changes while it is in.
TEST(SDictionary, BehavesAsAnOrderedListOfPairsThroughGrowthAndRemoval) {
    SDictionary<int, std::string> m;
    std::vector<std::pair<int, std::string>> model;
    std::uint32_t seed = 12345;
    // A small generator with a fixed seed, so each run takes the same steps. The unsigned product
    // wraps by definition, and the shift drops the low bits, which repeat soonest.
    const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    // Random keys run from 0 to 599, so -1 is never removed in the loop and its address can be
    // watched.
    m[-1] = "held";
    const std::string* held = &m.at(-1);
    for (int step = 0; step < 4000; ++step) {
        const int key = static_cast<int>(next() % 600);
        const auto it =
            std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
        // About a third of the steps remove and the rest add. Adding a key already present must
        // change nothing, so the model leaves its pair alone too.
        if (next() % 3 == 0) {
            EXPECT_EQ(m.Remove(key), it != model.end()) << key;
            if (it != model.end()) model.erase(it);
        } else {
            const std::string value = std::to_string(step);
            EXPECT_EQ(m.TryAdd(key, value), it == model.end()) << key;
            if (it == model.end()) model.emplace_back(key, value);
        }
        if (step % 500 == 0) {
            // Assigning back replaces the entries, so the address is taken anew. The last time is
            // step 3500, which leaves 499 steps of adding and removing before the address is
            // compared.
            SDictionary<int, std::string> copy = m;
            SDictionary<int, std::string> moved = std::move(copy);
            m = moved;
            held = &m.at(-1);
        }
    }
    EXPECT_EQ(held, &m.at(-1)) << "a value moved while other entries came and went";
    // The model never held -1, so it has to go before sizes and order are compared.
    m.Remove(-1);
    ASSERT_EQ(m.size(), model.size());
    std::size_t i = 0;
    for (const auto& [k, v] : m) {
        EXPECT_EQ(k, model[i].first);
        EXPECT_EQ(v, model[i].second);
        ++i;
    }
    for (int key = 0; key < 600; ++key) {
        const auto it =
            std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
        const std::string* found = m.TryGet(key);
        ASSERT_EQ(found != nullptr, it != model.end()) << key;
        if (found) {
            EXPECT_EQ(*found, it->second);
        }
    }
    m.clear();
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(m.TryGet(model.front().first), nullptr);
    m[7] = "again";
    EXPECT_EQ(m.at(7), "again");
}

// A failure in the middle of a rebuild stops it: the pairs before stay in, the rest get no code.
TEST(SDictionary, FailureStopsTheRebuildAndIsLogged) {
    // Stands in for any error raised during a rebuild: hashing key 13 throws.
    struct PickyHash {
        std::size_t operator()(int k) const {
            if (k == 13) throw std::runtime_error("unhashable 13");
            return std::hash<int>()(k);
        }
    };
    // Drops messages captured earlier, so the one found at the end comes from this rebuild.
    engine::Log::ClearCaptured();
    SDictionary<int, int, PickyHash> m;
    // The first pair goes in, the second is marked as repeating and the third throws. The fourth
    // is never reached, so it keeps its old code and the size stays 1.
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
