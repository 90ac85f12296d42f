/*
 * Tests the loading of JSON design assets: references between files, the faults reported for
 * broken fields and files, and folders read in one thread or several. The fixture registers a few
 * small kinds, which tests feed either as in-memory sources or, in AssetFolderTest, as files
 * written below a temporary content folder. The fault tests check the errors, and many also check
 * what was still loaded beside them. Shared copies outlive a single test, so the test that uses
 * them clears them before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetReader.h"

namespace {

using engine::AssetDatabase;
using engine::AssetError;

enum class Tone { low = 0, high = 1 };

// The pure virtual Id makes this kind impossible to create, which the "abstract kind" case relies
// on. It also gives the lookups a base class to find Items through.
struct Base : engine::Asset {
    virtual int Id() const = 0;
};
// Declared ahead because Slot points at an Item while Item holds Slots by value.
struct Item;
// Not an asset and without a guid: it is read in place as a nested object, so its faults carry the
// path of the list around it, as in slots[0].count.
struct Slot {
    int count = 0;
    Item* item = nullptr;
    void Read(engine::AssetReader& r) {
        r.Field("count", count);
        r.Ref("item", item);
    }
};
struct Item : Base {
    int level = 0;
    float weight = 0;
    std::string label;
    Tone tone = Tone::low;
    Item* next = nullptr;
    std::vector<Item*> links;
    std::vector<Slot> slots;
    engine::Color color;
    engine::SpriteRef sprite;
    // The default differs from zero so that a test can tell an untouched field from one that was
    // reset.
    int extra = 7;
    int Id() const override { return level; }
    void Read(engine::AssetReader& r) override {
        // The one required field of Item; a source without it gets a "missing" fault, while the
        // optional ones below may be left out.
        r.Field("level", level);
        r.Optional("weight", weight);
        r.Optional("label", label);
        r.Optional("tone", tone);
        r.Optional("next", next);
        r.Optional("links", links);
        r.Optional("slots", slots);
        r.Optional("color", color);
        r.Optional("sprite", sprite);
        r.Optional("extra", extra);
    }
};
// Shares no base with Item except Asset, so a reference to it from an Item field is of the wrong
// kind.
struct Other : engine::Asset {};

}  // namespace

// A specialization has to be declared in a namespace that encloses its template, hence the break
// in the unnamed namespace. The order of the pairs is the order in which the "expected one of"
// message lists the names.
template <>
struct engine::EnumNames<Tone> {
    static constexpr std::pair<Tone, std::string_view> values[] = {{Tone::low, "low"}, {Tone::high, "high"}};
};

namespace {

class AssetDatabaseTest : public ::testing::Test {
protected:
    // Runs before each test, so the same kinds are registered again and again within one process.
    void SetUp() override {
        engine::AssetKinds::Register<Base>("Base");
        engine::AssetKinds::Register<Item>("Item");
        engine::AssetKinds::Register<Other>("Other");
    }
    static AssetDatabase::SourceFile File(std::string path, std::string text) {
        return {std::move(path), std::move(text)};
    }
    static std::unique_ptr<AssetDatabase> Load(std::vector<AssetDatabase::SourceFile> files) {
        return AssetDatabase::FromSources(files, std::nullopt);
    }
    static std::string Lines(const AssetDatabase& db) { return engine::Lines(db.errors()); }
};

// A and B point at each other and A also lists itself, so no file order could satisfy the
// references while reading; they can be set only once both assets exist.
TEST_F(AssetDatabaseTest, ReferencesResolveWhateverTheFileOrder) {
    auto db = Load({
        File("c/a.json", R"({"kind":"Item","guid":"A","level":1,"next":"B","links":["B","A",null],
                            "slots":[{"count":2,"item":"B"}],"tone":"high","color":"#FF000080",
                            "sprite":"gold","label":"first","weight":2})"),
        File("c/b.json", R"({"kind":"Item","guid":"B","level":2,"next":"A","tone":0,"color":[0,0.5,1]})"),
    });
    ASSERT_TRUE(db->ok()) << Lines(*db);
    auto* a = db->Find<Item>("A");
    auto* b = db->Find<Item>("B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->next, a);
    // An explicit null in a list is a valid element and keeps its place, unlike an element that
    // cannot be resolved, which is dropped.
    EXPECT_EQ(a->links, (std::vector<Item*>{b, a, nullptr}));
    ASSERT_EQ(a->slots.size(), 1u);
    EXPECT_EQ(a->slots[0].count, 2);
    EXPECT_EQ(a->slots[0].item, b);
    EXPECT_EQ(a->tone, Tone::high);
    EXPECT_EQ(b->tone, Tone::low);
    EXPECT_FLOAT_EQ(a->color.r, 1.0f);
    // The last two digits of #FF000080 are the alpha: 0x80 is 128, so 128/255 or about 0.5. The
    // colour of B is a list of three numbers and gets alpha 1.
    EXPECT_FLOAT_EQ(a->color.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(b->color.b, 1.0f);
    EXPECT_FLOAT_EQ(b->color.a, 1.0f);
    EXPECT_EQ(a->sprite.name, "gold");
    EXPECT_EQ(a->extra, 7) << "an absent optional field keeps its default";
    EXPECT_EQ(a->name, "a");
    EXPECT_EQ(a->kind, "Item");
    EXPECT_EQ(a->sourceFile, "c/a.json");
    EXPECT_EQ(db->All<Base>().size(), 2u) << "a kind is found through its base class";
}

// Each broken field is reported at its path, and the fields around it are still read.
TEST_F(AssetDatabaseTest, FieldFaultsNameTheFileAndField) {
    // The text in fields is spliced into item.json after its label; field and message are the one
    // fault expected from it.
    struct Case {
        const char* fields;
        const char* field;
        const char* message;
    };
    // Each case breaks exactly one thing, because the loop demands a single error; that is why the
    // "cout" case also gives a valid count. 3000000000 is a whole number but lies above the int
    // maximum of 2147483647. List elements are counted from zero, so the 3 in ["B",3] is reported
    // at links[1].
    const Case cases[] = {
        {R"("weight":1)", "level", "missing"},
        {R"("level":"3")", "level", "expected an integer, found text \"3\""},
        {R"("level":3000000000)", "level", "integer 3000000000 is out of range"},
        {R"("level":1.5)", "level", "expected an integer, found number 1.5"},
        {R"("level":1,"next":"nobody")", "next", "no asset has the guid \"nobody\""},
        {R"("level":1,"next":"O")", "next", "\"O\" is a Other (c/other.json), expected a Item"},
        {R"("level":1,"tone":"loud")", "tone", "unknown value \"loud\"; expected one of low, high"},
        {R"("level":1,"tone":5)", "tone", "unknown value 5; expected one of low, high"},
        {R"("level":1,"links":["B",3])", "links[1]", "expected a guid, found number 3"},
        {R"("level":1,"slots":[{"item":null}])", "slots[0].count", "missing"},
        {R"("level":1,"slots":[{"count":1,"item":null,"cout":2}])", "slots[0].cout", "unknown field"},
        {R"("level":1,"levl":2)", "levl", "unknown field"},
        {R"("level":1,"color":"#12345")", "color", "colour \"#12345\" is not #RRGGBB or #RRGGBBAA"},
        {R"("level":1,"color":[1,2,0])", "color", "colour component 2 lies outside 0..1"},
        {R"("level":1,"weight":true)", "weight", "expected a number, found true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        auto db = Load({
            File("c/item.json", std::string(R"({"kind":"Item","guid":"I","label":"kept",)") + c.fields + "}"),
            File("c/b.json", R"({"kind":"Item","guid":"B","level":2})"),
            File("c/other.json", R"({"kind":"Other","guid":"O"})"),
        });
        // Asserted rather than expected, since errors()[0] is read next. The two checks after it
        // show that a field fault leaves the asset itself loaded and findable.
        ASSERT_EQ(db->errors().size(), 1u) << Lines(*db);
        EXPECT_EQ(db->errors()[0], (AssetError{"c/item.json", c.field, c.message}));
        ASSERT_NE(db->Find<Item>("I"), nullptr);
        EXPECT_EQ(db->Find<Item>("I")->label, "kept");
    }
}

// Of "A", "zzz" and "A" only the middle one names no asset: one fault, and the two good links
// close up instead of leaving a null between them.
TEST_F(AssetDatabaseTest, AFaultyListElementIsLeftOut) {
    auto db = Load({File("c/a.json", R"({"kind":"Item","guid":"A","level":1,"links":["A","zzz","A"]})")});
    EXPECT_EQ(db->errors().size(), 1u);
    EXPECT_EQ(db->Find<Item>("A")->links.size(), 2u);
}

// Here the whole of x.json is refused, unlike a field fault, which costs only the field. The file
// b.json is loaded beside it each time to show that it is unaffected.
TEST_F(AssetDatabaseTest, FileFaultsSkipTheFileAndKeepTheRest) {
    struct Case {
        const char* text;
        AssetError error;
    };
    // The duplicate case gives x.json the guid of b.json: the file that comes first keeps it, so B
    // still has level 2 and not 1.
    const Case cases[] = {
        {"{\"kind\":\"Item\",\n \"guid\":\"X\",\n \"level\": 1,,\n}", {"c/x.json", "", ""}},
        {R"({"kind":"Item","level":1})", {"c/x.json", "guid", "missing"}},
        {R"({"kind":"Item","guid":"","level":1})", {"c/x.json", "guid", "expected a non-empty text"}},
        {R"({"kind":"Item","guid":"B","level":1})",
         {"c/x.json", "guid", "\"B\" is already the guid of c/b.json"}},
        {R"({"kind":"Widget","guid":"X"})", {"c/x.json", "kind", "unknown kind \"Widget\""}},
        {R"({"kind":"Base","guid":"X"})", {"c/x.json", "kind", "\"Base\" is an abstract kind"}},
        {R"({"guid":"X"})", {"c/x.json", "kind", "missing"}},
        {R"([1,2])", {"c/x.json", "", "expected a JSON object"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto db =
            Load({File("c/b.json", R"({"kind":"Item","guid":"B","level":2})"), File("c/x.json", c.text)});
        ASSERT_EQ(db->errors().size(), 1u) << Lines(*db);
        const AssetError& e = db->errors()[0];
        EXPECT_EQ(e.file, c.error.file);
        EXPECT_EQ(e.field, c.error.field);
        // An empty message in the table means that only file and field are compared; the parser's
        // own wording is left open.
        if (!c.error.message.empty()) {
            EXPECT_EQ(e.message, c.error.message);
        }
        EXPECT_EQ(db->resources().size(), 1u);
        EXPECT_EQ(db->Find<Item>("B")->level, 2) << "the sound file keeps its guid and fields";
    }
}

TEST_F(AssetDatabaseTest, MalformedJsonGivesLineAndColumn) {
    auto db = Load({File("c/x.json", "{\n  \"kind\": \"Item\",\n  \"guid\": \"X\" \"level\": 1\n}")});
    ASSERT_EQ(db->errors().size(), 1u);
    EXPECT_EQ(db->errors()[0].message.rfind("malformed JSON at line 3, column 21: ", 0), 0u)
        << db->errors()[0].message;
}

// A Read that throws must not end the load: the exception's text becomes a fault of the file, with
// no field named.
TEST_F(AssetDatabaseTest, AnExceptionInReadBecomesAFault) {
    struct Throwing : engine::Asset {
        void Read(engine::AssetReader&) override { throw std::runtime_error("boom"); }
    };
    engine::AssetKinds::Register<Throwing>("Throwing");
    auto db = Load({File("c/t.json", R"({"kind":"Throwing","guid":"T"})")});
    ASSERT_EQ(db->errors().size(), 1u);
    EXPECT_EQ(db->errors()[0].ToString(), "c/t.json: cannot be read: boom");
}

// Gives each test a folder of its own, named after the test, with the resource folders already
// made because opening a file for writing creates none. The last part is called "content" since
// reported file names begin with it.
class AssetFolderTest : public AssetDatabaseTest {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        AssetDatabaseTest::SetUp();
        dir = std::filesystem::path(::testing::TempDir()) /
              ("assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) /
              "content";
        // Clears what an earlier, interrupted run may have left, which would otherwise be loaded
        // as extra assets.
        std::filesystem::remove_all(dir.parent_path());
        std::filesystem::create_directories(dir / "MyResources" / "Item" / "deep");
    }
    void TearDown() override { std::filesystem::remove_all(dir.parent_path()); }
    void Write(const std::filesystem::path& rel, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a load reads it.
        std::ofstream(dir / rel) << text;
    }
};

TEST_F(AssetFolderTest, LoadsEveryFileBelowTheResourceFolderAndTheRoot) {
    Write("MyResources/Item/deep/b.json", R"({"kind":"Item","guid":"B","level":2})");
    Write("MyResources/Item/a.json", R"({"kind":"Item","guid":"A","level":1,"next":"B"})");
    Write("MyResources/Item/notes.txt", "not an asset");
    Write("GameDesign.json", R"({"kind":"Item","level":0,"next":"A"})");
    auto db = AssetDatabase::Load(dir);
    ASSERT_TRUE(db->ok()) << Lines(*db);
    // Two, not four: notes.txt is passed over, and the root asset is reached through Root alone.
    // The root needs no guid, but its references resolve like those of the others.
    ASSERT_EQ(db->resources().size(), 2u);
    EXPECT_EQ(db->resources()[0]->sourceFile, "content/MyResources/Item/a.json");
    EXPECT_EQ(db->resources()[1]->sourceFile, "content/MyResources/Item/deep/b.json");
    auto* root = db->Root<Item>();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->guid.empty());
    EXPECT_EQ(root->next, db->Find<Item>("A"));
    EXPECT_EQ(root->sourceFile, "content/GameDesign.json");
}

// The files are named from the folder however it is spelled.
TEST_F(AssetFolderTest, FilesAreNamedFromTheFolderHoweverItIsSpelled) {
    Write("MyResources/Item/a.json", R"({"kind":"Item","guid":"A","level":1})");
    Write("GameDesign.json", R"({"kind":"Item","level":0})");
    // The trailing slash and the dots matter because the last part of such a path is empty or
    // "..", yet names must still begin with "content/".
    for (const std::filesystem::path& spelled : {dir, dir / "", dir / "MyResources" / "..", dir / "." / ""}) {
        auto db = AssetDatabase::Load(spelled);
        ASSERT_TRUE(db->ok()) << spelled << Lines(*db);
        ASSERT_EQ(db->resources().size(), 1u) << spelled;
        EXPECT_EQ(db->resources()[0]->sourceFile, "content/MyResources/Item/a.json") << spelled;
    }
}

// Read and parsed through a spread that runs the files at once and out of turn, a folder loads
// as it does one file after another: the same assets in file order, the same faults in order.
TEST_F(AssetFolderTest, FilesSpreadOverThreadsLoadAsOneAfterAnother) {
    // Five faults are planted: b.json lacks a comma, d.json repeats the guid of a.json, e.json has
    // a number too large for a double, f.json names an unknown kind, and the root links to "zzz".
    // A and C refer to each other across files to test resolving after a spread read.
    Write("MyResources/Item/a.json", R"({"kind":"Item","guid":"A","level":1,"next":"C"})");
    Write("MyResources/Item/b.json", "{\"kind\":\"Item\",\n \"guid\": \"B\" \"level\": 1}");
    Write("MyResources/Item/c.json", R"({"kind":"Item","guid":"C","level":3,"links":["A"]})");
    Write("MyResources/Item/d.json", R"({"kind":"Item","guid":"A","level":4})");
    Write("MyResources/Item/deep/e.json", R"({"kind":"Item","guid":"E","level":1e999})");
    Write("MyResources/Item/deep/f.json", R"({"kind":"Widget","guid":"F"})");
    Write("GameDesign.json", R"({"kind":"Item","level":0,"next":"C","links":["A","zzz"]})");
    engine::AssetLoadOptions spread;
    // Starts the jobs from the last index down to 0, so files tend to finish out of turn. All
    // threads are joined before returning, as the loader needs every job done by then and a thread
    // destroyed unjoined ends the program.
    spread.spread = [](int jobs, const std::function<void(int)>& job) {
        std::vector<std::thread> threads;
        for (int j = jobs - 1; j >= 0; --j) threads.emplace_back(job, j);
        for (std::thread& t : threads) t.join();
    };
    auto serial = AssetDatabase::Load(dir);
    auto spreadOut = AssetDatabase::Load(dir, spread);
    EXPECT_EQ(serial->errors().size(), 5u) << Lines(*serial);
    EXPECT_EQ(Lines(*spreadOut), Lines(*serial));
    ASSERT_EQ(spreadOut->resources().size(), serial->resources().size());
    for (std::size_t i = 0; i < serial->resources().size(); ++i)
        EXPECT_EQ(spreadOut->resources()[i]->sourceFile, serial->resources()[i]->sourceFile);
    EXPECT_EQ(spreadOut->Find<Item>("A")->next, spreadOut->Find<Item>("C"));
    EXPECT_EQ(spreadOut->Root<Item>()->links.size(), 1u);
}

// A database comes back even when nothing could be loaded. A missing folder gives one fault for
// itself and none for the root file it would have held.
TEST_F(AssetFolderTest, MissingRootAndFolderAreFaults) {
    auto db = AssetDatabase::Load(dir);
    ASSERT_EQ(db->errors().size(), 1u);
    EXPECT_EQ(db->errors()[0].ToString(), "content/GameDesign.json: file not found");
    db = AssetDatabase::Load(dir / "nowhere");
    ASSERT_EQ(db->errors().size(), 1u);
    EXPECT_EQ(db->errors()[0].ToString(), "nowhere: content folder not found");
}

TEST_F(AssetFolderTest, SharedCopyIsLoadedOnce) {
    Write("GameDesign.json", R"({"kind":"Item","level":0})");
    AssetDatabase::ClearShared();
    auto first = AssetDatabase::Shared(dir);
    auto second = AssetDatabase::Shared(dir / "MyResources" / "..");
    // Both spellings lead to the same folder, so the same pointer must come back.
    EXPECT_EQ(first, second);
    // Needed before Share below, which does not replace a copy already held.
    AssetDatabase::ClearShared();

    // A copy loaded and checked before becomes the shared one, and never replaces one.
    std::shared_ptr<AssetDatabase> checked = AssetDatabase::Load(dir);
    AssetDatabase::Share(dir / "MyResources" / "..", checked);
    EXPECT_EQ(AssetDatabase::Shared(dir), checked);
    AssetDatabase::Share(dir, AssetDatabase::Load(dir));
    EXPECT_EQ(AssetDatabase::Shared(dir), checked);
    AssetDatabase::ClearShared();
}

}  // namespace
