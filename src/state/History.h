#pragma once
// Undo and redo of every change of the poem's text.
//
// A step says that some consecutive entries of the poem were replaced by
// others (a splice: the counts may differ, as when a line is opened or
// deleted), with the line count and the cursor before and after, and, for
// Retrieve, New and DeletePoem, the poem's name and encoding. Any service
// that changes the poem records its change the same way:
//
//   EditStep step = EditHistory::before(poem, firstLine, count, cursor);
//   ... change entries firstLine.. of the poem ...
//   history.record(std::move(step), poem, countAfter, cursorAfter, now);
//
// `before` keeps the `count` entries from `firstLine` as they stand, and
// the line count; `record` takes the `countAfter` entries that stand there
// now, and the line count as the change left it. Lines the change left
// alone at either end are dropped from the step, so a change that may
// touch any line can take the whole poem and keep only what changed.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "state/EditorState.h"
#include "state/PoemBuffer.h"

namespace lyra {

// Where the cursor stood: a line of the poem and a column.
struct CursorPlace {
  int line = 1;
  int col = 1;
  bool operator==(const CursorPlace&) const = default;
};

inline CursorPlace cursorPlaceOf(const EditorState& editor) { return {editor.currentLine(), editor.cursorCol}; }

// What Retrieve and New change beside the text.
struct PoemIdentity {
  std::string fileName;
  PoemEncoding encoding;
  std::string ownFileName;  // a file name of the poem's own (Settings.h)
};

struct EditStep {
  // Typed characters, Backspaces and Dels each group into runs; every
  // other change is a step of its own.
  enum class Kind { Typing, Erasing, Deleting, Other };
  Kind kind = Kind::Other;
  int firstLine = 1;
  std::vector<PoemLine> before;
  std::vector<PoemLine> after;
  int lineCountBefore = 1;
  int lineCountAfter = 1;
  CursorPlace cursorBefore;
  CursorPlace cursorAfter;
  std::optional<PoemIdentity> identityBefore;
  std::optional<PoemIdentity> identityAfter;
  // A typed blank ends the run of typing it belongs to.
  bool endsRun = false;
  long long atMillis = 0;
};

class EditHistory {
 public:
  // The most kept: the oldest steps go first once the steps hold more
  // text than this, or there are more steps than kMostSteps.
  static constexpr std::size_t kMostBytes = 8u << 20;
  static constexpr std::size_t kMostSteps = 100000;
  // Typing after a pause this long starts a new step.
  static constexpr long long kRunPauseMs = 1000;

  static EditStep before(const PoemBuffer& poem, int firstLine, int count, CursorPlace cursor,
                         EditStep::Kind kind = EditStep::Kind::Other);
  // The same for the whole poem with its name and encoding (Retrieve, New).
  static EditStep beforeWholePoem(const PoemBuffer& poem, const std::string& fileName, CursorPlace cursor,
                                  const std::string& ownFileName = {});

  // Records the change `step` was taken for; clears the redo steps. A
  // change that changed nothing is not kept.
  void record(EditStep step, const PoemBuffer& poem, int countAfter, CursorPlace cursorAfter,
              long long nowMillis);
  void recordWholePoem(EditStep step, const PoemBuffer& poem, const std::string& fileName,
                       CursorPlace cursorAfter, long long nowMillis, const std::string& ownFileName = {});

  // The next typed character, Backspace or Del starts a step of its own
  // (the cursor moved, or another key came between).
  void endRun() { runOpen_ = false; }

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  // Puts the poem back as it was before the last step (or as it was after
  // the last undone one); the name changes with it where the step changed
  // it. Returns where the cursor goes, or nothing when there is no step.
  // With `ownFileName` the poem's file name of its own changes with it too.
  std::optional<CursorPlace> undo(PoemBuffer& poem, std::string& fileName, std::string* ownFileName = nullptr);
  std::optional<CursorPlace> redo(PoemBuffer& poem, std::string& fileName, std::string* ownFileName = nullptr);

  void clear();
  std::size_t steps() const { return undo_.size(); }
  std::size_t bytesKept() const { return bytes_; }

 private:
  bool mergesWithLast(const EditStep& step, long long nowMillis) const;
  void keep(EditStep step);
  void dropOldest();

  std::deque<EditStep> undo_;
  std::vector<EditStep> redo_;
  std::size_t bytes_ = 0;  // of undo_ and redo_
  bool runOpen_ = false;
};

}  // namespace lyra
