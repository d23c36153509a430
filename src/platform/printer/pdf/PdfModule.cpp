// The PDF module's entry: the pages as plain arrays in, the PDF out through
// the program's callback, a failure as its error kind. No exception leaves
// the module.

#include "platform/printer/PdfModule.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "state/ErrorKind.h"
#include "platform/printer/pdf/PdfRenderer.h"

namespace lyra {
namespace {

// Found at the first job and kept for the next; let go with the module.
std::unique_ptr<PdfFonts> fonts;

PrintedPages pagesOf(const LyraPdfJob& job) {
  PrintedPages pages(job.pageCount);
  for (std::size_t p = 0; p < job.pageCount; ++p) {
    const LyraPdfPage& page = job.pages[p];
    pages[p].lines.resize(page.lineCount);
    for (std::size_t l = 0; l < page.lineCount; ++l) {
      const LyraPdfLine& line = page.lines[l];
      for (std::size_t r = 0; r < line.runCount; ++r) {
        const LyraPdfRun& run = line.runs[r];
        pages[p].lines[l].runs.push_back({run.column, run.text, run.bold != 0, run.italic != 0});
      }
    }
  }
  return pages;
}

void tell(char* whyNot, std::size_t whyNotSize, const char* reason) {
  if (!whyNot || whyNotSize == 0) return;
  const std::size_t length = std::min(std::strlen(reason), whyNotSize - 1);
  std::memcpy(whyNot, reason, length);
  whyNot[length] = '\0';
}

}  // namespace
}  // namespace lyra

extern "C" __attribute__((visibility("default"))) int lyraform_pdf_render(const LyraPdfJob* job,
                                                                            LyraPdfAppend append, void* closure,
                                                                            char* whyNot, std::size_t whyNotSize) {
  using namespace lyra;
  try {
    if (!fonts) fonts = std::make_unique<PdfFonts>();
    PaperSize paper;
    paper.widthPoints = job->widthPoints;
    paper.heightPoints = job->heightPoints;
    const std::string pdf = renderPdf(pagesOf(*job), paper, job->title, *fonts);
    append(closure, pdf.data(), pdf.size());
    return 0;
  } catch (const ProgramError& error) {
    tell(whyNot, whyNotSize, error.what());
    return kindNumber(error.kind());
  } catch (const std::bad_alloc&) {
    tell(whyNot, whyNotSize, "out of memory");
    return kindNumber(ErrorKind::OutOfMemory);
  } catch (const std::exception& error) {
    tell(whyNot, whyNotSize, error.what());
    return kindNumber(ErrorKind::DeviceFault);
  }
}

// The one way this module is reached; checked here against the program's
// declaration.
[[maybe_unused]] static constexpr LyraPdfRender kEntryMatchesTheProgram = &lyraform_pdf_render;
