/*
 * Keeps undo and redo as two stacks of steps, each holding the lines before and after a change,
 * the line counts and the cursor places. A caller takes a step with before or beforeWholePoem,
 * changes the poem, then hands the step to record or recordWholePoem, which adds the state after.
 * Undo and redo swap one set of lines for the other and move the step to the opposite stack. A
 * byte total covers both stacks, and a flag tells whether the next small change may join the last
 * step.
 */
#include "state/History.h"

#include <algorithm>

#include "state/LineSplice.h"

namespace lyra {

namespace {

std::vector<PoemLine> entriesOf(const PoemBuffer& poem, int firstLine, int count) {
  std::vector<PoemLine> entries;
  entries.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) entries.push_back(poem.lineAt(firstLine + i));
  return entries;
}

// Lines at either end that the change left as they were need not be kept.
void dropUnchangedEnds(EditStep& step) {
  std::size_t same = 0;
  while (same < step.before.size() && same < step.after.size() && step.before[same] == step.after[same]) ++same;
  step.before.erase(step.before.begin(), step.before.begin() + static_cast<std::ptrdiff_t>(same));
  step.after.erase(step.after.begin(), step.after.begin() + static_cast<std::ptrdiff_t>(same));
  step.firstLine += static_cast<int>(same);
  while (!step.before.empty() && !step.after.empty() && step.before.back() == step.after.back()) {
    step.before.pop_back();
    step.after.pop_back();
  }
}

// A step that carries an identity is kept even with no line changed, since the file name or
// encoding may differ.
bool changedNothing(const EditStep& step) {
  return step.before.empty() && step.after.empty() && step.lineCountBefore == step.lineCountAfter &&
         !step.identityBefore;
}

std::size_t bytesOf(const std::vector<PoemLine>& lines) {
  std::size_t bytes = 0;
  for (const PoemLine& line : lines) bytes += sizeof(PoemLine) + line.size() * sizeof(char32_t);
  return bytes;
}

std::size_t bytesOf(const EditStep& step) { return sizeof(EditStep) + bytesOf(step.before) + bytesOf(step.after); }

bool oneLineChange(const EditStep& step) {
  return step.before.size() == 1 && step.after.size() == 1 && step.lineCountBefore == step.lineCountAfter;
}

void applyIdentity(const std::optional<PoemIdentity>& identity, PoemBuffer& poem, std::string& fileName,
                   std::string* ownFileName) {
  if (!identity) return;
  fileName = identity->fileName;
  if (ownFileName) *ownFileName = identity->ownFileName;
  poem.encoding = identity->encoding;
}

}  // namespace

EditStep EditHistory::before(const PoemBuffer& poem, int firstLine, int count, CursorPlace cursor, EditStep::Kind kind) {
  EditStep step;
  step.kind = kind;
  step.firstLine = firstLine;
  step.before = entriesOf(poem, firstLine, count);
  step.lineCountBefore = poem.lineCount;
  step.cursorBefore = cursor;
  return step;
}

EditStep EditHistory::beforeWholePoem(const PoemBuffer& poem, const std::string& fileName, CursorPlace cursor,
                                      const std::string& ownFileName) {
  EditStep step = before(poem, 1, poem.lineCount, cursor);
  step.identityBefore = PoemIdentity{fileName, poem.encoding, ownFileName};
  return step;
}

void EditHistory::record(EditStep step, const PoemBuffer& poem, int countAfter, CursorPlace cursorAfter,
                     long long nowMillis) {
  // The lines are read while firstLine still matches the caller's count; trimming the ends below
  // may move it.
  step.after = entriesOf(poem, step.firstLine, countAfter);
  step.lineCountAfter = poem.lineCount;
  step.cursorAfter = cursorAfter;
  step.atMillis = nowMillis;
  dropUnchangedEnds(step);
  if (changedNothing(step)) return;
  // Undone steps fit the text as it was before this change, so they can no longer be redone. Their
  // bytes leave the total with them.
  for (const EditStep& undone : redo_) bytes_ -= bytesOf(undone);
  redo_.clear();
  if (mergesWithLast(step, nowMillis)) {
    EditStep& last = undo_.back();
    // The step's old size is taken off before it changes and the new size added after, which keeps
    // the total exact. The first before text and cursor stay, so going from "th" to "the" to
    // "them" is undone in one go, back to "th".
    bytes_ -= bytesOf(last);
    last.after = std::move(step.after);
    last.cursorAfter = step.cursorAfter;
    last.atMillis = nowMillis;
    last.endsRun = step.endsRun;
    bytes_ += bytesOf(last);
  } else {
    keep(std::move(step));
  }
  runOpen_ = true;
  dropOldest();
}

void EditHistory::recordWholePoem(EditStep step, const PoemBuffer& poem, const std::string& fileName,
                              CursorPlace cursorAfter, long long nowMillis, const std::string& ownFileName) {
  step.identityAfter = PoemIdentity{fileName, poem.encoding, ownFileName};
  record(std::move(step), poem, poem.lineCount, cursorAfter, nowMillis);
  // Closes the run, so that the next change starts a step of its own.
  runOpen_ = false;
}

// Changes join only if both alter the same single line, are of the same kind, and the cursor has
// not moved between them. The pause is measured from the latest change, so a steady run can last
// longer than the limit.
bool EditHistory::mergesWithLast(const EditStep& step, long long nowMillis) const {
  if (!runOpen_ || undo_.empty() || step.kind == EditStep::Kind::Other) return false;
  const EditStep& last = undo_.back();
  return last.kind == step.kind && !last.endsRun && last.firstLine == step.firstLine && oneLineChange(last) &&
         oneLineChange(step) && last.cursorAfter == step.cursorBefore && nowMillis - last.atMillis < kRunPauseMs;
}

void EditHistory::keep(EditStep step) {
  bytes_ += bytesOf(step);
  undo_.push_back(std::move(step));
}

void EditHistory::dropOldest() {
  // The newest step is kept even when it alone exceeds the byte limit, so a very large change can
  // still be undone.
  while (undo_.size() > kMostSteps || (bytes_ > kMostBytes && undo_.size() > 1)) {
    bytes_ -= bytesOf(undo_.front());
    undo_.pop_front();
  }
}

std::optional<CursorPlace> EditHistory::undo(PoemBuffer& poem, std::string& fileName, std::string* ownFileName) {
  runOpen_ = false;
  if (undo_.empty()) return std::nullopt;
  EditStep step = std::move(undo_.back());
  undo_.pop_back();
  // The count of lines to take out is that of the after set, which is what the poem holds now;
  // redo uses the before set.
  spliceLines(poem, step.firstLine, step.after.size(), step.before);
  // The count is held between 1 and the poem's capacity.
  poem.lineCount = std::clamp(step.lineCountBefore, 1, std::max(poem.capacity(), 1));
  applyIdentity(step.identityBefore, poem, fileName, ownFileName);
  const CursorPlace place = step.cursorBefore;
  // The total is left alone, since the step only changes stacks.
  redo_.push_back(std::move(step));
  return place;
}

std::optional<CursorPlace> EditHistory::redo(PoemBuffer& poem, std::string& fileName, std::string* ownFileName) {
  runOpen_ = false;
  if (redo_.empty()) return std::nullopt;
  EditStep step = std::move(redo_.back());
  redo_.pop_back();
  spliceLines(poem, step.firstLine, step.before.size(), step.after);
  poem.lineCount = std::clamp(step.lineCountAfter, 1, std::max(poem.capacity(), 1));
  applyIdentity(step.identityAfter, poem, fileName, ownFileName);
  const CursorPlace place = step.cursorAfter;
  undo_.push_back(std::move(step));
  return place;
}

void EditHistory::clear() {
  undo_.clear();
  redo_.clear();
  bytes_ = 0;
  runOpen_ = false;
}

}  // namespace lyra
