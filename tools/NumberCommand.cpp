// beamcaller-design number format [--format F0] [VALUE...] | number parse [TEXT...]:
// shows how the game writes and reads big numbers. Without arguments, one entry per stdin
// line. A bad entry prints "error: ..." on its line and the command exits 2 at the end.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "game/Utility/BigNumber/BigNumber.h"
#include "tools/Command.h"

namespace {

double ParseDouble(const std::string& text) {
    std::string_view s = text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range)
        throw std::invalid_argument("\"" + text + "\" is beyond the double range");
    if (ec != std::errc{} || ptr != s.data() + s.size() || s.empty())
        throw std::invalid_argument("\"" + text + "\" is not a number");
    return value;
}

// Runs one entry per argument, or per stdin line when there are none. Returns the exit code.
int ForEachEntry(const std::vector<std::string>& args,
                 const std::function<std::string(const std::string&)>& convert) {
    bool failed = false;
    const auto one = [&](const std::string& entry) {
        try {
            std::cout << convert(entry) << '\n';
        } catch (const std::exception& e) {
            std::cout << "error: " << e.what() << '\n';
            failed = true;
        }
    };
    if (!args.empty()) {
        for (const auto& a : args) one(a);
    } else {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            one(line);
        }
    }
    std::cout.flush();
    return failed ? 2 : 0;
}

struct NumberOptions {
    std::string mode;
    std::string format = "F0";
    std::vector<std::string> values;
    std::vector<std::string> texts;
};

tools::RegisterCommand numberCommand({
    "number",
    "Write numbers as the game shows them, or read display text such as 1.5K",
    [](CLI::App& app) -> std::function<int()> {
        auto options = std::make_shared<NumberOptions>();
        app.require_subcommand(1);

        auto* format = app.add_subcommand("format", "Print each VALUE as display text (1500 -> 1.5K)");
        format->add_option("--format", options->format, "Format of numbers below 1000 (F0, F1, ...)")
            ->capture_default_str();
        format->add_option("VALUE", options->values, "Numbers to write; none reads one per stdin line");
        format->final_callback([options] { options->mode = "format"; });

        auto* parse = app.add_subcommand("parse", "Print the value of each display TEXT (1.5K -> 1500)");
        parse->add_option("TEXT", options->texts, "Texts to read; none reads one per stdin line");
        parse->final_callback([options] { options->mode = "parse"; });

        return [options]() -> int {
            if (options->mode == "format") {
                // Reject a bad format once, before any line is written.
                BigNumber::FormatBigNumber(1, options->format);
                return ForEachEntry(options->values, [&](const std::string& v) {
                    return BigNumber::FormatBigNumber(ParseDouble(v), options->format);
                });
            }
            return ForEachEntry(options->texts, [](const std::string& t) {
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, "%.17g", BigNumber::FromString(t).value);
                // The game reads a text without digits too (a lone name counts once, "abc" is
                // beyond every suffix); a designer is told, the value stays as the game has it.
                if (!t.empty() &&
                    std::none_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }) &&
                    t.find_first_not_of(" +-") != std::string::npos)
                    std::fprintf(stderr, "warning: \"%s\" holds no digit; the game reads it as %s\n",
                                 t.c_str(), buffer);
                return std::string(buffer);
            });
        };
    },
});

}  // namespace
