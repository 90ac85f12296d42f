/*
 * Writes and reads whole object graphs, choosing the code for each type at compile time by the
 * Shape in its Traits. Serialize gives Writer the root's address and a Body function; members that
 * are classes, maps or lists are passed on as references with a Body of their own, the rest are
 * written where they stand. Deserialize parses the bytes into a Document and walks it with a
 * Decoder, which carries the byte budget, nesting depth, error path and remembered type checks.
 * One Members function per record drives layout, writing and reading, so its order binds all
 * three.
 */
#pragma once
// Typed binding: maps C++ records onto class records with named members in declaration
// order, for both the writer and the reader. A record type opts in with a specialization
//
//   template <> struct engine::nrbf::Traits<MyRecord> {
//       static constexpr Shape shape = Shape::Class;   // or Struct (a value type), Enum
//       static const TypeName& Type();                 // its platform name and library
//       template <class V, class R> static void Members(V& v, R& r) { v("a", r.a); v("b", r.b); }
//   };
//
// Maps (any insertion-ordered map with begin/end/size/try_emplace) take the platform's hash
// map form through MapTraits, std::vector takes the platform's list form.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/nrbf/Document.h"
#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/TypeName.h"
#include "engine/nrbf/Writer.h"

namespace engine::nrbf {

// Class, Map and List values become records of their own, reached by reference. Struct and Enum
// are written inline in their owner. Optional and smart pointers have no shape themselves; they
// take that of the type they wrap.
enum class Shape { Primitive, String, Class, Struct, Enum, Map, List };

// Declared but not defined, so using a type without a specialization fails to compile.
template <class T, class = void>
struct Traits;

// Ties one C++ type to its primitive code and platform name. A member of another arithmetic type,
// such as char, has no Traits and does not compile.
#define ENGINE_NRBF_PRIMITIVE(CppType, Code, PlatformName)              \
    template <>                                                         \
    struct Traits<CppType> {                                            \
        static constexpr Shape shape = Shape::Primitive;                \
        static constexpr PrimitiveType primitive = PrimitiveType::Code; \
        static const TypeName& Type() {                                 \
            static const TypeName t{PlatformName, ""};                  \
            return t;                                                   \
        }                                                               \
    };
ENGINE_NRBF_PRIMITIVE(bool, Boolean, "System.Boolean")
ENGINE_NRBF_PRIMITIVE(int8_t, SByte, "System.SByte")
ENGINE_NRBF_PRIMITIVE(uint8_t, Byte, "System.Byte")
ENGINE_NRBF_PRIMITIVE(int16_t, Int16, "System.Int16")
ENGINE_NRBF_PRIMITIVE(uint16_t, UInt16, "System.UInt16")
ENGINE_NRBF_PRIMITIVE(int32_t, Int32, "System.Int32")
ENGINE_NRBF_PRIMITIVE(uint32_t, UInt32, "System.UInt32")
ENGINE_NRBF_PRIMITIVE(int64_t, Int64, "System.Int64")
ENGINE_NRBF_PRIMITIVE(uint64_t, UInt64, "System.UInt64")
ENGINE_NRBF_PRIMITIVE(float, Single, "System.Single")
ENGINE_NRBF_PRIMITIVE(double, Double, "System.Double")
#undef ENGINE_NRBF_PRIMITIVE

// An empty std::string is written as null and null is read as empty; std::optional<std::string>
// keeps the two apart.
template <>
struct Traits<std::string> {
    static constexpr Shape shape = Shape::String;
    static const TypeName& Type() {
        static const TypeName t{"System.String", ""};
        return t;
    }
};

// A string read as a view of the decoded bytes, for text that is looked up rather than kept:
// valid while the bytes are.
template <>
struct Traits<std::string_view> : Traits<std::string> {};

// Maps in the platform's generic hash map form. Specialize Traits<YourMap> deriving from
// this and give it Type(); Key and Mapped must have Traits of their own.
template <class M>
struct MapTraits {
    static constexpr Shape shape = Shape::Map;
    using Key = typename M::key_type;
    using Mapped = typename M::mapped_type;
};

template <class E>
struct Traits<std::vector<E>> {
    static constexpr Shape shape = Shape::List;
    // Defined near the end of the header, because the name is built from the item type through
    // detail::TypeOf.
    static const TypeName& Type();
};

namespace detail {

// True for wrappers that can be empty. The writer turns an empty one into null, and the reader
// turns null back into an empty one.
template <class T>
struct Nullable : std::false_type {};
template <class T>
struct Nullable<std::optional<T>> : std::true_type {
    using Inner = T;
};
template <class T>
struct Nullable<std::unique_ptr<T>> : std::true_type {
    using Inner = T;
};
template <class T>
struct Nullable<std::shared_ptr<T>> : std::true_type {
    using Inner = T;
};

// Removes one wrapper, so std::optional<int32_t> is described in a layout exactly like int32_t.
// Whether a value is there shows only in the data.
template <class T>
struct Bare {
    using type = T;
};
template <class T>
struct Bare<std::optional<T>> {
    using type = T;
};
template <class T>
struct Bare<std::unique_ptr<T>> {
    using type = T;
};
template <class T>
struct Bare<std::shared_ptr<T>> {
    using type = T;
};
template <class T>
using BareT = typename Bare<T>::type;

// Puts a fresh default-built value into an optional or pointer before it is read. A shared_ptr
// gets a new object, so whatever it pointed to before is left unchanged for its other owners.
template <class T>
void MakeValue(T& slot) {
    if constexpr (std::is_same_v<T, std::unique_ptr<BareT<T>>>)
        slot = std::make_unique<BareT<T>>();
    else if constexpr (std::is_same_v<T, std::shared_ptr<BareT<T>>>)
        slot = std::make_shared<BareT<T>>();
    else
        slot.emplace();
}

template <class T>
const TypeName& TypeOf() {
    return Traits<BareT<T>>::Type();
}

template <class T>
constexpr Shape ShapeOf() {
    return Traits<BareT<T>>::shape;
}

inline BinaryType ClassKind(const TypeName& t) {
    return t.IsSystem() ? BinaryType::SystemClass : BinaryType::Class;
}

// Describes one member for a class layout. Primitives and strings need no type name, while all
// other shapes carry the name and library of their type.
template <class T>
MemberSpec SpecOf(std::string name) {
    using B = BareT<T>;
    constexpr Shape s = ShapeOf<T>();
    if constexpr (s == Shape::Primitive)
        return MemberSpec{std::move(name), BinaryType::Primitive, Traits<B>::primitive, {}};
    else if constexpr (s == Shape::String)
        return MemberSpec{std::move(name), BinaryType::String, PrimitiveType::None, {}};
    else
        return MemberSpec{std::move(name), ClassKind(TypeOf<B>()), PrimitiveType::None, TypeOf<B>()};
}

// Visitor for Members that builds the layout. It uses only the name and static type of each field
// and ignores the sample's values.
struct SpecCollector {
    ClassSpec& layout;
    template <class M>
    void operator()(const char* name, const M&) {
        layout.members.push_back(SpecOf<M>(name));
    }
};

// Built once per type and kept for good; SameLayout recognises a layout by this address, so it
// must not be copied for that use. Members contribute only their type names, not their layouts, so
// a record that holds a list of itself does not recurse.
template <class T>
const ClassSpec& ClassSpecOf() {
    static const ClassSpec layout = [] {
        ClassSpec s;
        s.type = Traits<T>::Type();
        // Members needs an object to visit, so T must be default constructible and its Members
        // must accept a const record.
        static const T sample{};
        SpecCollector c{s};
        Traits<T>::Members(c, sample);
        return s;
    }();
    return layout;
}

// An enum is laid out as a class with the single Int32 member value__, so its values pass through
// int32_t in both directions.
template <class T>
const ClassSpec& EnumSpecOf() {
    static const ClassSpec layout{Traits<T>::Type(),
                                  {MemberSpec{"value__", BinaryType::Primitive, PrimitiveType::Int32, {}}}};
    return layout;
}

// The comparer has a type name but no members. Enum keys and other keys name different comparer
// classes.
template <class K>
const ClassSpec& ComparerSpecOf() {
    static const ClassSpec layout{
        TypeName{
            GenericName(ShapeOf<K>() == Shape::Enum ? "System.Collections.Generic.EnumEqualityComparer"
                                                    : "System.Collections.Generic.GenericEqualityComparer",
                        {&TypeOf<K>()}),
            ""},
        {}};
    return layout;
}

template <class M>
const ClassSpec& PairSpecOf() {
    using K = typename Traits<M>::Key;
    using V = typename Traits<M>::Mapped;
    static const ClassSpec layout{
        TypeName{GenericName("System.Collections.Generic.KeyValuePair", {&TypeOf<K>(), &TypeOf<V>()}), ""},
        {SpecOf<K>("key"), SpecOf<V>("value")}};
    return layout;
}

// The map form has no KeyValuePairs member while the map is empty.
template <class M>
const ClassSpec& MapSpecOf(bool empty) {
    using K = typename Traits<M>::Key;
    // Body writes the map's values in exactly this member order, so the two must be changed
    // together.
    static const ClassSpec full{
        Traits<M>::Type(),
        {MemberSpec{"Version", BinaryType::Primitive, PrimitiveType::Int32, {}},
         MemberSpec{"Comparer", BinaryType::SystemClass, PrimitiveType::None, ComparerSpecOf<K>().type},
         MemberSpec{"HashSize", BinaryType::Primitive, PrimitiveType::Int32, {}},
         MemberSpec{"KeyValuePairs", BinaryType::SystemClass, PrimitiveType::None,
                    TypeName{PairSpecOf<M>().type.name + "[]", ""}}}};
    static const ClassSpec none{full.type, {full.members[0], full.members[1], full.members[2]}};
    return empty ? none : full;
}

template <class E>
MemberSpec ItemsSpecOf() {
    constexpr Shape s = ShapeOf<E>();
    // Traits<E> is used here rather than the bare type, so a list of optional primitives does not
    // compile: a raw primitive array has no place for nulls.
    if constexpr (s == Shape::Primitive)
        return MemberSpec{"_items", BinaryType::PrimitiveArray, Traits<E>::primitive, {}};
    else if constexpr (s == Shape::String)
        return MemberSpec{"_items", BinaryType::StringArray, PrimitiveType::None, {}};
    else {
        TypeName t{TypeOf<E>().name + "[]", TypeOf<E>().library};
        return MemberSpec{"_items", ClassKind(t), PrimitiveType::None, t};
    }
}

template <class E>
const ClassSpec& ListSpecOf() {
    static const ClassSpec layout{
        Traits<std::vector<E>>::Type(),
        {ItemsSpecOf<E>(), MemberSpec{"_size", BinaryType::Primitive, PrimitiveType::Int32, {}},
         MemberSpec{"_version", BinaryType::Primitive, PrimitiveType::Int32, {}}}};
    return layout;
}

// Bucket count the platform's hash map has after `count` insertions into a new map.
int32_t HashSizeFor(int32_t count);
// Capacity the platform's list has after `count` appends to a new list.
inline int32_t ListCapacityFor(int32_t count) {
    // Capacity starts at 4 and doubles: 1 to 4 items give 4, 5 give 8, 9 give 16. An empty list
    // has 0.
    return count == 0
               ? 0
               : std::max<int32_t>(4, static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(count))));
}

// ---- writing -------------------------------------------------------------------------

template <class T>
void WriteMember(Writer& w, const T& v);
template <class T>
void Body(Writer& w, const void* p, int32_t id);

struct FieldWriter {
    Writer& w;
    template <class M>
    void operator()(const char*, const M& m) {
        WriteMember(w, m);
    }
};

template <class T>
void WriteFields(Writer& w, const T& v) {
    FieldWriter fw{w};
    // The layout was taken from a default-built sample, and names are not written with the values.
    // Members must therefore visit the same fields in the same order whatever they contain, or
    // later values would land under the wrong names.
    Traits<T>::Members(fw, v);
}

// Writes one field. Wrappers are opened first, then the shape decides between writing in place and
// handing over a reference.
template <class T>
void WriteMember(Writer& w, const T& v) {
    if constexpr (Nullable<T>::value) {
        if (!v)
            w.Null();
        else
            WriteMember(w, *v);
    } else {
        constexpr Shape s = Traits<T>::shape;
        if constexpr (s == Shape::Primitive)
            w.Primitive(v);
        else if constexpr (s == Shape::String) {
            if (v.empty())
                w.Null();
            else
                w.String(v);
        } else if constexpr (s == Shape::Struct) {
            w.BeginInlineClass(ClassSpecOf<T>());
            WriteFields(w, v);
        } else if constexpr (s == Shape::Enum) {
            w.BeginInlineClass(EnumSpecOf<T>());
            w.Int32(static_cast<int32_t>(v));
        } else {
            // Passes the address of the value with the function that writes its record, so the
            // value must stay where it is until the graph is written. Two shared_ptr to one object
            // pass the same address.
            w.Reference(&v, &Body<T>);
        }
    }
}

// Without this specialization an optional holding "" would be opened by the general template,
// whose string branch writes empty text as null.
template <>
inline void WriteMember<std::optional<std::string>>(Writer& w, const std::optional<std::string>& v) {
    if (!v)
        w.Null();
    else
        w.String(*v);
}

template <class K>
void ComparerBody(Writer& w, const void*, int32_t id) {
    w.BeginClass(id, ComparerSpecOf<K>());
}

template <class M>
void PairsBody(Writer& w, const void* p, int32_t id) {
    const M& m = *static_cast<const M*>(p);
    const ClassSpec& pair = PairSpecOf<M>();
    // The array is exactly as long as the map, unlike a list's item array, which is padded to its
    // capacity. Pairs follow in the map's iteration order.
    w.BeginBinaryArray(id, static_cast<int32_t>(m.size()), BinaryType::SystemClass, pair.type);
    for (const auto& [k, v] : m) {
        w.BeginInlineClass(pair);
        WriteMember(w, k);
        WriteMember(w, v);
    }
}

template <class E>
void ListItemsBody(Writer& w, const void* p, int32_t id) {
    const auto& v = *static_cast<const std::vector<E>*>(p);
    int32_t n = static_cast<int32_t>(v.size());
    int32_t cap = ListCapacityFor(n);
    constexpr Shape s = ShapeOf<E>();
    if constexpr (s == Shape::Primitive) {
        if constexpr (std::is_same_v<E, bool>) {
            // std::vector<bool> packs its bits and has no data(), so the values are first spread
            // to one byte each.
            std::vector<uint8_t> bytes(v.begin(), v.end());
            w.ArraySinglePrimitive(id, PrimitiveType::Boolean, bytes.data(), n, cap);
        } else {
            w.ArraySinglePrimitive(id, Traits<E>::primitive, v.data(), n, cap);
        }
    } else {
        bool valueType = s == Shape::Struct || s == Shape::Enum;
        if constexpr (s == Shape::String)
            w.BeginArraySingleString(id, cap);
        else
            w.BeginBinaryArray(id, cap, ClassKind(TypeOf<E>()), TypeOf<E>());
        // Counts nulls not yet written, so neighbours merge into one run. For "a", "", "", "b", ""
        // the capacity is 8: a run of 2 is written before "b", and the closing run is 1 + 8 - 5 =
        // 4, which makes 8 slots in all.
        int32_t nulls = 0;
        for (const E& e : v) {
            bool isNull;
            if constexpr (Nullable<E>::value)
                isNull = !e;
            else if constexpr (s == Shape::String)
                isNull = e.empty();
            else
                isNull = false;
            if (isNull) {
                ++nulls;
                continue;
            }
            w.Nulls(nulls);
            nulls = 0;
            WriteMember(w, e);
        }
        if (valueType) {
            // Value types cannot be null, so their spare slots hold default-built items: three
            // structs in a capacity of four are followed by one blank.
            static const E blank{};
            for (int32_t i = n; i < cap; ++i) WriteMember(w, blank);
        } else {
            w.Nulls(nulls + cap - n);
        }
    }
}

// Ignores the pointer it is given and writes an item array of length 0, since the capacity for no
// items is 0.
template <class E>
void EmptyItemsBody(Writer& w, const void*, int32_t id) {
    static const std::vector<E> none;
    ListItemsBody<E>(w, &none, id);
}

// Only the address of `tag` matters: there is one per item type in the whole program, so all empty
// lists of that type pass the same one.
template <class E>
struct EmptyArrayTag {
    static constexpr char tag = 0;
};

// Writes the separate record of a class, map or list. The type-erased pointer must really point to
// a T, so it is to be passed together with Body of that same T.
template <class T>
void Body(Writer& w, const void* p, int32_t id) {
    const T& v = *static_cast<const T*>(p);
    constexpr Shape s = Traits<T>::shape;
    if constexpr (s == Shape::Class) {
        w.BeginClass(id, ClassSpecOf<T>());
        WriteFields(w, v);
    } else if constexpr (s == Shape::Map) {
        using K = typename Traits<T>::Key;
        int32_t n = static_cast<int32_t>(v.size());
        w.BeginClass(id, MapSpecOf<T>(n == 0));
        // The values follow MapSpecOf: the count stands as Version, then come the comparer, the
        // bucket count and, unless the map is empty, the pairs. The comparer is named by the
        // address of its static layout, so maps with the same key type pass the same one.
        w.Int32(n);
        w.Reference(&ComparerSpecOf<K>(), &ComparerBody<K>);
        w.Int32(HashSizeFor(n));
        if (n) w.Reference(&v, &PairsBody<T>);
    } else if constexpr (s == Shape::List) {
        using E = typename T::value_type;
        int32_t n = static_cast<int32_t>(v.size());
        w.BeginClass(id, ListSpecOf<E>());
        // New lists share one empty array per item type.
        if (n == 0)
            w.Reference(&EmptyArrayTag<E>::tag, &EmptyItemsBody<E>);
        else
            w.Reference(&v, &ListItemsBody<E>);
        // First _size, then _version. Both hold the item count.
        w.Int32(n);
        w.Int32(n);
    } else {
        static_assert(s == Shape::Class, "only classes, maps and lists are written as separate records");
    }
}

// ---- reading -------------------------------------------------------------------------

class Decoder {
public:
    // Keeps a reference to the document, which must outlive the decoder. The two check tables have
    // one slot per class metadata, and limit_ keeps the starting budget for the error message.
    Decoder(const Document& doc, size_t budget)
        : doc_(doc),
          verified_(doc.metas.size(), nullptr),
          sameLayout_(doc.metas.size(), nullptr),
          budget_(budget),
          limit_(budget) {}
    const Document& doc() const { return doc_; }

    // Counts the bytes the decoded graph takes: shared objects count once per use, so a
    // small stream that names one big string many times is refused before it is copied.
    void Charge(size_t bytes) {
        // The test comes before the subtraction, so the unsigned budget cannot wrap round to a
        // huge value.
        if (bytes > budget_)
            Fail("the graph expands to more than " + std::to_string(limit_) +
                 " bytes (shared or repeated objects)");
        budget_ -= bytes;
    }
    // Counts the objects being read at the moment. This also ends the decoding of records that
    // refer back to themselves, which would otherwise recurse without end.
    void Enter() {
        if (++depth_ > 64) Fail("records nest deeper than 64");
    }
    void Leave() { --depth_; }
    // The path is only read for a message: steps beyond the first kPathSteps are counted,
    // not kept.
    void PushName(const char* name) { Push({name, -1}); }
    void PushIndex(int64_t i) { Push({nullptr, i}); }
    void Pop() { --pathDepth_; }

    // Puts the current path in front of the message. The offset is -1 when no object is given.
    [[noreturn]] void Fail(const std::string& what, const Object* at = nullptr) const {
        std::string msg = Path();
        msg += ": ";
        msg += what;
        throw NrbfError(msg, at ? at->offset : -1);
    }
    std::string Path() const;

    const Object& Resolve(int32_t id) const {
        const Object* o = doc_.Find(id);
        if (!o) Fail("refers to object " + std::to_string(id) + ", which the stream never defines");
        return *o;
    }
    // The class object a reference names, checked against the expected type (once per
    // class metadata).
    const Object& ClassObject(const Value& v, const TypeName& expected,
                              const std::string& expectedNormalized) {
        // Quick path for metadata that has already matched this very string object. Everything
        // else, errors included, goes through CheckedClassObject.
        if (v.kind == Value::Kind::Reference)
            if (const Object* o = doc_.Find(v.id);
                o && o->kind == Object::Kind::Class && verified_[o->meta] == &expectedNormalized)
                return *o;
        return CheckedClassObject(v, expected, expectedNormalized);
    }
    const Object& ArrayObject(const Value& v);
    // Whether the record's members are `layout`'s, in its order, so fields need no lookup.
    bool SameLayout(const Object& o, const ClassSpec& layout) {
        return sameLayout_[o.meta] == &layout || CheckLayout(o, layout);
    }

private:
    const Object& CheckedClassObject(const Value& v, const TypeName& expected,
                                     const std::string& expectedNormalized);
    bool CheckLayout(const Object& o, const ClassSpec& layout);
    // A null name marks an array index. The name is kept as a pointer, so it must stay valid until
    // the step is popped.
    struct Step {
        const char* name;
        int64_t index;
    };
    void Push(Step s) {
        if (pathDepth_ < kPathSteps) path_[pathDepth_] = s;
        ++pathDepth_;
    }
    static constexpr int kPathSteps = 128;
    const Document& doc_;
    std::vector<const std::string*> verified_;  // per metadata: the expected name it matched
    std::vector<const ClassSpec*> sameLayout_;  // per metadata: the layout it was found to be
    size_t budget_;
    size_t limit_;
    int depth_ = 0;
    int pathDepth_ = 0;
    Step path_[kPathSteps];
};

// What one decoded member is counted as, whatever its type.
inline constexpr size_t kSlotBytes = 8;

// Decoder stores the address of this string as proof that a class matched. Callers must pass this
// object itself: an equal copy would miss the remembered check.
template <class T>
const std::string& NormalizedNameOf() {
    static const std::string n = NormalizeTypeName(Traits<T>::Type().name);
    return n;
}

template <class T>
void ReadMember(Decoder& d, const Value& v, T& out);
template <class T>
void ReadObject(Decoder& d, const Object& o, T& out);

// Finds each field by name, so the stream may order its members differently or have extra ones,
// but a missing one is an error.
template <class T>
struct FieldReader {
    Decoder& d;
    const Object& o;
    const ClassMeta& meta;
    int hint = 0;
    template <class M>
    void operator()(const char* name, M& field) {
        // The hint is the field's position in Members, where it stands if the stream uses the same
        // order.
        int i = meta.Find(name, hint++);
        if (i < 0) d.Fail(std::string("class ") + Excerpt(meta.name) + " has no member " + name, &o);
        d.PushName(name);
        ReadMember(d, o.values[static_cast<size_t>(i)], field);
        d.Pop();
    }
};

// Fields of a record whose members are known to be the layout's, in order.
template <class T>
struct LayoutFieldReader {
    Decoder& d;
    const Object& o;
    size_t next = 0;
    template <class M>
    void operator()(const char* name, M& field) {
        d.PushName(name);
        // Takes values by position without a lookup, which is valid only after SameLayout has
        // confirmed the number, names and order of the members.
        ReadMember(d, o.values[next++], field);
        d.Pop();
    }
};

// Calls fn(index, value) for the first `limit` items of an array of values.
template <class Fn>
void ForEachItem(const Object& a, int32_t limit, Fn&& fn) {
    int32_t index = 0;
    for (const Value& v : a.values) {
        if (index >= limit) return;
        // A run is stored as one value with its length in `id`, and is spread into single null
        // items here. With x, a run of 3 and y, and a limit of 4, x is item 0, the nulls are items
        // 1 to 3, and y is not reached.
        if (v.kind == Value::Kind::NullRun) {
            for (int32_t k = 0; k < v.id && index < limit; ++k) fn(index++, Value{});
        } else {
            fn(index++, v);
        }
    }
}

template <class T>
T PrimitiveFrom(Decoder& d, const Value& v) {
    constexpr PrimitiveType want = Traits<T>::primitive;
    // The stored type must match exactly; nothing is widened, so an Int32 in the stream is refused
    // for an int64_t field.
    if (v.kind != Value::Kind::Primitive || v.primitive != want)
        d.Fail(std::string("expected ") + PrimitiveName(want) + ", found " +
               (v.kind == Value::Kind::Primitive ? PrimitiveName(v.primitive)
                : v.IsNull()                     ? "null"
                                                 : "an object"));
    if constexpr (std::is_same_v<T, double>)
        return v.AsDouble();
    else if constexpr (std::is_same_v<T, float>)
        return v.AsSingle();
    else if constexpr (std::is_same_v<T, bool>)
        return v.bits != 0;
    else
        return static_cast<T>(v.bits);
}

template <class T>
void ReadMember(Decoder& d, const Value& v, T& out) {
    // Charged on each call, so a filled optional costs two slots, 16 bytes: one for the wrapper
    // and one for its content.
    d.Charge(kSlotBytes);
    if constexpr (Nullable<T>::value) {
        if (v.IsNull()) {
            out = T{};
            return;
        }
        // Each use of a reference is decoded into a new object. Two pointers to one object in the
        // stream therefore become two separate copies.
        MakeValue(out);
        ReadMember(d, v, *out);
    } else {
        constexpr Shape s = Traits<T>::shape;
        if constexpr (s == Shape::Primitive) {
            out = PrimitiveFrom<T>(d, v);
        } else if constexpr (s == Shape::String) {
            if (v.IsNull()) {
                out = T();
                return;
            }
            if (v.kind != Value::Kind::Reference) d.Fail("expected a string, found a primitive");
            const Object& o = d.Resolve(v.id);
            if (o.kind != Object::Kind::String) d.Fail("expected a string, found another record", &o);
            // The length is charged before the copy is made, so an oversized expansion stops
            // before memory is taken. Views are charged too, though they copy nothing.
            d.Charge(static_cast<size_t>(o.length));
            if constexpr (std::is_same_v<T, std::string_view>)
                out = d.doc().StringOf(o);
            else
                out.assign(d.doc().StringOf(o));
        } else if constexpr (s == Shape::Enum) {
            // An enum may arrive as a bare Int32 or as a record holding value__; both end in the
            // same conversion.
            if (v.kind == Value::Kind::Primitive) {
                out = static_cast<T>(PrimitiveFrom<int32_t>(d, v));
                return;
            }
            const Object& o = d.ClassObject(v, Traits<T>::Type(), NormalizedNameOf<T>());
            const ClassMeta& m = d.doc().MetaOf(o);
            int i = m.Find("value__", 0);
            if (i < 0) d.Fail("enum record " + Excerpt(m.name) + " has no value__", &o);
            out = static_cast<T>(PrimitiveFrom<int32_t>(d, o.values[static_cast<size_t>(i)]));
        } else {
            // Null resets a class, map or list to its default state, dropping what the field held
            // before. A struct has no null form and fails.
            if (v.IsNull()) {
                if constexpr (s == Shape::Struct) d.Fail("a value type is null");
                out = T{};
                return;
            }
            const Object& o = d.ClassObject(v, Traits<T>::Type(), NormalizedNameOf<T>());
            ReadObject(d, o, out);
        }
    }
}

template <>
inline void ReadMember<std::optional<std::string>>(Decoder& d, const Value& v,
                                                   std::optional<std::string>& out) {
    if (v.IsNull()) {
        out.reset();
        return;
    }
    // Reading through a plain string keeps an empty string in the stream as an engaged optional.
    // Only null resets it.
    std::string s;
    ReadMember(d, v, s);
    out = std::move(s);
}

// Expects `out` to be empty and `size` to lie between 0 and the array's length; ReadObject ensures
// both before the call.
template <class E>
void ReadListItems(Decoder& d, const Object& items, int32_t size, std::vector<E>& out) {
    constexpr Shape s = ShapeOf<E>();
    if constexpr (s == Shape::Primitive) {
        if (items.kind != Object::Kind::PrimitiveArray || items.primitive != Traits<E>::primitive)
            d.Fail(std::string("expected an array of ") + PrimitiveName(Traits<E>::primitive), &items);
        // Charged before the resize, so the budget bounds the allocation.
        d.Charge(static_cast<size_t>(size) * sizeof(E));
        out.resize(static_cast<size_t>(size));
        for (int32_t i = 0; i < size; ++i) {
            E e;
            // The raw bytes need not be aligned for E, hence memcpy instead of a cast. Assigning
            // item by item also works for std::vector<bool>.
            std::memcpy(&e, items.raw + static_cast<size_t>(i) * sizeof(E), sizeof(E));
            out[static_cast<size_t>(i)] = e;
        }
    } else {
        if (items.kind != Object::Kind::ValueArray || items.rank != 1)
            d.Fail("expected a one-dimensional array of records", &items);
        // `size` may cover a long null run that is a single value: 1000 nulls in one run reserve
        // room for 1. The vector then grows as items are added, each charged to the budget.
        out.reserve(static_cast<size_t>(std::min<int32_t>(size, static_cast<int32_t>(items.values.size()))));
        // Stops at `size`, so the spare slots that pad the array to its capacity are not turned
        // into items.
        ForEachItem(items, size, [&](int32_t i, const Value& v) {
            d.PushIndex(i);
            out.emplace_back();
            ReadMember(d, v, out.back());
            d.Pop();
        });
    }
}

// Fills `out` from one object, with Enter and Leave around the work. An exception skips Leave and
// the open Pop calls, which does no harm because Deserialize's decoder ends with it.
template <class T>
void ReadObject(Decoder& d, const Object& o, T& out) {
    d.Enter();
    const ClassMeta& meta = d.doc().MetaOf(o);
    constexpr Shape s = Traits<T>::shape;
    if constexpr (s == Shape::Class || s == Shape::Struct) {
        // Records with the expected members in the expected order are read by position, all others
        // by name.
        if (d.SameLayout(o, ClassSpecOf<T>())) {
            LayoutFieldReader<T> r{d, o};
            Traits<T>::Members(r, out);
        } else {
            FieldReader<T> r{d, o, meta};
            Traits<T>::Members(r, out);
        }
    } else if constexpr (s == Shape::Map) {
        using K = typename Traits<T>::Key;
        using V = typename Traits<T>::Mapped;
        out.clear();
        // An absent or null KeyValuePairs leaves the map empty. Version, Comparer and HashSize are
        // not read; 3 is the place of the pairs in the full layout.
        int i = meta.Find("KeyValuePairs", 3);
        if (i >= 0 && !o.values[static_cast<size_t>(i)].IsNull()) {
            d.PushName("KeyValuePairs");
            const Object& pairs = d.ArrayObject(o.values[static_cast<size_t>(i)]);
            const ClassSpec& pairSpec = PairSpecOf<T>();
            static const std::string pairName = NormalizeTypeName(pairSpec.type.name);
            // The items are there (a null run is one value), so this reserves no more than the input can
            // fill.
            const size_t items = std::min(static_cast<size_t>(pairs.length), pairs.values.size());
            if constexpr (requires { out.Reserve(items); })
                out.Reserve(items);
            else if constexpr (requires { out.reserve(items); })
                out.reserve(items);
            ForEachItem(pairs, pairs.length, [&](int32_t index, const Value& pv) {
                d.PushIndex(index);
                if (pv.IsNull()) d.Fail("key/value pair is null", &pairs);
                const Object& po = d.ClassObject(pv, pairSpec.type, pairName);
                // These are the positions in PairSpecOf. They are looked up by name only when the
                // pair's layout differs.
                int ki = 0, vi = 1;
                if (!d.SameLayout(po, pairSpec)) {
                    const ClassMeta& pm = d.doc().MetaOf(po);
                    ki = pm.Find("key", 0);
                    vi = pm.Find("value", 1);
                }
                if (ki < 0 || vi < 0) d.Fail("key/value pair lacks key or value", &po);
                K key{};
                V value{};
                d.PushName("key");
                ReadMember(d, po.values[static_cast<size_t>(ki)], key);
                d.Pop();
                d.PushName("value");
                ReadMember(d, po.values[static_cast<size_t>(vi)], value);
                d.Pop();
                // try_emplace keeps the first entry and reports the clash, so a repeated key is an
                // error instead of a silently lost value.
                if (!out.try_emplace(std::move(key), std::move(value)).second)
                    d.Fail("the same key appears twice", &po);
                d.Pop();
            });
            d.Pop();
        }
    } else if constexpr (s == Shape::List) {
        int ii = meta.Find("_items", 0), si = meta.Find("_size", 1);
        if (ii < 0 || si < 0) d.Fail("list record lacks _items or _size", &o);
        d.PushName("_size");
        // The size is read first because it decides how much of the item array is used. _version
        // is ignored.
        int32_t size = PrimitiveFrom<int32_t>(d, o.values[static_cast<size_t>(si)]);
        d.Pop();
        out.clear();
        const Value& iv = o.values[static_cast<size_t>(ii)];
        if (iv.IsNull()) {
            // A missing item array is accepted only for a list of size 0.
            if (size != 0) d.Fail("list of " + std::to_string(size) + " items has no item array", &o);
        } else {
            d.PushName("_items");
            const Object& items = d.ArrayObject(iv);
            // The array may be longer than the list: size 5 with length 8 is normal, and the last
            // three slots are not read.
            if (size < 0 || size > items.length)
                d.Fail("list size " + std::to_string(size) + " does not fit its array of " +
                           std::to_string(items.length),
                       &o);
            ReadListItems(d, items, size, out);
            d.Pop();
        }
    }
    d.Leave();
}

}  // namespace detail

template <class E>
const TypeName& Traits<std::vector<E>, void>::Type() {
    // Names nest through TypeOf, so a list of lists builds the inner name first.
    static const TypeName t{GenericName("System.Collections.Generic.List", {&detail::TypeOf<E>()}), ""};
    return t;
}

// The stream of a whole graph with `root` at its top.
template <class T>
std::vector<uint8_t> Serialize(const T& root) {
    Writer w;
    // Only classes, maps and lists can be the root; Body rejects other shapes at compile time.
    return w.WriteGraph(&root, &detail::Body<T>);
}

// Decodes a stream whose root must be a record of type T. Throws NrbfError.
template <class T>
void Deserialize(std::span<const uint8_t> bytes, T& out, const ReaderLimits& limits = {}) {
    Document doc = Reader(limits).Read(bytes);
    // The allowance grows with the input plus a fixed 65536 bytes, which gives small streams some
    // room. With 1000 bytes and a maxExpansion of 10 it is 75536.
    detail::Decoder d(doc, bytes.size() * limits.maxExpansion + 65536);
    static const std::string expected = NormalizeTypeName(Traits<T>::Type().name);
    const Object& root = doc.Root();
    if (root.kind != Object::Kind::Class || doc.MetaOf(root).normalizedName != expected)
        throw NrbfError("root is not a " + Traits<T>::Type().name, root.offset);
    // `out` is filled in place, so an exception on the way can leave it partly changed.
    detail::ReadObject(d, root, out);
}

}  // namespace engine::nrbf
