#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::nrbf {

// A platform type as the stream names it: the full type name and its assembly (library).
// An empty library means the platform's core library, whose classes are written as system
// classes and need no BinaryLibrary record.
struct TypeName {
    std::string name;
    std::string library;

    bool IsSystem() const { return library.empty(); }
    // "Name, Library" as generic arguments spell it.
    std::string AssemblyQualified() const;
};

inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Name of a generic instance: base`N[[arg1],[arg2]].
std::string GenericName(std::string_view base, std::initializer_list<const TypeName*> args);

// The type name without assembly version, culture and key token, so that streams from other
// builds of the same assembly compare equal.
std::string NormalizeTypeName(std::string_view name);

// The assembly's simple name: text before the first comma.
std::string_view SimpleLibraryName(std::string_view library);

}  // namespace engine::nrbf
