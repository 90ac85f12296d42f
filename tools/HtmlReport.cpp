/*
 * Builds one HTML page in memory and writes it out at the end. The constructor stores the title
 * and adds it as the first heading; each later call appends one escaped block to the same body
 * string, so blocks appear in call order. Save wraps that body in the page's head and style
 * without changing it.
 */
#include "tools/HtmlReport.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace {

// Three bytes become 24 bits, then four characters of six bits each: "Man" gives TWFu. A tail of
// one or two bytes is padded with = to four characters, so "M" gives TQ==.
std::string Base64(const std::string& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts to unsigned char keep bytes of 128 and up from sign-extending over the other
        // bits.
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += table[v >> 18 & 63];
        out += table[v >> 12 & 63];
        out += table[v >> 6 & 63];
        out += table[v & 63];
    }
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += table[v >> 18 & 63];
        out += table[v >> 12 & 63];
        out += i + 1 < bytes.size() ? table[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

HtmlReport::HtmlReport(const std::string& title) : title_(title) {
    Heading(title);
}

// Works in one pass, so the & of an entity just added is not escaped again. Quotes are replaced
// too because Picture puts text inside an attribute.
std::string HtmlReport::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void HtmlReport::Heading(const std::string& text) {
    // The right side is built before the append, so both tests of body_ agree: h1 for the title,
    // h2 afterwards.
    body_ += (body_.empty() ? "<h1>" : "<h2>") + Escape(text) + (body_.empty() ? "</h1>\n" : "</h2>\n");
}

void HtmlReport::Paragraph(const std::string& text) {
    body_ += "<p>" + Escape(text) + "</p>\n";
}

void HtmlReport::Pre(const std::string& text) {
    body_ += "<pre>" + Escape(text) + "</pre>\n";
}

void HtmlReport::Picture(const std::filesystem::path& svg, const std::string& alt) {
    std::ifstream in(svg, std::ios::binary);
    if (!in) return;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // As data, not inline: two inline pictures from the plotter would share element ids.
    body_ += "<p><img alt=\"" + Escape(alt) + "\" src=\"data:image/svg+xml;base64," + Base64(bytes.str()) +
             "\"></p>\n";
}

void HtmlReport::Save(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" << Escape(title_)
        << "</title>\n<style>body{font-family:sans-serif;margin:2em;max-width:1200px}"
           "pre{background:#f6f6f6;padding:1em;overflow-x:auto}img{max-width:100%}</style></head>\n<body>\n"
        << body_ << "</body></html>\n";
    // Flushing first lets one check catch a failed open as well as a failed write.
    out.flush();
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace tools
