#include "files/AskYesNo.h"

#include "core/Program.h"

namespace lyra {

bool askYesNo(Program&, const std::string&) { return false; }

}  // namespace lyra
