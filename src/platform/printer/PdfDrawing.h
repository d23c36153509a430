#pragma once
// The PDF module run for one job in a child process of its own. cairo,
// fontconfig and the fonts take their memory in the child and give all of
// it back when the child ends, so that a print leaves the editor as light
// as it was; and a fault in them ends the child, never the editor and the
// poem it holds.

#include <string>

#include "platform/printer/PdfModule.h"

namespace lyra {

// The PDF of `job`, drawn by the module at `modulePath`. A module that is
// missing or will not load: kind 68; the drawing failing: the module's
// kind (7, 25, 68); the child ending any other way: 25.
std::string drawPdfApart(const std::string& modulePath, const LyraPdfJob& job);

}  // namespace lyra
