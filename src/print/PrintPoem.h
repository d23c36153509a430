#pragma once

namespace lyra {

struct Program;

// The menu's (P)rint: asks, then sends the poem to the printer with its
// style, margin and page breaks; a job that became a file (a PDF) is then
// told where it is, for a moment.
void printPoem(Program& program);

// The job itself, once the writer said yes: makes the margin fit the
// printer line (through the left-margin screen when it does not), then
// sends style line, margin and lines, page breaks, the closing form feed
// and the printer reset.
void printWholePoem(Program& program);

}  // namespace lyra
