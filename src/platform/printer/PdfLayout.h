#pragma once
// Where printed lines stand on a PDF sheet: 6 lines to the inch between a
// top and a bottom margin. The program breaks the job into pages by these;
// the PDF module draws by them.

#include <cmath>

#include "platform/printer/PaperSize.h"

namespace lyra {

constexpr double kPdfFontPoints = 10.5;
constexpr double kPdfLinePoints = 12;        // 6 lines per inch
constexpr double kPdfTopMarginPoints = 36;   // 1/2 inch
constexpr double kPdfBottomMarginPoints = 18;

// Lines a sheet of that paper holds between its margins.
inline int pdfLinesPerPage(const PaperSize& paper) {
  return static_cast<int>(
      std::floor((paper.heightPoints - kPdfTopMarginPoints - kPdfBottomMarginPoints) / kPdfLinePoints));
}

}  // namespace lyra
