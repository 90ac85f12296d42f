#pragma once
// The text of a number that is shown every frame: formatted again only when the value may read
// differently (it left the range of values that surely give the same digits, see
// SameFixedText) or the decimal separator changed.
#include <string>
#include <string_view>

#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/BigNumber/NumberFormat.h"

class NumberText {
public:
    // BigNumber::ToString(format) of the number. True when the text changed.
    bool Show(const BigNumber& number, std::string_view format);
    // FormatNumber(value, format). True when the text changed.
    bool ShowFixed(double value, std::string_view format);

    const std::string& text() const { return text_; }

private:
    // True when `value` surely reads as the text shown.
    bool Keeps(double value) const;
    bool Replace(std::string text);

    double value_ = 0;
    FixedTextRange same_;
    std::string separator_;
    std::string text_;
    bool made_ = false;
};
