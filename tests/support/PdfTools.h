#pragma once
// Reading a PDF back with the poppler tools, as a viewer or printer would:
// its text laid out in columns, its fonts, its document information.

#include <string>

namespace lyra::test {

// False when the poppler tools are not installed (the PDF tests skip).
bool havePdfTools();

// What the tool prints for the file: `pdftotext -layout FILE -`,
// `pdffonts FILE`, `pdfinfo FILE`, `pdftotext -bbox FILE -`.
std::string pdfLayoutText(const std::string& path);
std::string pdfFonts(const std::string& path);
std::string pdfInfo(const std::string& path);
std::string pdfWordBoxes(const std::string& path);

}  // namespace lyra::test
