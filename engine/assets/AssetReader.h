#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetError.h"

namespace engine {

using Json = nlohmann::json;

// Conversion of one JSON value into a field of type T. Specialize it for your own value types:
//   template <> struct engine::AssetField<Money> {
//       static bool Read(const engine::AssetValue& v, Money& out);  // false after v.Error(...)
//   };
// Built-in: bool, integers (range-checked), floats, strings, enums (names via EnumNames, or
// integers), std::vector, pointers to assets (a guid, or null for none), SpriteRef, Color, and
// any struct with a `void Read(engine::AssetReader&)` member (a nested JSON object).
template <class T, class Enable = void>
struct AssetField;

// What the values of one file share while it is read.
struct AssetReadContext {
    std::string file;
    std::function<Asset*(std::string_view guid)> resolve;
    AssetErrors* errors = nullptr;
    std::vector<SpriteUse>* sprites = nullptr;
};

// One JSON value of a design file, with its field path for error messages.
class AssetValue {
public:
    AssetValue(const Json& json, std::string path, AssetReadContext& context)
        : json_(&json), path_(std::move(path)), context_(&context) {}

    const Json& json() const { return *json_; }
    const std::string& path() const { return path_; }
    const std::string& file() const { return context_->file; }
    AssetReadContext& context() const { return *context_; }

    // Records a fault at this value's path.
    void Error(std::string message) const { ErrorAt(path_, std::move(message)); }
    void ErrorAt(std::string path, std::string message) const {
        if (context_->errors)
            context_->errors->push_back({context_->file, std::move(path), std::move(message)});
    }
    void NoteSprite(const std::string& name) const {
        if (context_->sprites) context_->sprites->push_back({context_->file, path_, name});
    }
    // "expected <what>, found <a description of this value>"
    void TypeError(std::string_view expected) const;

    AssetValue Member(std::string_view name, const Json& json) const {
        return AssetValue(json, path_.empty() ? std::string(name) : path_ + "." + std::string(name),
                          *context_);
    }
    AssetValue Element(std::size_t index, const Json& json) const {
        return AssetValue(json, path_ + "[" + std::to_string(index) + "]", *context_);
    }
    Asset* Resolve(std::string_view guid) const {
        return context_->resolve ? context_->resolve(guid) : nullptr;
    }

    template <class T>
    bool Read(T& out) const {
        return AssetField<T>::Read(*this, out);
    }

private:
    const Json* json_;
    std::string path_;
    AssetReadContext* context_;
};

// Reads the members of one JSON object: an asset file, or a nested value type.
class AssetReader {
public:
    explicit AssetReader(const AssetValue& object) : object_(object) {}

    // A member that must be present. Returns false (after recording why) when it is missing
    // or cannot be read; `out` then keeps what it had.
    template <class T>
    bool Field(std::string_view name, T& out) {
        const Json* j = Find(name);
        if (!j) {
            object_.ErrorAt(PathOf(name), "missing");
            return false;
        }
        return object_.Member(name, *j).Read(out);
    }
    // A member that may be absent or null; then `out` keeps its default.
    template <class T>
    bool Optional(std::string_view name, T& out) {
        const Json* j = Find(name);
        if (!j || j->is_null()) return true;
        return object_.Member(name, *j).Read(out);
    }
    // A reference by guid; null or "" means none. Same as Field for a pointer.
    template <class T>
    bool Ref(std::string_view name, T*& out) {
        static_assert(
            requires { sizeof(T); }, "Ref needs the referenced kind's class: include its header");
        return Field(name, out);
    }

    bool Has(std::string_view name) const;
    // Marks a member as read without reading it (members handled by the loader itself).
    void Skip(std::string_view name) { read_.insert(std::string(name)); }
    // Records every member that no Field/Optional/Ref/Skip asked for: a misspelt name would
    // otherwise silently keep the default.
    void ReportUnread() const;

    void Error(std::string_view field, std::string message) const {
        object_.ErrorAt(PathOf(field), std::move(message));
    }
    const AssetValue& object() const { return object_; }
    const std::string& file() const { return object_.file(); }

private:
    const Json* Find(std::string_view name);
    std::string PathOf(std::string_view name) const {
        return object_.path().empty() ? std::string(name) : object_.path() + "." + std::string(name);
    }

    AssetValue object_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace engine

#include "engine/assets/AssetField.h"
