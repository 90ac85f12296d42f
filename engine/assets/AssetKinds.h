#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// Maps the "kind" written in a design file to the class that is created for it. Game code
// registers its kinds at start-up; registering a name again replaces the earlier entry.
// Abstract bases may be registered too: they get a name for error messages but no factory.
class AssetKinds {
public:
    using Factory = std::function<std::unique_ptr<Asset>()>;

    template <class T>
    static void Register(std::string kind) {
        static_assert(std::is_base_of_v<Asset, T>, "asset kinds derive from engine::Asset");
        Factory factory;
        if constexpr (!std::is_abstract_v<T>) factory = [] { return std::unique_ptr<Asset>(new T()); };
        Add(std::move(kind), std::type_index(typeid(T)), std::move(factory));
    }

    // A new asset of that kind, or null when the kind is unknown or abstract.
    static std::unique_ptr<Asset> Create(std::string_view kind);
    static bool Has(std::string_view kind);
    static bool IsAbstract(std::string_view kind);
    // The registered name of a class, or empty.
    static std::string NameOf(std::type_index type);
    template <class T>
    static std::string NameOf() {
        return NameOf(std::type_index(typeid(T)));
    }
    static std::vector<std::string> Names();
    static void Clear();

private:
    static void Add(std::string kind, std::type_index type, Factory factory);
};

}  // namespace engine
