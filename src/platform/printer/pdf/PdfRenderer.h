#pragma once
// Inside the PDF module: printed pages drawn as a PDF: a monospaced font (DejaVu Sans Mono, found
// through fontconfig, its bold and oblique faces for the styles) embedded
// as subsets, 6 lines to the inch, the 80 columns centred across the
// paper with a margin of more than 12 mm on either side of A4 and Letter.

#include <memory>
#include <string>

#include "platform/printer/PageModel.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PdfLayout.h"

namespace lyra {

// The four faces of the font, looked up once with a fontconfig
// configuration of their own, which goes with them. No font to print with:
// kind 68.
class PdfFonts {
 public:
  PdfFonts();
  ~PdfFonts();
  PdfFonts(const PdfFonts&) = delete;
  PdfFonts& operator=(const PdfFonts&) = delete;

  struct Faces;  // the configuration and the cairo faces
  const Faces& faces() const { return *faces_; }

 private:
  std::unique_ptr<Faces> faces_;
};

// The PDF of the pages, one sheet each (an empty job gives one blank
// sheet), titled `title` (UTF-8) and made by "LYRAFORM". The drawing
// failing: kind 7 when memory ran out, else 25.
std::string renderPdf(const PrintedPages& pages, const PaperSize& paper, const std::string& title,
                      const PdfFonts& fonts);

}  // namespace lyra
