#pragma once
// One self-contained HTML page of a run's plots and tables, to send to a colleague: the plots
// are embedded as data, so the page needs no other file.
#include <filesystem>
#include <string>

namespace tools {

class HtmlReport {
public:
    explicit HtmlReport(const std::string& title);

    void Heading(const std::string& text);
    void Paragraph(const std::string& text);
    // Fixed-width text, such as the milestone tables.
    void Pre(const std::string& text);
    // The picture at `svg`, embedded; nothing when it does not exist.
    void Picture(const std::filesystem::path& svg, const std::string& alt);
    // Throws std::runtime_error when the file cannot be written.
    void Save(const std::filesystem::path& path) const;

    static std::string Escape(const std::string& text);

private:
    std::string body_;
    std::string title_;
};

}  // namespace tools
