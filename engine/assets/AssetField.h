/*
 * Turns JSON values into typed fields through specialisations of AssetField, chosen at compile
 * time from the field's type. Each Read checks the kind of JSON value first, and on a mismatch
 * reports it through the AssetValue and returns false. Lists and nested objects recurse, a list
 * through one AssetValue per element and an object through a new AssetReader. References look up a
 * guid among the assets of the load, so those must have been created beforehand. A scalar that
 * fails leaves its output untouched, whereas a list is replaced even when some elements fail.
 */
#pragma once
// Built-in conversions of JSON values into asset fields; included by AssetReader.h.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/SpriteRef.h"
#include "engine/core/Math.h"

namespace engine {

namespace asset_field_detail {
std::string DescribeAsset(const Asset& asset);
// Reads "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with components in 0..1.
bool ReadColor(const AssetValue& v, float rgba[4]);
}  // namespace asset_field_detail

template <>
struct AssetField<bool> {
    static bool Read(const AssetValue& v, bool& out) {
        if (!v.json().is_boolean()) {
            v.TypeError("true or false");
            return false;
        }
        out = v.json().get<bool>();
        return true;
    }
};

template <class T>
struct AssetField<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const AssetValue& v, T& out) {
        const Json& j = v.json();
        // The JSON library stores an integer without a minus sign as unsigned, so positive values
        // are checked here: 200 for a std::int8_t exceeds 127 and is refused.
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return OutOfRange(v);
            out = static_cast<T>(u);
            return true;
        }
        // Integers written with a minus sign come here; for an unsigned T, -1 is refused instead
        // of wrapping to a huge value.
        if (j.is_number_integer()) {
            auto i = j.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (i < 0) return OutOfRange(v);
            } else if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                       i > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                return OutOfRange(v);
            }
            out = static_cast<T>(i);
            return true;
        }
        if (j.is_number_float()) {
            // 3.5 differs from its floor and ends in the type error below. So does 300.0 for a
            // std::uint8_t, which is whole but beyond 255.
            double d = j.get<double>();
            // 3.0 is an integer written by a tool that only knows doubles.
            if (std::isfinite(d) && d == std::floor(d) &&
                d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                d <= static_cast<double>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(d);
                return true;
            }
        }
        v.TypeError("an integer");
        return false;
    }
    static bool OutOfRange(const AssetValue& v) {
        v.Error("integer " + v.json().dump() + " is out of range");
        return false;
    }
};

template <class T>
struct AssetField<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const AssetValue& v, T& out) {
        // Integers pass as well, so 2 and 2.0 read alike.
        if (!v.json().is_number()) {
            v.TypeError("a number");
            return false;
        }
        out = static_cast<T>(v.json().get<double>());
        return true;
    }
};

template <>
struct AssetField<std::string> {
    static bool Read(const AssetValue& v, std::string& out) {
        if (!v.json().is_string()) {
            v.TypeError("a text");
            return false;
        }
        out = v.json().get<std::string>();
        return true;
    }
};

template <>
struct AssetField<SpriteRef> {
    static bool Read(const AssetValue& v, SpriteRef& out) {
        if (v.json().is_null()) {
            out = {};
            return true;
        }
        if (!v.json().is_string()) {
            v.TypeError("a sprite name");
            return false;
        }
        out.name = v.json().get<std::string>();
        // Noted for the checks against the art folder; an empty name means no picture and is left
        // out.
        if (!out.name.empty()) v.NoteSprite(out.name);
        return true;
    }
};

// Enums: a value name (when EnumNames lists them) or the underlying integer.
template <class E>
struct AssetField<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const AssetValue& v, E& out) {
        using U = std::underlying_type_t<E>;
        const Json& j = v.json();
        if constexpr (NamedEnum<E>) {
            // Only enums with a name table accept a text; for the others it falls through to the
            // type error.
            if (j.is_string()) {
                auto name = j.get<std::string>();
                if (auto e = EnumFromName<E>(name)) {
                    out = *e;
                    return true;
                }
                v.Error("unknown value \"" + name + "\"; expected one of " + Choices());
                return false;
            }
        }
        // Stricter than a plain integer field: a float such as 3.0 is not taken as an enum value.
        if (j.is_number_integer()) {
            U raw{};
            if (!AssetField<U>::Read(v, raw)) return false;
            if constexpr (NamedEnum<E>) {
                // A number can fit the underlying type and still match no listed value, so it must
                // also have a name.
                if (EnumName(static_cast<E>(raw)).empty()) {
                    v.Error("unknown value " + j.dump() + "; expected one of " + Choices());
                    return false;
                }
            }
            out = static_cast<E>(raw);
            return true;
        }
        v.TypeError(NamedEnum<E> ? "a value name or an integer" : "an integer");
        return false;
    }
    static std::string Choices() {
        std::string s;
        if constexpr (NamedEnum<E>) {
            for (const auto& [value, name] : EnumNames<E>::values) {
                if (!s.empty()) s += ", ";
                s += std::string(name);
            }
        }
        return s;
    }
};

// References: the guid of another asset of the load, or null / "" for none.
template <class T>
struct AssetField<T*> {
    static bool Read(const AssetValue& v, T*& out) {
        // The dynamic_cast below needs the complete class; a forward declaration is not enough.
        static_assert(
            requires { sizeof(T); },
            "a reference field needs the referenced kind's class: include its header");
        static_assert(std::is_base_of_v<Asset, T>, "only design assets can be referenced by guid");
        const Json& j = v.json();
        if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) {
            v.TypeError("a guid");
            return false;
        }
        const auto& guid = j.get_ref<const std::string&>();
        // The asset found may not have read its own fields yet, so only its type and identity can
        // be relied on here.
        Asset* asset = v.Resolve(guid);
        if (!asset) {
            v.Error("no asset has the guid \"" + guid + "\"");
            return false;
        }
        // Accepts the kind asked for and kinds derived from it; an existing asset of another kind
        // is an error, not a null reference.
        T* typed = dynamic_cast<T*>(asset);
        if (!typed) {
            std::string expected = AssetKinds::NameOf<T>();
            v.Error("\"" + guid + "\" is " + asset_field_detail::DescribeAsset(*asset) + ", expected " +
                    (expected.empty() ? std::string("another kind") : "a " + expected));
            return false;
        }
        out = typed;
        return true;
    }
};

// Arrays. An element that cannot be read is left out (its fault is recorded), so the list
// holds only sound entries.
template <class T>
struct AssetField<std::vector<T>> {
    static bool Read(const AssetValue& v, std::vector<T>& out) {
        if (!v.json().is_array()) {
            v.TypeError("a list");
            return false;
        }
        std::vector<T> items;
        items.reserve(v.json().size());
        bool ok = true;
        for (std::size_t i = 0; i < v.json().size(); ++i) {
            T item{};
            // For a list of integers, [1, "x", 3] stores {1, 3} and returns false. Later entries
            // move up, so an index in the result may differ from the one in the file.
            if (v.Element(i, v.json()[i]).Read(item)) {
                items.push_back(std::move(item));
            } else {
                ok = false;
            }
        }
        out = std::move(items);
        return ok;
    }
};

// Value types with their own `void Read(engine::AssetReader&)`, written as a JSON object.
template <class T>
    struct AssetField < T,
    std::enable_if_t < !std::is_base_of_v<Asset, T> && requires(T & t, AssetReader& r) {
    t.Read(r);
} >> {static bool Read(const AssetValue& v, T& out){if (!v.json().is_object()){v.TypeError("an object");
return false;
}  // namespace engine
// The type's own Read returns nothing, so failure is detected by the error list growing. Without
// an error list the object counts as read.
std::size_t before = v.context().errors ? v.context().errors->size() : 0;
AssetReader reader(v);
out.Read(reader);
// Runs before the count is compared, so a fault it records also makes this object fail.
reader.ReportUnread();
return !v.context().errors || v.context().errors->size() == before;
}
}
;

template <>
struct AssetField<Color> {
    static bool Read(const AssetValue& v, Color& out) {
        // Read into a local first, so a faulty colour leaves out unchanged.
        float c[4];
        if (!asset_field_detail::ReadColor(v, c)) return false;
        out.r = c[0];
        out.g = c[1];
        out.b = c[2];
        out.a = c[3];
        return true;
    }
};

}  // namespace engine
