#pragma once
// Writing a file so that a failure at any step leaves the old one whole.
//
// A plain file is replaced: the new text goes into a temporary file beside
// it, is flushed to disk and only then renamed over the old one, which
// keeps its owner and permissions. A symbolic link is followed, and the
// file it leads to is replaced the same way, so the link stays a link. A
// file with more than one name (hard links), or one whose owner this
// process could not give to a new file, must keep its identity: it is
// rewritten in place, after a safety copy of the old text has been flushed
// beside it; the copy puts the old text back after a failure and is removed
// once the new text is on disk. A name that leads to anything but a regular
// file (a directory, a pipe, a device) is refused.

#include <functional>
#include <string>

namespace lyra {

// The steps of a write (and of a removal, Delete), where tests may make one
// fail as the system would.
enum class WriteStep { Create, Write, Flush, Rename, Delete };
using WriteCheckpoint = std::function<void(WriteStep)>;

// Writes `bytes` as the file that `entry` (a name in the current directory)
// stands for. Temporary names are counted in `tempNamesUsed`; `checkpoint`
// is called on reaching each step. Before writing, the temporary files that
// stopped processes left in that folder are removed.
void writeFileSafely(const std::string& entry, const std::string& bytes, unsigned& tempNamesUsed,
                     const WriteCheckpoint& checkpoint);

}  // namespace lyra
