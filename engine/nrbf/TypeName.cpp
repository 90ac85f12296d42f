#include "engine/nrbf/TypeName.h"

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
    std::string out;
    out.reserve(name.size());
    size_t i = 0;
    while (i < name.size()) {
        size_t comma = name.find(',', i);
        if (comma == std::string_view::npos) {
            out.append(name.substr(i));
            break;
        }
        out.append(name.substr(i, comma - i));
        i = comma;
        bool dropped = false;
        for (std::string_view d : kDrop) {
            if (name.substr(i, d.size()) == d) {
                i += d.size();
                while (i < name.size() && name[i] != ',' && name[i] != ']') ++i;
                dropped = true;
                break;
            }
        }
        if (!dropped) out += name[i++];
    }
    return out;
}

std::string_view SimpleLibraryName(std::string_view library) {
    size_t comma = library.find(',');
    std::string_view simple = comma == std::string_view::npos ? library : library.substr(0, comma);
    while (!simple.empty() && simple.back() == ' ') simple.remove_suffix(1);
    return simple;
}

}  // namespace engine::nrbf
