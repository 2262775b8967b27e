#pragma once
// What the table viewer does with its document apart from showing it: which links leave it for
// the desktop's browser, and the form of the document for the print preview, whose renderer
// knows only the plain HTML attributes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace views {

// A page the viewer may load itself: its own document ("about:" addresses).
bool StaysInViewer(std::string_view url);
// A link handed to the desktop's browser: http and https addresses only.
bool OpensInDesktopBrowser(std::string_view url);

// The document with the row colours and the page breaks written as attributes and font tags:
// grey rows as a background colour, red rows with every cell's text in red, a page break before
// every table after the first.
std::string PrintPreviewHtml(const std::string& html);

// The file the document is saved in for the path chosen in the save dialog. The dialog keeps the
// ".html" of its name when the diver types a name over the rest, so a typed ".html" or ".htm"
// before it is not doubled ("Wall.html.html" is "Wall.html"); a name without an extension is
// given ".html". Nullopt when no name is left but that extension.
std::optional<std::filesystem::path> SavedDocumentPath(std::filesystem::path chosen);

}  // namespace views
