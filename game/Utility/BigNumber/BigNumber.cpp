#include "game/Utility/BigNumber/BigNumber.h"

#include <cmath>

#include "game/Utility/BigNumber/NumberFormat.h"

BigNumber BigNumber::Round(BigNumber v) { return BigNumber(std::nearbyint(v.value)); }
std::string BigNumber::LargeMultiplierName(int multiplier) { return {}; }
std::string BigNumber::FormatBigNumber(BigNumber number, std::string_view smallNumberFormat) {
    return FormatNumber(number.value, smallNumberFormat);
}
std::string BigNumber::ToString(std::string_view smallNumberFormat) const {
    return FormatBigNumber(*this, smallNumberFormat);
}
BigNumber BigNumber::FromString(std::string_view str) { return {}; }
int BigNumber::NameToMultiplier(std::string_view name) { return 0; }
std::size_t BigNumber::FirstLetter(std::string_view str) { return str.size(); }
std::size_t BigNumber::FirstDigit(std::string_view str) { return str.size(); }
