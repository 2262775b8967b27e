/*
 * Decides which links stay in the document viewer or go to the desktop browser, rewrites table
 * HTML for print preview, and settles the path a document is saved under. PrintPreviewHtml turns
 * the styled rows of the table HTML into bgcolor and font markup, cell by cell through RedCells.
 * StartsWithNoCase underlies every prefix check, and it lowercases only the text, so each prefix
 * passed to it is written in lowercase.
 */
#include "views/core/ViewerDocument.h"

#include <algorithm>
#include <cctype>

#include "views/core/TableDocumentHtml.h"

namespace views {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// ".html" or ".htm", in any case.
bool IsHtmlExtension(std::string_view text) {
  // The prefix is cut to the text's length, so a length of 5 compares against ".html" and 4
  // against ".htm". Thus ".HTM" matches and ".txt" does not.
  return (text.size() == 5 || text.size() == 4) && StartsWithNoCase(text, std::string_view(".html", text.size()));
}

constexpr std::string_view kRedRowOpenings[] = {"<tr style=\"background-color:gainsboro;color:red\">",
                                                "<tr style=\"color:red\">"};
constexpr const char* kGreyRow = "<tr bgcolor=\"#DCDCDC\">";
constexpr const char* kRedText = "<font color=\"#FF0000\">";

// The cells of a row with their text in red.
std::string RedCells(std::string_view cells) {
  std::string red;
  std::size_t done = 0;
  // done marks how far the cells have been copied. Each cell's opening tag is copied through its
  // '>', followed by the red font, the cell's text and the closing font, and the copy resumes at
  // its "</td>". A cell without a closing tag ends the loop, and the rest is copied unchanged.
  for (std::size_t cell = cells.find("<td"); cell != std::string_view::npos; cell = cells.find("<td", done)) {
    const std::size_t open = cells.find('>', cell);
    const std::size_t close = open == std::string_view::npos ? open : cells.find("</td>", open);
    if (close == std::string_view::npos) break;
    red.append(cells.substr(done, open + 1 - done)).append(kRedText);
    red.append(cells.substr(open + 1, close - open - 1)).append("</font>");
    done = close;
  }
  return red.append(cells.substr(done));
}

}  // namespace

bool StaysInViewer(std::string_view url) { return StartsWithNoCase(url, "about:"); }

bool OpensInDesktopBrowser(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::string PrintPreviewHtml(const std::string& html) {
  std::string preview = html;
  for (std::string_view opening : kRedRowOpenings) {
    const bool grey = opening.find("gainsboro") != std::string_view::npos;
    for (std::size_t row = preview.find(opening); row != std::string::npos; row = preview.find(opening, row)) {
      const std::size_t cells = row + opening.size();
      // A row without "</tr>" is rewritten up to the end of the text. row then moves past the
      // rewritten text, which begins with a different opening, so the search goes on with the next
      // red row.
      const std::size_t end = std::min(preview.find("</tr>", cells), preview.size());
      const std::string rewritten =
          (grey ? kGreyRow : "<tr>") + RedCells(std::string_view(preview).substr(cells, end - cells));
      preview.replace(row, end - row, rewritten);
      row += rewritten.size();
    }
  }
  ReplaceAll(preview, "<tr style=\"background-color:gainsboro\">", kGreyRow);
  ReplaceAll(preview, "<div class=\"breakafter\"><br></div>", "<div style=\"page-break-before:always\"></div>");
  return preview;
}

std::optional<std::filesystem::path> SavedDocumentPath(std::filesystem::path chosen) {
  const std::filesystem::path name = chosen.filename();
  const std::string stem = name.stem().string();
  // No path is given for an empty name, or for a name or stem that is itself an extension, such as
  // ".html" or ".htm.txt". "table" gains ".html", "a.html.html" loses its last extension, and
  // "a.txt" and "a.htm" are kept.
  if (name.empty() || IsHtmlExtension(name.string()) || IsHtmlExtension(stem)) return std::nullopt;
  if (!name.has_extension()) return chosen += ".html";
  if (IsHtmlExtension(name.extension().string()) && IsHtmlExtension(std::filesystem::path(stem).extension().string())) {
    chosen.replace_extension();
  }
  return chosen;
}

}  // namespace views
