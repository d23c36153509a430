/*
 * Draws printed pages with cairo into a PDF that is built up in a string. PdfFonts resolves four
 * faces through its own fontconfig configuration; renderPdf borrows them, measures the regular
 * face once to get a grid of columns and baselines, and places the runs on that grid. Cairo keeps
 * an error in the object it happened on, so the status is read at a few points rather than after
 * each call, and a failure there becomes a ProgramError. The string is a whole PDF only once the
 * surface has been finished.
 */
#include "platform/printer/pdf/PdfRenderer.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "platform/printer/JobInterpreter.h"  // kPrintedColumns
#include "state/ErrorKind.h"

namespace lyra {

namespace {

constexpr const char* kFontFamily = "DejaVu Sans Mono";
constexpr const char* kFallbackFamily = "monospace";

struct PatternRelease {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

struct FaceRelease {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
using Face = std::unique_ptr<cairo_font_face_t, FaceRelease>;

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

struct ConfigRelease {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigRelease>;

// The installed font that the configuration gives for the family in that
// style.
Pattern matchFont(FcConfig* config, const char* family, bool bold, bool italic) {
  Pattern wanted(FcPatternCreate());
  if (!wanted) return nullptr;
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
  FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitutions to have run: the first applies the configuration's
  // rules to the wanted pattern, the second fills in what is still unset.
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  Pattern found(FcFontMatch(config, wanted.get(), &result));
  if (!found || result != FcResultMatch) return nullptr;
  // With its file named, cairo takes the font as it is and asks fontconfig
  // nothing more.
  FcChar8* file = nullptr;
  if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
  return found;
}

bool isFamily(const FcPattern* pattern, const char* family) {
  FcChar8* name = nullptr;
  return FcPatternGetString(pattern, FC_FAMILY, 0, &name) == FcResultMatch &&
         std::string_view(reinterpret_cast<const char*>(name)) == family;
}

// DejaVu Sans Mono in the style, or the system's monospaced font where it
// is missing.
Face fontFace(FcConfig* config, bool bold, bool italic) {
  Pattern found = matchFont(config, kFontFamily, bold, italic);
  // Fontconfig answers with the nearest font it has, not only with the family asked for, so the
  // match's own name decides whether the fallback is tried. The fallback's name is not compared,
  // since whatever stands in for it will do.
  if (!found || !isFamily(found.get(), kFontFamily)) found = matchFont(config, kFallbackFamily, bold, italic);
  if (!found) throw ProgramError(ErrorKind::DeviceUnavailable, "no monospaced font to print with");
  Face face(cairo_ft_font_face_create_for_pattern(found.get()));
  if (cairo_font_face_status(face.get()) != CAIRO_STATUS_SUCCESS)
    throw ProgramError(ErrorKind::DeviceUnavailable, "the font cannot be used");
  return face;
}

}  // namespace

// Members end in reverse order: the faces before the configuration they
// were found with.
struct PdfFonts::Faces {
  Config config;
  std::array<Face, 4> byStyle;  // regular, bold, oblique, bold oblique
  cairo_font_face_t* face(bool bold, bool italic) const {
    // Bold is bit 0 and italic bit 1, so bold oblique is 1 | 2 = 3, the last entry. The
    // constructor fills the array by the same bits; change both together.
    return byStyle[(bold ? 1 : 0) | (italic ? 2 : 0)].get();
  }
};

// When a later step throws, faces_ is already a complete member, so the configuration and the
// faces made so far are still released.
PdfFonts::PdfFonts() : faces_(std::make_unique<Faces>()) {
  // A configuration of our own, rather than the library's shared one, so
  // that everything fontconfig holds for printing is let go with it.
  faces_->config.reset(FcInitLoadConfigAndFonts());
  if (!faces_->config) throw ProgramError(ErrorKind::DeviceUnavailable, "no font configuration");
  for (int style = 0; style < 4; ++style)
    faces_->byStyle[style] = fontFace(faces_->config.get(), (style & 1) != 0, (style & 2) != 0);
}

// Defined here because the header only declares Faces, and unique_ptr needs the complete type to
// delete it.
PdfFonts::~PdfFonts() = default;

namespace {

// Cairo hands the PDF over in pieces, in order; the closure is the string in renderPdf that
// gathers them.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void raiseDrawingFailure(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return;
  throw ProgramError(status == CAIRO_STATUS_NO_MEMORY ? ErrorKind::OutOfMemory : ErrorKind::DeviceFault,
                     cairo_status_to_string(status));
}

// Where the columns and lines stand on the sheet.
struct Grid {
  double left = 0;
  double advance = 0;
  double firstBaseline = 0;
};

// The context must already have its font face and size set, as the extents are read from it. With
// 80 columns of advance 6 on paper 600 wide, left is (600 - 480) / 2 = 60. The ascent is added
// because text is placed by its baseline, which leaves the margin clear above the first line.
Grid gridFor(cairo_t* context, const PaperSize& paper) {
  cairo_font_extents_t font;
  cairo_font_extents(context, &font);
  Grid grid;
  grid.advance = font.max_x_advance;
  grid.left = (paper.widthPoints - kPrintedColumns * grid.advance) / 2;
  grid.firstBaseline = kPdfTopMarginPoints + font.ascent;
  return grid;
}

void drawPage(cairo_t* context, const PdfFonts::Faces& faces, const Grid& grid, const PrintedPage& page) {
  for (std::size_t row = 0; row < page.lines.size(); ++row) {
    // The row index sets the height, so a line without runs still takes up its space.
    const double baseline = grid.firstBaseline + static_cast<double>(row) * kPdfLinePoints;
    for (const PrintedRun& run : page.lines[row].runs) {
      cairo_set_font_face(context, faces.face(run.bold, run.italic));
      cairo_set_font_size(context, kPdfFontPoints);
      // Each run starts from its own column, not from where the previous one ended, so columns
      // stay aligned across changes of style.
      cairo_move_to(context, grid.left + run.column * grid.advance, baseline);
      cairo_show_text(context, run.text.c_str());
    }
  }
  cairo_show_page(context);
}

}  // namespace

std::string renderPdf(const PrintedPages& pages, const PaperSize& paper, const std::string& title,
                      const PdfFonts& fonts) {
  const PdfFonts::Faces& faces = fonts.faces();
  std::string pdf;
  // The surface writes into pdf until it is destroyed, so pdf is declared first and outlives it,
  // also when an exception unwinds.
  std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
      cairo_pdf_surface_create_for_stream(appendTo, &pdf, paper.widthPoints, paper.heightPoints));
  raiseDrawingFailure(cairo_surface_status(surface.get()));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "LYRAFORM");
  {
    std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
    cairo_set_source_rgb(context.get(), 0, 0, 0);
    // The regular face is set before gridFor measures, and its advance then serves all four
    // styles.
    cairo_set_font_face(context.get(), faces.face(false, false));
    cairo_set_font_size(context.get(), kPdfFontPoints);
    const Grid grid = gridFor(context.get(), paper);
    if (pages.empty()) cairo_show_page(context.get());
    for (const PrintedPage& page : pages) drawPage(context.get(), faces, grid, page);
    // Drawing errors stay on the context, so they are read before the block ends and destroys it.
    raiseDrawingFailure(cairo_status(context.get()));
  }
  // Finishing writes out what cairo still holds back, including the end of the document; the
  // status after it also covers those last writes.
  cairo_surface_finish(surface.get());
  raiseDrawingFailure(cairo_surface_status(surface.get()));
  return pdf;
}

}  // namespace lyra
