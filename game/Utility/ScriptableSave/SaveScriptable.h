#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

class SavableScriptableObject;

namespace scriptable_save_detail {
// The one stored copy of a guid's text: equal guids share it, so a reference compares and
// hashes by address and a lookup never reads the text. Null for the empty guid. Thread-safe;
// copies are kept for the life of the program.
const std::string* Intern(std::string_view guid);

struct Found {
    SavableScriptableObject* asset = nullptr;
    const std::type_info* type = nullptr;  // the asset's own class
};
// The registry's asset for a guid, or none (logged once per guid) when it holds none.
Found Resolve(const std::string* guid);
// Logs, once per guid, that the asset under it is not of the expected class.
void ReportWrongKind(const std::string& guid, const SavableScriptableObject& found,
                     const std::type_info& expected);

// The asset as a U, or null when its own class is not one. Whether a class is a U does not
// change, so each thread remembers the answer for the last few classes it met instead of
// walking the hierarchy with dynamic_cast at every lookup.
template <class U>
U* As(SavableScriptableObject* asset, const std::type_info* type) {
    if (type == &typeid(U)) return static_cast<U*>(asset);
    struct Seen {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    constexpr unsigned kSeen = 4;
    thread_local Seen seen[kSeen];
    thread_local unsigned next = 0;
    if (type)
        for (const Seen& s : seen)
            if (s.type == type) return s.is ? static_cast<U*>(asset) : nullptr;
    U* typed = dynamic_cast<U*>(asset);
    if (type) seen[next++ % kSeen] = {type, typed != nullptr};
    return typed;
}
}  // namespace scriptable_save_detail

// A saved reference to a design asset: only the guid is stored; Value() finds the asset in
// the registry. Equal and hashed by guid, so it serves as a key of the save record's maps.
template <class T>
class SaveScriptable {
public:
    SaveScriptable() = default;
    explicit SaveScriptable(std::string_view guid) : g(scriptable_save_detail::Intern(guid)) {}

    const std::string& Guid() const {
        static const std::string none;
        return g ? *g : none;
    }
    bool IsNull() const { return !g; }

    // The named asset, or null when the registry holds no asset under the guid or the asset
    // is of another class (both logged once). An empty reference is simply none.
    T* Value() const { return ValueAs<T>(); }

    // Value() as a U, one of T's subclasses: null (and not logged) when the asset is another T.
    template <class U>
    U* ValueAs() const {
        static_assert(std::is_base_of_v<T, U>);
        if (!g) return nullptr;
        const scriptable_save_detail::Found found = scriptable_save_detail::Resolve(g);
        if (!found.asset) return nullptr;
        T* typed = scriptable_save_detail::As<T>(found.asset, found.type);
        if (!typed) {
            scriptable_save_detail::ReportWrongKind(*g, *found.asset, typeid(T));
            return nullptr;
        }
        if constexpr (std::is_same_v<T, U>)
            return typed;
        else
            return scriptable_save_detail::As<U>(found.asset, found.type);
    }

    friend bool operator==(const SaveScriptable& a, const SaveScriptable& b) { return a.g == b.g; }

private:
    friend class SavableScriptableObject;
    friend struct std::hash<SaveScriptable>;
    static SaveScriptable FromInterned(const std::string* interned) {
        SaveScriptable s;
        s.g = interned;
        return s;
    }

    const std::string* g = nullptr;
};

template <class T>
struct std::hash<SaveScriptable<T>> {
    std::size_t operator()(const SaveScriptable<T>& s) const noexcept {
        return std::hash<const void*>()(s.g);
    }
};
