#include "game/Utility/BigNumber/NumberFormat.h"

#include <stdexcept>

namespace {
std::string& Separator() {
    static std::string separator = ".";
    return separator;
}
}  // namespace

void NumberFormat::SetDecimalSeparator(std::string separator) { Separator() = std::move(separator); }
const std::string& NumberFormat::DecimalSeparator() { return Separator(); }

std::string FormatNumber(double value, std::string_view format) {
    throw std::invalid_argument("number format not ready: " + std::string(format));
}
