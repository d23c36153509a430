#pragma once

namespace lyra {

struct Program;

// The F5 screen: the number of metric feet of each line of a stanza.
void enterMetricFeet(Program& program);

}  // namespace lyra
