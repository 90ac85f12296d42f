#include "engine/nrbf/TypeName.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace engine::nrbf {

std::string TypeName::AssemblyQualified() const {
    std::string out = name;
    out += ", ";
    out += library.empty() ? kCoreLibrary : std::string_view(library);
    return out;
}

std::string GenericName(std::string_view base, std::initializer_list<const TypeName*> args) {
    std::string out(base);
    out += '`';
    out += std::to_string(args.size());
    out += '[';
    bool first = true;
    for (const TypeName* a : args) {
        if (!first) out += ',';
        first = false;
        out += '[';
        out += a->AssemblyQualified();
        out += ']';
    }
    out += ']';
    return out;
}

std::string NormalizeTypeName(std::string_view name) {
    static constexpr std::string_view kDrop[] = {", Version=", ", Culture=", ", PublicKeyToken="};
    std::string out(name.size(), '\0');
    char* w = out.data();
    const char* p = name.data();
    const char* const end = p + name.size();
    while (p < end) {
        if constexpr (std::endian::native == std::endian::little) {
            // Up to the next comma eight bytes at a time (the output is never ahead of the input,
            // so a whole word fits).
            while (end - p >= 8) {
                uint64_t word;
                std::memcpy(&word, p, 8);
                std::memcpy(w, &word, 8);
                const uint64_t x = word ^ 0x2C2C2C2C2C2C2C2Cull;
                const uint64_t commas = (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
                if (commas == 0) {
                    p += 8;
                    w += 8;
                    continue;
                }
                const int before = std::countr_zero(commas) / 8;
                p += before;
                w += before;
                break;
            }
            if (p == end) break;
        }
        if (*p != ',') {
            *w++ = *p++;
            continue;
        }
        // Every dropped part starts ", " and one of three letters.
        bool dropped = false;
        if (end - p > 2 && p[1] == ' ' && (p[2] == 'V' || p[2] == 'C' || p[2] == 'P')) {
            const std::string_view rest(p, static_cast<size_t>(end - p));
            for (std::string_view d : kDrop) {
                if (rest.starts_with(d)) {
                    p += d.size();
                    while (p < end && *p != ',' && *p != ']') ++p;
                    dropped = true;
                    break;
                }
            }
        }
        if (!dropped) *w++ = *p++;
    }
    out.resize(static_cast<size_t>(w - out.data()));
    return out;
}

std::string_view SimpleLibraryName(std::string_view library) {
    size_t comma = library.find(',');
    std::string_view simple = comma == std::string_view::npos ? library : library.substr(0, comma);
    while (!simple.empty() && simple.back() == ' ') simple.remove_suffix(1);
    return simple;
}

}  // namespace engine::nrbf
