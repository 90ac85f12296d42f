#pragma once
// The two Unicode character classes that number text needs, and a tolerant UTF-8 reader.
#include <cstddef>
#include <string_view>

class UnicodeCategory {
public:
    // General categories Lu, Ll, Lt, Lm, Lo.
    static bool IsLetter(char32_t c);
    // General category Nd.
    static bool IsDecimalDigit(char32_t c);
    // Reads the code point at pos and moves pos past it. A byte that does not start a
    // well-formed sequence reads as U+FFFD and moves pos by one, so any text can be walked.
    static char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
};
