/*
 * Redraws a number's text only when it may differ. Show and ShowFixed first ask Keeps; if it
 * refuses, they store the value and its range of alike values, format, and let Replace report
 * whether the text changed. The format is not stored, so one object needs one format throughout.
 */
#include "game/Utility/BigNumber/NumberText.h"

#include <utility>

// NaN equals nothing, so it is formatted every time, though Replace then finds the same text and
// returns false.
bool NumberText::Keeps(double value) const {
    return made_ && (value == value_ || same_.Holds(value)) && separator_ == NumberFormat::DecimalSeparator();
}

bool NumberText::Replace(std::string text) {
    separator_ = NumberFormat::DecimalSeparator();
    made_ = true;
    if (text == text_) return false;
    text_ = std::move(text);
    return true;
}

bool NumberText::Show(const BigNumber& number, std::string_view format) {
    if (Keeps(number.value)) return false;
    value_ = number.value;
    same_ = BigNumber::SameText(number.value, format);
    return Replace(number.ToString(format));
}

bool NumberText::ShowFixed(double value, std::string_view format) {
    if (Keeps(value)) return false;
    value_ = value;
    const bool fixed = format.size() == 2 && (format[0] == 'F' || format[0] == 'f');
    same_ = fixed ? SameFixedText(value, format[1] - '0') : FixedTextRange{};
    return Replace(FormatNumber(value, format));
}
