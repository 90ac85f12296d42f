#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

class SavableScriptableObject;

namespace scriptable_save_detail {
// The registry's asset for a guid, or null (logged once per guid) when it holds none.
SavableScriptableObject* Resolve(const std::string& guid);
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
    explicit SaveScriptable(std::string guid) : g(std::move(guid)) {}

    const std::string& Guid() const { return g; }
    bool IsNull() const { return g.empty(); }

    // The named asset, or null when the registry holds no asset under the guid or the asset
    // is of another class (both logged once). An empty reference is simply none.
    T* Value() const {
        if (g.empty()) return nullptr;
        SavableScriptableObject* asset = scriptable_save_detail::Resolve(g);
        if (!asset) return nullptr;
        if (T* typed = dynamic_cast<T*>(asset)) return typed;
        scriptable_save_detail::ReportWrongKind(g, *asset, typeid(T));
        return nullptr;
    }

    friend bool operator==(const SaveScriptable& a, const SaveScriptable& b) { return a.g == b.g; }

private:
    std::string g;
};

template <class T>
struct std::hash<SaveScriptable<T>> {
    std::size_t operator()(const SaveScriptable<T>& s) const noexcept {
        return std::hash<std::string>()(s.Guid());
    }
};
