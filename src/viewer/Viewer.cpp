#include "viewer/Viewer.h"

#include "core/Program.h"

namespace lyra {

void showDocument(Program&, const std::string&, int, int&) {}

void showDocumentWithColors(Program&, const std::string&, int, int&, int, int, int, int, int) {}

}  // namespace lyra
