#pragma once
// The PDF module's one entry, in C so that nothing of the program's C++
// classes crosses into the module: the printed pages go in as plain
// arrays, the PDF comes out through a callback. The module holds cairo and
// fontconfig; the program loads it (lib/lyraform/lyraform-pdf.so) at the
// first PDF job, so that a session that never prints maps none of them.

#include <cstddef>

extern "C" {

struct LyraPdfRun {
  int column;        // cells before the run on its line
  const char* text;  // UTF-8, ends with a NUL
  int bold;
  int italic;
};

struct LyraPdfLine {
  const LyraPdfRun* runs;
  std::size_t runCount;
};

struct LyraPdfPage {
  const LyraPdfLine* lines;  // line 0 is the sheet's top line
  std::size_t lineCount;
};

struct LyraPdfJob {
  const LyraPdfPage* pages;
  std::size_t pageCount;  // none: one blank sheet
  double widthPoints;
  double heightPoints;
  const char* title;  // UTF-8
};

// Takes the next bytes of the PDF.
typedef void (*LyraPdfAppend)(void* closure, const char* bytes, std::size_t length);

// Draws the job and hands the whole PDF to `append`. Returns 0 when it did;
// else the program's error kind (7: out of memory, 25: the drawing failed,
// 68: no font to print with), with a few words on why in whyNot (NUL-ended,
// cut to whyNotSize).
typedef int (*LyraPdfRender)(const LyraPdfJob* job, LyraPdfAppend append, void* closure, char* whyNot,
                             std::size_t whyNotSize);

}

namespace lyra {

constexpr const char* kPdfModuleFile = "lyraform-pdf.so";
constexpr const char* kPdfRenderSymbol = "lyraform_pdf_render";

}  // namespace lyra
