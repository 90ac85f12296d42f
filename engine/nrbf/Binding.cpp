/*
 * Computes the bucket count for written maps and holds the slow paths of Decoder's checks. A check
 * resolves a reference, compares the object's metadata with the expected type or layout, and
 * remembers the match as a pointer in a slot for that metadata. The inline tests in the header
 * then accept further objects of the same metadata by one pointer comparison. Mismatches throw
 * through Fail, except that CheckLayout returns false so the caller can look fields up by name.
 */
#include "engine/nrbf/Binding.h"

namespace engine::nrbf::detail {

namespace {
bool IsPrime(int32_t n) {
    if (n < 2) return false;
    if (n % 2 == 0) return n == 2;
    // The square is computed in 64 bits because it can pass INT32_MAX when n is close to it.
    for (int32_t d = 3; static_cast<int64_t>(d) * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

int32_t PrimeAtLeast(int32_t min) {
    static constexpr int32_t kPrimes[] = {
        3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
        107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
        919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
        7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
        52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
        389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
        2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    for (int32_t p : kPrimes)
        if (p >= min) return p;
    // Past the end of the table only odd numbers are tried; `min | 1` turns an even start into the
    // next odd one.
    for (int32_t i = min | 1; i < INT32_MAX; i += 2)
        if (IsPrime(i) && (i - 1) % 101 != 0) return i;
    return min;
}
}  // namespace

int32_t HashSizeFor(int32_t count) {
    if (count <= 0) return 0;
    // For 10 entries the size goes 3, then 7 (first listed from 6), then 17 (first listed from
    // 14). The result is 17 although 11 is listed and would be enough, because growth never stops
    // at 11.
    int32_t size = PrimeAtLeast(0);
    // The table doubles (to the next listed prime) when an insertion finds it full.
    for (int32_t n = size; n < count; n = size) size = PrimeAtLeast(2 * n);
    return size;
}

std::string Decoder::Path() const {
    std::string p;
    // pathDepth_ may exceed the number of steps kept, hence the min. Steps a, b, index 3, c read
    // "a.b[3].c".
    for (int i = 0; i < std::min(pathDepth_, kPathSteps); ++i) {
        const Step& s = path_[i];
        if (s.name) {
            if (!p.empty()) p += '.';
            p += s.name;
        } else {
            p += '[';
            p += std::to_string(s.index);
            p += ']';
        }
    }
    return p.empty() ? "root" : p;
}

const Object& Decoder::CheckedClassObject(const Value& v, const TypeName& expected,
                                          const std::string& expectedNormalized) {
    if (v.kind != Value::Kind::Reference)
        Fail("expected a " + expected.name + " record, found " + (v.IsNull() ? "null" : "a primitive"));
    const Object& o = Resolve(v.id);
    if (o.kind != Object::Kind::Class)
        Fail("expected a " + expected.name + " record, found a string or array", &o);
    // This compares addresses, not text, so it relies on callers passing the same long-lived
    // string for a type each time.
    if (verified_[o.meta] == &expectedNormalized) return o;
    const ClassMeta& m = doc_.MetaOf(o);
    if (m.normalizedName != expectedNormalized)
        Fail("expected a " + expected.name + " record, found " + Excerpt(m.name), &o);
    if (!expected.IsSystem() && SimpleLibraryName(m.library) != SimpleLibraryName(expected.library))
        Fail("class " + Excerpt(m.name) + " comes from library " + Excerpt(m.library) + ", not " +
                 expected.library,
             &o);
    verified_[o.meta] = &expectedNormalized;
    return o;
}

bool Decoder::CheckLayout(const Object& o, const ClassSpec& layout) {
    const ClassMeta& m = doc_.MetaOf(o);
    if (m.memberNames.size() != layout.members.size()) return false;
    for (size_t i = 0; i < layout.members.size(); ++i)
        if (m.memberNames[i] != layout.members[i].name) return false;
    // Only names and their order were compared; the type of each value is still checked when it is
    // read. A failed comparison is not remembered and is repeated for the next object.
    sameLayout_[o.meta] = &layout;
    return true;
}

const Object& Decoder::ArrayObject(const Value& v) {
    if (v.kind != Value::Kind::Reference) Fail("expected an array");
    const Object& o = Resolve(v.id);
    if (o.kind != Object::Kind::ValueArray && o.kind != Object::Kind::PrimitiveArray)
        Fail("expected an array", &o);
    return o;
}

}  // namespace engine::nrbf::detail
