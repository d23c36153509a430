#include "editor/MetricFeet.h"

#include "core/Program.h"

namespace lyra {

void enterMetricFeet(Program&) {}

}  // namespace lyra
