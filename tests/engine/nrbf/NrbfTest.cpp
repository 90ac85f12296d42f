/*
 * Checks the reader and writer of a binary object-graph format and the binding of C++ types to its
 * records. Traits specialisations give the fixture types their stream names and members, and
 * Serialize and Deserialize work through them. Reader().Read stops at a Document, for tests that
 * look at the records themselves. Bytes puts together streams by hand that a plain Serialize call
 * would not give, and the tests then look for a fragment of the NrbfError message. Limits on
 * depth, memory and expansion are checked the same way.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/nrbf/Binding.h"

using namespace engine::nrbf;

namespace {

const std::string kLib = "Fixture, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";

// Insertion-ordered map, enough for the map form.
template <class K, class V>
struct OrderedMap {
    using key_type = K;
    using mapped_type = V;
    std::vector<std::pair<K, V>> items;
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    size_t size() const { return items.size(); }
    void clear() { items.clear(); }
    // A repeated key leaves the first value in place and returns false. The int merely fills the
    // position where a standard map returns an iterator.
    std::pair<int, bool> try_emplace(const K& k, V v) {
        for (auto& kv : items)
            if (kv.first == k) return {0, false};
        items.emplace_back(k, std::move(v));
        return {0, true};
    }
    // Compares the vectors, so two maps with the same pairs in another order are unequal. The
    // round trip relies on this to check order as well as content.
    bool operator==(const OrderedMap&) const = default;
};

enum class Colour : int32_t { red = 0, green = 1, blue = 7 };

struct Point {
    double x = 0;
    int64_t y = 0;
    bool operator==(const Point&) const = default;
};

struct Leaf {
    int32_t n = 0;
    std::string text;
    bool operator==(const Leaf&) const = default;
};

struct Root {
    // May be null, unlike leaf below, which is held by value and so exists in every Root.
    std::unique_ptr<Leaf> maybe;
    Leaf leaf;
    Point point;
    Colour colour = Colour::red;
    OrderedMap<Colour, Point> byColour;
    OrderedMap<std::string, Leaf> byName;
    std::vector<int32_t> numbers;
    std::vector<std::string> names;
    std::vector<Point> points;
    std::optional<std::string> note;
    float f = 0;
    uint16_t u16 = 0;
    int8_t i8 = 0;
};

struct Node {
    int32_t v = 0;
    // Owning pointers can form a chain of any length but not a cycle, which is why a cyclic stream
    // has no Node that could represent it.
    std::unique_ptr<Node> next;
};

}  // namespace

// A specialisation has to stand in a namespace that encloses the primary template, so the unnamed
// namespace is closed before these and opened again after them.
template <class K, class V>
struct engine::nrbf::Traits<OrderedMap<K, V>> : MapTraits<OrderedMap<K, V>> {
    static const TypeName& Type() {
        // Built on the first call from the names of K and V, then kept, so the returned reference
        // stays valid for later callers.
        static const TypeName t{GenericName("System.Collections.Generic.Dictionary",
                                            {&detail::TypeOf<K>(), &detail::TypeOf<V>()}),
                                ""};
        return t;
    }
};
template <>
struct engine::nrbf::Traits<Colour> {
    static constexpr Shape shape = Shape::Enum;
    static const TypeName& Type() {
        static const TypeName t{"Fixture.Colour", kLib};
        return t;
    }
};
template <>
struct engine::nrbf::Traits<Point> {
    static constexpr Shape shape = Shape::Struct;
    static const TypeName& Type() {
        static const TypeName t{"Fixture.Point", kLib};
        return t;
    }
    template <class V, class R>
    static void Members(V& v, R& r) {
        // The text is the member's name in the stream and the reference is where its value lives.
        // R is deduced, so a const record and one that is being filled can both pass through the
        // same list.
        v("x", r.x);
        v("y", r.y);
    }
};
template <>
struct engine::nrbf::Traits<Leaf> {
    static constexpr Shape shape = Shape::Class;
    static const TypeName& Type() {
        static const TypeName t{"Fixture.Leaf", kLib};
        return t;
    }
    template <class V, class R>
    static void Members(V& v, R& r) {
        v("n", r.n);
        v("text", r.text);
    }
};
template <>
struct engine::nrbf::Traits<Root> {
    static constexpr Shape shape = Shape::Class;
    static const TypeName& Type() {
        static const TypeName t{"Fixture.Root", kLib};
        return t;
    }
    template <class V, class R>
    static void Members(V& v, R& r) {
        v("maybe", r.maybe);
        v("leaf", r.leaf);
        v("point", r.point);
        v("colour", r.colour);
        v("byColour", r.byColour);
        v("byName", r.byName);
        v("numbers", r.numbers);
        v("names", r.names);
        v("points", r.points);
        v("note", r.note);
        v("f", r.f);
        v("u16", r.u16);
        v("i8", r.i8);
    }
};
template <>
struct engine::nrbf::Traits<Node> {
    static constexpr Shape shape = Shape::Class;
    static const TypeName& Type() {
        static const TypeName t{"Fixture.Node", kLib};
        return t;
    }
    template <class V, class R>
    static void Members(V& v, R& r) {
        v("v", r.v);
        v("next", r.next);
    }
};

namespace {

Root Sample() {
    Root r;
    r.maybe = std::make_unique<Leaf>(Leaf{-4, "zürich 🐟"});
    r.leaf = {std::numeric_limits<int32_t>::max(), "zürich 🐟"};  // same text: one string record
    // NaN is unequal to itself, so the round trip has to compare this field by its bits.
    r.point = {std::nan(""), std::numeric_limits<int64_t>::min()};
    r.colour = Colour::blue;
    // green (1) goes in before red (0), so a writer or reader that sorted by key would be noticed.
    r.byColour.try_emplace(Colour::green, Point{-0.0, 1});
    r.byColour.try_emplace(Colour::red, Point{1e308, -1});
    // Keys run from k29 down to k0, again against sorted order. Thirty pairs also fix the HashSize
    // that a later test expects.
    for (int i = 0; i < 30; ++i)
        r.byName.try_emplace("k" + std::to_string(29 - i), Leaf{i, i % 2 ? "" : "odd"});
    r.numbers = {1, -2, 3, 4, 5};
    r.names.assign(300, "");
    r.names[1] = "one";
    r.points = {{1.5, 2}, {2.5, 3}};
    // Set but empty, which has to come back different from an unset note.
    r.note = "";
    r.f = -std::numeric_limits<float>::infinity();
    r.u16 = 65535;
    r.i8 = -128;
    return r;
}

// Compares doubles by representation, because == calls NaN unequal to itself and calls -0.0 equal
// to 0.0. The copy through memcpy avoids reading a double through a pointer of another type.
uint64_t Bits(double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

Root RoundTrip(const Root& r) {
    Root back;
    Deserialize(Serialize(r), back);
    return back;
}

TEST(NrbfBinding, RoundTripKeepsEveryValueAndOrder) {
    Root r = Sample();
    Root back = RoundTrip(r);
    // An assertion that stops the test here, since the next line dereferences the pointer.
    ASSERT_TRUE(back.maybe);
    EXPECT_EQ(*back.maybe, *r.maybe);
    EXPECT_EQ(back.leaf, r.leaf);
    EXPECT_EQ(Bits(back.point.x), Bits(r.point.x));
    EXPECT_EQ(back.point.y, r.point.y);
    EXPECT_EQ(back.colour, Colour::blue);
    ASSERT_EQ(back.byColour.size(), 2u);
    EXPECT_EQ(back.byColour.items[0].first, Colour::green);
    EXPECT_EQ(Bits(back.byColour.items[0].second.x), Bits(-0.0));
    EXPECT_EQ(back.byName, r.byName);  // insertion order, not key order
    EXPECT_EQ(back.numbers, r.numbers);
    EXPECT_EQ(back.names, r.names);
    EXPECT_EQ(back.points, r.points);
    EXPECT_EQ(back.note, std::optional<std::string>(""));  // an optional keeps empty apart from null
    EXPECT_EQ(back.f, r.f);
    EXPECT_EQ(back.u16, r.u16);
    EXPECT_EQ(back.i8, r.i8);

    // The other extreme: null pointer, unset optional and empty containers have to come back as
    // such and not as default-made objects.
    Root empty;
    Root emptyBack = RoundTrip(empty);
    EXPECT_FALSE(emptyBack.maybe);
    EXPECT_FALSE(emptyBack.note);
    EXPECT_TRUE(emptyBack.byName.items.empty());
    EXPECT_TRUE(emptyBack.names.empty());
}

TEST(NrbfBinding, WritesThePlatformsShapes) {
    Root r = Sample();
    std::vector<uint8_t> bytes = Serialize(r);
    Document doc = Reader().Read(bytes);

    // Identical texts are one string record.
    int strings = 0;
    for (const Object& o : doc.objects)
        if (o.kind == Object::Kind::String && doc.StringOf(o) == "zürich 🐟") ++strings;
    EXPECT_EQ(strings, 1);

    const Object& root = doc.Root();
    const ClassMeta& meta = doc.MetaOf(root);
    // An object's values run parallel to the member names of its class, so a name is first turned
    // into an index there and the value is read from the object.
    auto member = [&](const char* name) { return root.values[static_cast<size_t>(meta.Find(name, 0))]; };
    // Lists: capacity-length arrays (4, 8, 16, ... after appends), _version counting appends.
    const Object& numbers = doc.Get(member("numbers").id, "numbers");
    const Object& items = doc.Get(numbers.values[0].id, "_items");
    EXPECT_EQ(items.kind, Object::Kind::PrimitiveArray);
    // Five appends fill a capacity of 4 and then move to 8, so the array has three unused places,
    // and _version is 5.
    EXPECT_EQ(items.length, 8);
    EXPECT_EQ(numbers.values[1].AsInt(), 5);
    // Maps: Version, Comparer, HashSize (a prime that holds the pairs), KeyValuePairs.
    const Object& byName = doc.Get(member("byName").id, "byName");
    EXPECT_EQ(doc.MetaOf(byName).memberNames,
              (std::vector<std::string>{"Version", "Comparer", "HashSize", "KeyValuePairs"}));
    // Thirty pairs do not fit 17, and the next size is 37.
    EXPECT_EQ(byName.values[2].AsInt(), 37);
    const Object& comparer = doc.Get(doc.Get(member("byColour").id, "byColour").values[1].id, "comparer");
    EXPECT_EQ(doc.MetaOf(comparer).normalizedName,
              "System.Collections.Generic.EnumEqualityComparer`1[[Fixture.Colour, Fixture]]");
    // Struct and enum values are inline records under negative ids.
    EXPECT_LT(member("point").id, 0);
    EXPECT_LT(member("colour").id, 0);
    // An empty map has no KeyValuePairs member.
    Root empty;
    Document emptyDoc = Reader().Read(Serialize(empty));
    const Object& emptyRoot = emptyDoc.Root();
    const Object& emptyMap = emptyDoc.Get(
        emptyRoot.values[static_cast<size_t>(emptyDoc.MetaOf(emptyRoot).Find("byName", 0))].id, "byName");
    // Version, Comparer and HashSize remain. Code that reads a map therefore has to look at the
    // size or the member names before it asks for the pairs.
    EXPECT_EQ(emptyDoc.MetaOf(emptyMap).memberNames.size(), 3u);
    EXPECT_EQ(emptyMap.values[2].AsInt(), 0);
}

TEST(NrbfBinding, HashSizeFollowsThePlatformsGrowth) {
    // The counts lie on both sides of a step: 3 still fits 3 and 4 needs 7, 7 still fits 7 and 8
    // needs 17. Sizes follow growth and not the nearest prime, so 18 gives 37 although 19 is
    // prime, and 38 gives 89 although 41 is.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0},  {1, 3},   {3, 3},   {4, 7},    {7, 7},
                                                 {8, 17}, {18, 37}, {38, 89}, {90, 197}, {500, 919}};
    for (auto [count, size] : cases) EXPECT_EQ(detail::HashSizeFor(count), size) << count;
}

// The platform's writer, on H{a=o1, b=o2, c=o1, d=o3} (object-typed members): meeting o1
// again costs an id, so o3 gets 6, not 5.
TEST(NrbfWriter, CountsIdsLikeThePlatform) {
    static const unsigned char kPlatform[] = {
        0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x0c, 0x02, 0x00, 0x00, 0x00, 0x3d, 0x70, 0x72, 0x6f, 0x62, 0x65, 0x32, 0x2c, 0x20, 0x56, 0x65, 0x72,
        0x73, 0x69, 0x6f, 0x6e, 0x3d, 0x30, 0x2e, 0x30, 0x2e, 0x30, 0x2e, 0x30, 0x2c, 0x20, 0x43, 0x75, 0x6c,
        0x74, 0x75, 0x72, 0x65, 0x3d, 0x6e, 0x65, 0x75, 0x74, 0x72, 0x61, 0x6c, 0x2c, 0x20, 0x50, 0x75, 0x62,
        0x6c, 0x69, 0x63, 0x4b, 0x65, 0x79, 0x54, 0x6f, 0x6b, 0x65, 0x6e, 0x3d, 0x6e, 0x75, 0x6c, 0x6c, 0x05,
        0x01, 0x00, 0x00, 0x00, 0x01, 0x48, 0x04, 0x00, 0x00, 0x00, 0x01, 0x61, 0x01, 0x62, 0x01, 0x63, 0x01,
        0x64, 0x02, 0x02, 0x02, 0x02, 0x02, 0x00, 0x00, 0x00, 0x09, 0x03, 0x00, 0x00, 0x00, 0x09, 0x04, 0x00,
        0x00, 0x00, 0x09, 0x03, 0x00, 0x00, 0x00, 0x09, 0x06, 0x00, 0x00, 0x00, 0x05, 0x03, 0x00, 0x00, 0x00,
        0x01, 0x4f, 0x01, 0x00, 0x00, 0x00, 0x01, 0x78, 0x00, 0x08, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
        0x00, 0x01, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x06, 0x00,
        0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x0b};
    static const std::string lib = "probe2, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static const ClassSpec h{{"H", lib},
                             {{"a", BinaryType::Object, PrimitiveType::None, {}},
                              {"b", BinaryType::Object, PrimitiveType::None, {}},
                              {"c", BinaryType::Object, PrimitiveType::None, {}},
                              {"d", BinaryType::Object, PrimitiveType::None, {}}}};
    static const ClassSpec o{{"O", lib}, {{"x", BinaryType::Primitive, PrimitiveType::Int32, {}}}};
    // Static, like the two specs, so that the lambdas below can use them without a capture. An
    // object is told from another by its address, not by its number.
    static const int32_t values[] = {1, 2, 4};
    auto body = [](Writer& w, const void* p, int32_t id) {
        w.BeginClass(id, o);
        w.Int32(*static_cast<const int32_t*>(p));
    };
    auto root = [](Writer& w, const void*, int32_t id) {
        Writer::BodyFn b = [](Writer& w2, const void* p, int32_t i) {
            w2.BeginClass(i, o);
            w2.Int32(*static_cast<const int32_t*>(p));
        };
        w.BeginClass(id, h);
        w.Reference(&values[0], b);
        w.Reference(&values[1], b);
        // The same address as the first reference, so no second record is written for it. This
        // call is the one that uses up id 5.
        w.Reference(&values[0], b);
        w.Reference(&values[2], b);
    };
    (void)body;
    Writer w;
    std::vector<uint8_t> bytes = w.WriteGraph(nullptr, root);
    // Equality over the whole stream, so a change in id counting, record order or type codes shows
    // here even if the project's own reader would accept the result.
    EXPECT_EQ(bytes, std::vector<uint8_t>(std::begin(kPlatform), std::end(kPlatform)));
}

// ---- hostile input -------------------------------------------------------------------

struct Bytes {
    // The finished stream. A chain of calls ends in .b to hand it over, as each method returns the
    // builder itself.
    std::vector<uint8_t> b;
    Bytes& u8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    // Writes four bytes, lowest first: 2 becomes 02 00 00 00 and -1 becomes FF FF FF FF. The cast
    // to unsigned keeps the sign from being shifted in.
    Bytes& i32(int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& str(const std::string& s) {
        // The length goes first, with the top bit set on each byte that another one follows. 300
        // gives 300 & 0x7F = 0x2C with 0x80 added, so 0xAC, then 300 >> 7 = 2 as 0x02. The test
        // for the end comes after the write, so that an empty string still gets its one zero byte.
        for (size_t n = s.size();; n >>= 7) {  // 7 bits a byte, low first
            u8(static_cast<uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            if (n <= 0x7F) break;
        }
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Record code 0, the root's id, a header id of -1 and the format version 1.0. The version case
    // below spells this out by hand with a 2 to get a refusal.
    Bytes& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& library(int32_t id) { return u8(12).i32(id).str(kLib); }
    // A Fixture.Leaf record (members n: Int32, text: String).
    Bytes& leaf(int32_t id) {
        // Stops after the library id, which is fixed at 2, so library(2) has to come before it in
        // a valid stream. The caller adds the two values: leaf(1).i32(1).u8(10) is a leaf with n =
        // 1 and a null text. In the middle, 0 and 1 are the member type codes for a primitive and
        // a string, and 8 makes the primitive an Int32.
        return u8(5).i32(id).str("Fixture.Leaf").i32(2).str("n").str("text").u8(0).u8(1).u8(8).i32(2);
    }
};

// Binds to a Leaf whatever the stream holds, so a well-formed stream with another root still ends
// in an error. An exception of another type passes through and fails the test. The text returned
// on success holds none of the fragments searched for, so an accepted stream fails too.
std::string DecodeError(const std::vector<uint8_t>& bytes) {
    try {
        Leaf l;
        Deserialize(bytes, l);
    } catch (const NrbfError& e) {
        return e.what();
    }
    return "no error";
}

TEST(NrbfReader, RejectsHostileStreamsWithAClearError) {
    // Some streams simply stop at the broken part, since the reader has to refuse there. Others go
    // on to the end record, 11, because their error can show only after the rest is read: a
    // reference to id 77 may still be satisfied by a later record.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // A fragment of the message, searched for anywhere in it. Some of the numbers: the length
        // bytes FF FF FF FF 07 make 2^31 - 1, 65536 * 65536 is 2^32, a run of 4 nulls meets an
        // array of 3, and 0xC3 opens a two-byte character that 0x28 cannot continue.
        const char* error;
    } cases[] = {
        {"empty", {}, "ends early"},
        {"no header", Bytes().u8(11).b, "does not start with a header"},
        {"version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).b, "unsupported format version 2.0"},
        {"id 0", Bytes().header().library(2).leaf(0).b, "object id 0"},
        {"duplicate id", Bytes().header().library(2).leaf(1).i32(1).u8(10).leaf(1).i32(1).u8(10).u8(11).b,
         "defined twice"},
        {"undefined library", Bytes().header().leaf(1).b, "library 2"},
        {"undefined reference", Bytes().header().library(2).leaf(1).i32(1).u8(9).i32(77).u8(11).b,
         "object 77"},
        {"root missing", Bytes().header(5).library(2).leaf(1).i32(1).u8(10).u8(11).b, "root object 5"},
        {"wrong root class", Bytes().header().library(2).u8(5).i32(1).str("Other").i32(0).i32(2).u8(11).b,
         "root is not a Fixture.Leaf"},
        {"missing member",
         Bytes()
             .header()
             .library(2)
             .u8(5)
             .i32(1)
             .str("Fixture.Leaf")
             .i32(1)
             .str("n")
             .u8(0)
             .u8(8)
             .i32(2)
             .i32(3)
             .u8(11)
             .b,
         "has no member text"},
        {"wrong member type",
         Bytes()
             .header()
             .library(2)
             .u8(5)
             .i32(1)
             .str("Fixture.Leaf")
             .i32(2)
             .str("n")
             .str("text")
             .u8(0)
             .u8(1)
             .u8(9)
             .i32(2)
             .i32(1)
             .i32(0)
             .u8(10)
             .u8(11)
             .b,
         "n: expected Int32, found Int64"},
        {"string where object",
         Bytes().header().library(2).leaf(1).i32(1).u8(15).i32(2).i32(0).u8(8).u8(11).b, "expected a string"},
        {"bad utf-8",
         Bytes().header().library(2).leaf(1).i32(1).u8(6).i32(2).u8(2).u8(0xC3).u8(0x28).u8(11).b,
         "not valid UTF-8"},
        {"huge primitive array", Bytes().header().u8(15).i32(1).i32(INT32_MAX).u8(8).b, "runs past the end"},
        {"huge string", Bytes().header().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x07).b,
         "ends early"},
        {"null run too long", Bytes().header().u8(16).i32(1).i32(3).u8(13).u8(4).b, "does not fit"},
        {"rank product", Bytes().header().u8(7).i32(1).u8(2).i32(2).i32(65536).i32(65536).b,
         "more than 2^31"},
        {"negative length", Bytes().header().u8(16).i32(1).i32(-1).b, "negative array length"},
        {"bad record", Bytes().header().u8(99).b, "unexpected"},
        {"bad boolean", Bytes().header().u8(15).i32(1).i32(1).u8(1).u8(2).u8(11).b, "neither 0 nor 1"},
        {"bytes after the end", Bytes().header().library(2).leaf(1).i32(1).u8(10).u8(11).u8(0).b,
         "1 bytes follow the end record"},
        {"class naming its own metadata", Bytes().header().library(2).u8(1).i32(1).i32(1).b,
         "has not been read"},
        // Ids from both ends and beyond the flat tables (a small stream keeps few flat).
        {"duplicate negative id",
         Bytes().header().library(2).leaf(1).i32(1).u8(6).i32(-7).str("a").u8(6).i32(-7).str("b").u8(11).b,
         "object id -7 is defined twice"},
        {"duplicate far id",
         Bytes()
             .header()
             .library(2)
             .leaf(1)
             .i32(1)
             .u8(6)
             .i32(-1000000)
             .str("a")
             .u8(6)
             .i32(-1000000)
             .str("b")
             .u8(11)
             .b,
         "object id -1000000 is defined twice"},
        {"undefined far reference", Bytes().header().library(2).leaf(1).i32(1).u8(9).i32(1000000).u8(11).b,
         "object 1000000"},
    };
    for (const Case& c : cases) {
        std::string e = DecodeError(c.bytes);
        EXPECT_NE(e.find(c.error), std::string::npos) << c.name << ": " << e;
    }
}

TEST(NrbfReader, FindsObjectsWhateverTheirIds) {
    // The leaf's text is a string defined after it, under ids near zero, far out and negative.
    for (int32_t id : {2, -2, 40, 1000000, -1000000, INT32_MAX, INT32_MIN + 1}) {
        SCOPED_TRACE(id);
        // Record 9 refers forward to the id that record 6 defines afterwards, so the reference can
        // be resolved only once the later record has been read. The 5 between them is the value of
        // n.
        std::vector<uint8_t> b =
            Bytes().header().library(2).leaf(1).i32(5).u8(9).i32(id).u8(6).i32(id).str("text").u8(11).b;
        Leaf l;
        Deserialize(b, l);
        EXPECT_EQ(l, (Leaf{5, "text"}));
    }
}

TEST(NrbfReader, EveryTruncationFailsCleanly) {
    std::vector<uint8_t> bytes = Serialize(Sample());
    // Runs from the empty stream to the one that lacks just its last byte. Even that one has to
    // fail, so the end record is not optional.
    for (size_t n = 0; n < bytes.size(); ++n) {
        // A new Root for each length, so that nothing left by a failed attempt reaches the next
        // one.
        Root r;
        EXPECT_THROW(Deserialize(std::span<const uint8_t>(bytes.data(), n), r), NrbfError) << n;
    }
}

TEST(NrbfReader, DeepNestingIsRefusedWithoutRecursion) {
    // A value type whose first member is itself, nested 100000 deep. With a member after the
    // nested one every level stays open, and the reader stops at its depth limit; with none
    // the levels close as they open and the chain is read in constant depth.
    for (bool memberAfter : {true, false}) {
        Bytes b;
        b.header().library(2).u8(5).i32(1).str("Deep").i32(memberAfter ? 2 : 1).str("d");
        // A class record lists the names, then the type codes, then the extra type details, each
        // in member order. The second member n therefore adds a piece in three places: its name
        // here, 0 for a primitive, and 8 for Int32.
        if (memberAfter) b.str("n");
        b.u8(4);
        if (memberAfter) b.u8(0);
        b.str("Deep").i32(2);
        if (memberAfter) b.u8(8);
        b.i32(2);
        // Record 1 reuses the class that id 1 defined, so a level costs nine bytes. Every one is
        // the first member of the level before it, with a negative id of its own as an inline
        // value.
        for (int i = 2; i < 100000; ++i) b.u8(1).i32(-i).i32(1);
        b.u8(10);
        // With the trailing member no end record is needed, since the reader has to give up long
        // before that point.
        if (!memberAfter) b.u8(11);
        std::string e = DecodeError(b.b);
        // In the case without a trailing member the stream itself is read to the end, and the
        // refusal comes from binding its root, Deep, to a Leaf.
        EXPECT_NE(e.find(memberAfter ? "nested deeper than 256" : "root is not a Fixture.Leaf"),
                  std::string::npos)
            << e;
    }
}

TEST(NrbfReader, CyclesAreLegalAndDoNotLoop) {
    // Node 1 -> Node 3 -> Node 1 ...: the stream is valid; the bound record has no cycles, so
    // decoding follows it only as deep as the binder allows.
    Bytes b;
    b.header().library(2);
    b.u8(5)
        .i32(1)
        .str("Fixture.Node")
        .i32(2)
        .str("v")
        .str("next")
        .u8(0)
        .u8(4)
        .u8(8)
        .str("Fixture.Node")
        .i32(2)
        .i32(2);
    // v is 10 and next refers to id 3, because id 2 belongs to the library.
    b.i32(10).u8(9).i32(3);
    // The second node takes its class from object 1, has v = 20 and points back to 1, which closes
    // the circle.
    b.u8(1).i32(3).i32(1).i32(20).u8(9).i32(1);
    b.u8(11);
    Document doc = Reader().Read(b.b);
    // References do not create objects, so the circle stays at two records.
    EXPECT_EQ(doc.objects.size(), 2u);
    Node n;
    try {
        Deserialize(b.b, n);
        FAIL() << "a cycle decoded into a finite record";
    } catch (const NrbfError& e) {
        // The binder makes a new Node for each step along next, so its depth limit is what ends
        // the walk.
        EXPECT_NE(std::string(e.what()).find("nest deeper"), std::string::npos) << e.what();
    }
}

TEST(NrbfReader, SharedObjectsCannotExpandWithoutBound) {
    // One long string referenced by every item of a list: a small stream, a huge graph.
    struct Case {
        int items;
        size_t length;
    } cases[] = {{100000, 60000}, {120, size_t{1} << 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        Bytes b;
        b.header();
        b.u8(4)
            .i32(1)
            .str("System.Collections.Generic.List`1[[System.String, mscorlib]]")
            .i32(3)
            .str("_items")
            .str("_size")
            .str("_version");
        b.u8(6).u8(0).u8(0).u8(8).u8(8).u8(9).i32(2).i32(c.items).i32(0);
        b.u8(17).i32(2).i32(c.items);
        // The string is defined in place as the first item, so the loop that adds references to it
        // starts at 1.
        b.u8(6).i32(3).str(std::string(c.length, 'x'));
        for (int i = 1; i < c.items; ++i) b.u8(9).i32(3);
        b.u8(11);
        std::vector<std::string> out;
        try {
            Deserialize(b.b, out);
            FAIL() << "decoded " << out.size() << " copies";
        } catch (const NrbfError& e) {
            EXPECT_NE(std::string(e.what()).find("expands"), std::string::npos) << e.what();
        }
    }
}

TEST(NrbfReader, DeclaredCountsReserveNoMoreThanTheInputCanFill) {
    // 255 nested arrays that each declare 2^31-1 items, then 4 MB of nulls: reserving from the
    // declared counts, or from the bytes left for each array, needs gigabytes. A child with
    // 1 GB of address space must get the reader's own error, not run out of memory.
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit in 1 GB of address space";
#endif
    Bytes b;
    b.header();
    // Every array is the first item of the one before it, and 255 levels stay below the nesting
    // limit of 256, so the depth check does not end the read first.
    for (int i = 1; i <= 255; ++i) b.u8(16).i32(i).i32(INT32_MAX);
    // Appends 4 MiB of the null record, 10. At one byte an item, a declared array would already
    // need 2 GB, and 4 MiB for each of the 255 arrays would come to nearly the whole 1 GiB.
    b.b.resize(b.b.size() + (size_t{4} << 20), 10);
    // The limit on address space cannot be allowed to hit the other tests, so it is set in a child
    // process, which reports through its exit code.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        struct rlimit limit {
            size_t{1} << 30, size_t{1} << 30
        };
        ::setrlimit(RLIMIT_AS, &limit);
        // The child leaves through _exit on every path, so it neither returns into the test runner
        // nor runs the exit handlers it shares with the parent. Code 0 stands for the expected
        // message, which comes because the nulls run out before the arrays are full.
        try {
            Reader().Read(b.b);
        } catch (const NrbfError& e) {
            ::_exit(std::string(e.what()).find("ends early") != std::string::npos ? 0 : 2);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit code has a meaning only if the child exited by itself, so this is asserted before
    // it is read.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: out of memory, 2: another error, 4: no error";
}

TEST(NrbfReader, NamesFromThePayloadAreCutInMessages) {
    // 1 << 20 is 1048576, the byte count that the second message has to quote.
    const std::string huge(1 << 20, 'N');
    std::string e = DecodeError(Bytes().header().library(2).u8(5).i32(1).str(huge).i32(0).i32(2).u8(11).b);
    EXPECT_NE(e.find("root is not"), std::string::npos) << e.substr(0, 200);
    std::vector<uint8_t> bad = Bytes().header().library(2).u8(5).i32(1).str(huge).i32(1).str(huge).u8(9).b;
    e = DecodeError(bad);
    EXPECT_NE(e.find("(1048576 bytes)"), std::string::npos) << e.substr(0, 200);
    // The names in this stream take 2 MiB, so the bound holds only if they are shortened. The
    // printed excerpts are cut to 200 characters as well, to keep a failure readable.
    EXPECT_LT(e.size(), 400u) << e.substr(0, 200);
}

TEST(NrbfReader, RejectsBrokenContainers) {
    // The first list claims a _size of 5 over an array of 2 items, the second a _size of -1 over
    // an empty one. Both arrays are valid by themselves, so the contradiction has to be found when
    // the list is bound.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"list size past items",
         Bytes()
             .header()
             .u8(4)
             .i32(1)
             .str("System.Collections.Generic.List`1[[System.Int32, mscorlib]]")
             .i32(3)
             .str("_items")
             .str("_size")
             .str("_version")
             .u8(7)
             .u8(0)
             .u8(0)
             .u8(8)
             .u8(8)
             .u8(8)
             .u8(9)
             .i32(2)
             .i32(5)
             .i32(0)
             .u8(15)
             .i32(2)
             .i32(2)
             .u8(8)
             .i32(1)
             .i32(2)
             .u8(11)
             .b,
         "does not fit"},
        {"negative list size",
         Bytes()
             .header()
             .u8(4)
             .i32(1)
             .str("System.Collections.Generic.List`1[[System.Int32, mscorlib]]")
             .i32(3)
             .str("_items")
             .str("_size")
             .str("_version")
             .u8(7)
             .u8(0)
             .u8(0)
             .u8(8)
             .u8(8)
             .u8(8)
             .u8(9)
             .i32(2)
             .i32(-1)
             .i32(0)
             .u8(15)
             .i32(2)
             .i32(0)
             .u8(8)
             .u8(11)
             .b,
         "does not fit"},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> out;
        try {
            Deserialize(c.bytes, out);
            // Records the failure without leaving the function, so the remaining cases and the map
            // check below still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const NrbfError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.name << ": " << e.what();
        }
    }

    // The same key twice in a map.
    OrderedMap<std::string, int32_t> m;
    // Fills the vector directly, since try_emplace would drop the second pair. That gets a
    // repeated key into the stream through the ordinary writer.
    m.items = {{"a", 1}, {"a", 2}};
    std::vector<uint8_t> bytes = Serialize(m);
    OrderedMap<std::string, int32_t> back;
    try {
        Deserialize(bytes, back);
        ADD_FAILURE() << "duplicate key accepted";
    } catch (const NrbfError& e) {
        // Index 1 is the second pair, the one that repeats the key, so the message has to say
        // where in the map the reader stopped.
        EXPECT_NE(std::string(e.what()).find("KeyValuePairs[1]"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("same key appears twice"), std::string::npos) << e.what();
    }
}

}  // namespace
