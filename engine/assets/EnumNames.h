#pragma once
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Specialize to let the design data name an enum's values:
//   template <> struct engine::EnumNames<UIType> {
//       static constexpr std::pair<UIType, std::string_view> values[] = {{UIType::tabBar, "tabBar"}, ...};
//   };
template <class E>
struct EnumNames {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

// The value's name, or empty when it has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return name;
    return {};
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::values)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace engine
