#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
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
    T* Value() const {
        if (!g) return nullptr;
        const scriptable_save_detail::Found found = scriptable_save_detail::Resolve(g);
        if (!found.asset) return nullptr;
        // The asset's own class needs no cast through the hierarchy.
        if (found.type == &typeid(T)) return static_cast<T*>(found.asset);
        if (T* typed = dynamic_cast<T*>(found.asset)) return typed;
        scriptable_save_detail::ReportWrongKind(*g, *found.asset, typeid(T));
        return nullptr;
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
