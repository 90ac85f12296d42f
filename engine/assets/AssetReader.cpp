/*
 * Looks up members of a JSON object for AssetReader's templates and turns bad values into readable
 * errors. Each lookup through Find leaves the member's name in read_, and ReportUnread later
 * compares that set with the keys actually present. It therefore has to run after the last field
 * has been asked for, or members still to be read would be reported as unknown.
 */
#include "engine/assets/AssetReader.h"

#include <cctype>

namespace engine {

namespace {
std::string Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return j.get<bool>() ? "true" : "false";
        case Json::value_t::string: {
            std::string s = j.dump();
            // The dump carries its own quotes; cutting at 37 characters loses the closing one, so
            // it is put back after the dots. Longer texts thus come out at 41 characters.
            return "text " + (s.size() > 40 ? s.substr(0, 37) + "...\"" : s);
        }
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "nothing";
        default:
            return "number " + j.dump();
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

void AssetValue::TypeError(std::string_view expected) const {
    Error("expected " + std::string(expected) + ", found " + Describe(*json_));
}

const Json* AssetReader::Find(std::string_view name) {
    // Noted before the lookup, so the name counts as asked for whether or not the member exists. A
    // value that is not an object then looks like one with no members.
    read_.insert(std::string(name));
    const Json& j = object_.json();
    if (!j.is_object()) return nullptr;
    auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

bool AssetReader::Has(std::string_view name) const {
    const Json& j = object_.json();
    return j.is_object() && j.find(name) != j.end();
}

void AssetReader::ReportUnread() const {
    const Json& j = object_.json();
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (read_.find(it.key()) == read_.end()) object_.ErrorAt(PathOf(it.key()), "unknown field");
}

namespace asset_field_detail {

std::string DescribeAsset(const Asset& asset) {
    std::string s = "a " + (asset.kind.empty() ? std::string("design asset") : asset.kind);
    if (!asset.sourceFile.empty()) s += " (" + asset.sourceFile + ")";
    return s;
}

// Alpha defaults to 1 when the value gives only three components. On false an error has been
// recorded and rgba may be partly overwritten, so its contents must not be used.
bool ReadColor(const AssetValue& v, float rgba[4]) {
    const Json& j = v.json();
    rgba[3] = 1.0f;
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            bool ok = true;
            // Two digits per component after the '#': 7 characters give three rounds, 9 give four.
            // "#FF8000" becomes 1.0, 128/255 (about 0.502), 0.0, with alpha left at 1.
            for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
                if (hi < 0 || lo < 0)
                    ok = false;
                else
                    rgba[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return true;
        }
        v.Error("colour " + j.dump() + " is not #RRGGBB or #RRGGBBAA");
        return false;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                v.TypeError("a colour [r, g, b, a] of numbers");
                return false;
            }
            double c = j[i].get<double>();
            // Written as a negated range test so that NaN, which fails both comparisons, is
            // rejected too.
            if (!(c >= 0.0 && c <= 1.0)) {
                v.Error("colour component " + j[i].dump() + " lies outside 0..1");
                return false;
            }
            rgba[i] = static_cast<float>(c);
        }
        return true;
    }
    v.TypeError("a colour \"#RRGGBB[AA]\" or [r, g, b, a]");
    return false;
}

}  // namespace asset_field_detail
}  // namespace engine
