#include "viewer/Viewer.h"

#include "core/Program.h"

namespace lyra {

int showDocument(Program&, const std::string&, int, int status) { return status; }

int showDocumentWithColors(Program&, const std::string&, int, int status, int, int, int, int, int) {
  return status;
}

}  // namespace lyra
