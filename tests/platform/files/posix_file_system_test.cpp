// The file-system layer against real files in a temporary directory.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/files/FileNames.h"
#include "platform/files/PosixFileSystem.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::string>;
// At most 500 records of 1024 bytes each are kept, more than the ordinary poems here need.
constexpr RecordLimits kRoomy{500, 1024};

// A directory iterator gives names in no fixed order, so they are sorted before a comparison.
// Names with a leading dot are listed too, which is how a temporary file left behind shows up.
std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Catches ProgramError alone; another exception reaches the test framework and fails the test
// there. If the body raises nothing, the failure is recorded at once, and the kind returned after
// it has no meaning.
template <typename Body>
ErrorKind kindRaisedBy(Body&& body) {
  try {
    body();
  } catch (const ProgramError& error) {
    return error.kind();
  }
  ADD_FAILURE() << "nothing raised";
  return ErrorKind::IllegalFunctionCall;
}

// Runs `body` in a child process (for process-wide limits and identities)
// and gives the status it exits with.
int statusOfChild(const std::function<int()>& body) {
  pid_t child = ::fork();
  // _exit leaves without destructors or exit handlers, so the child cannot tear down the fixture
  // the parent still uses. The body's result must lie in 0 to 255, as an exit status holds no
  // more.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Turns a raised error into a number that can cross from child to parent as an exit status, with 0
// for no error. A check recorded by the test framework inside the child would be lost with it.
int kindNumberRaisedBy(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramError& error) {
    return kindNumber(error.kind());
  }
  return 0;
}

// The current directory belongs to the whole process, and the file system under test is given bare
// names, so each test runs inside its own temporary directory. The constructor notes where the
// process stood before it moves. The destructor body runs before the members are destroyed, so the
// process has left dir by the time dir goes. home is declared before files because files is built
// from its path.
class FileSystemTest : public ::testing::Test {
 protected:
  FileSystemTest() : previous_(fs::current_path()) { fs::current_path(dir.path()); }
  ~FileSystemTest() override {
    std::error_code ignored;
    // The form with an error code reports a failure without throwing; an exception leaving a
    // destructor would end the program.
    fs::current_path(previous_, ignored);
  }

  fs::path previous_;
  test::TempDir dir;
  test::TempDir home;
  PosixFileSystem files{home.path().string()};
};

TEST_F(FileSystemTest, WritesRecordsWithCarriageReturnLineFeed) {
  struct Case {
    Records records;
    std::string bytes;
  };
  // Trailing blanks are kept, and a zero byte or 0xB0 passes unchanged. The lengths 2 and 4 are
  // given because a string built from the literal alone would stop at the zero byte.
  const Case cases[] = {
      {{"one  ", "", "last line   "}, "one  \r\n\r\nlast line   \r\n"},
      {{""}, "\r\n"},
      {{std::string("\0\xB0", 2)}, std::string("\0\xB0\r\n", 4)},
  };
  for (const Case& c : cases) {
    files.writeRecords("POEM.POM", c.records);
    EXPECT_EQ(dir.read("POEM.POM"), c.bytes);
    EXPECT_EQ(files.readRecords("POEM.POM", kRoomy).records, c.records);
  }
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"POEM.POM"}));
}

TEST_F(FileSystemTest, ReadsFilesOfOtherSystemsAndZeroBytes) {
  // A bare LF ends a record as CR LF does, and a last line without a line end still counts.
  dir.write("UNIX.POM", "one\ntwo");
  dir.write("EMPTY.POM", "");
  EXPECT_EQ(files.readRecords("UNIX.POM", kRoomy).records, (Records{"one", "two"}));
  EXPECT_EQ(files.readRecords("EMPTY.POM", kRoomy).recordCount, 0u);
}

TEST_F(FileSystemTest, FindsNamesWithoutRegardToCase) {
  dir.write("mypoem.pom", "old\r\n");
  EXPECT_EQ(files.readRecords("MYPOEM.POM", kRoomy).records, (Records{"old"}));
  // A save under another spelling goes to the file already there and keeps its name; otherwise the
  // folder would end up with two poems.
  files.writeRecords("MYPOEM.POM", {"new"});
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"mypoem.pom"}));
  EXPECT_EQ(dir.read("mypoem.pom"), "new\r\n");
  files.removeFile("MYPOEM.POM");
  EXPECT_TRUE(namesIn(dir.path()).empty());

  // The exact spelling wins when both exist.
  dir.write("TWO.POM", "upper\r\n");
  dir.write("two.pom", "lower\r\n");
  EXPECT_EQ(files.readRecords("two.pom", kRoomy).records, (Records{"lower"}));
  EXPECT_EQ(files.readRecords("TWO.POM", kRoomy).records, (Records{"upper"}));
}

TEST_F(FileSystemTest, RefusesNamesThatAreNotPlainBeforeAskingTheSystem) {
  fs::create_directory(dir.path() / "inner");
  // Working one level down puts the target of "../OUT.POM" in dir, where the listing at the end
  // would show it.
  fs::current_path(dir.path() / "inner");
  for (const char* name : {"../OUT.POM", "/tmp/OUT.POM", "..\\OUT.POM", "NINECHARS.POM",
                                  "A.POM.POM", "MY POEM.POM", ""}) {
    EXPECT_EQ(kindRaisedBy([&] { files.writeRecords(name, {"x"}); }), ErrorKind::BadFileName) << name;
    // A name passed on to the system could raise another kind here, such as FileNotFound;
    // BadFileName shows that the name was judged first.
    EXPECT_EQ(kindRaisedBy([&] { files.readRecords(name, kRoomy); }), ErrorKind::BadFileName) << name;
    EXPECT_EQ(kindRaisedBy([&] { files.removeFile(name); }), ErrorKind::BadFileName) << name;
  }
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"inner"}));
  EXPECT_TRUE(namesIn(dir.path() / "inner").empty());
}

TEST_F(FileSystemTest, MissingFilesAndDirectories) {
  EXPECT_EQ(kindRaisedBy([&] { files.readRecords("NONE.POM", kRoomy); }), ErrorKind::FileNotFound);
  EXPECT_EQ(kindRaisedBy([&] { files.removeFile("NONE.POM"); }), ErrorKind::FileNotFound);
  fs::create_directory(dir.path() / "A.POM");
  EXPECT_EQ(kindRaisedBy([&] { files.readRecords("A.POM", kRoomy); }), ErrorKind::PathFileAccessError);
  EXPECT_EQ(kindRaisedBy([&] { files.writeRecords("A.POM", {"x"}); }), ErrorKind::PathFileAccessError);
  EXPECT_EQ(kindRaisedBy([&] { files.removeFile("A.POM"); }), ErrorKind::PathFileAccessError);

  // The poem directory itself has gone.
  fs::create_directory(dir.path() / "gone");
  fs::current_path(dir.path() / "gone");
  // The process still stands in the removed directory, where no file can be created any more. That
  // has a kind of its own, apart from a missing file.
  fs::remove(dir.path() / "gone");
  EXPECT_EQ(kindRaisedBy([&] { files.writeRecords("POEM.POM", {"x"}); }), ErrorKind::PathNotFound);
}

TEST_F(FileSystemTest, AFileThatIsNoRegularFileIsRefusedWithoutWaiting) {
  // Opening a pipe for reading normally waits for a writer, so a read that did not check first
  // would hang this test.
  ASSERT_EQ(::mkfifo((dir.path() / "PIPE.POM").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir.path() / "ZERO.POM");  // a device that never ends
  for (const char* name : {"PIPE.POM", "ZERO.POM"}) {
    EXPECT_EQ(kindRaisedBy([&] { files.readRecords(name, kRoomy); }), ErrorKind::PathFileAccessError) << name;
    // Nor is one written over: the pipe stays a pipe, the link a link.
    EXPECT_EQ(kindRaisedBy([&] { files.writeRecords(name, {"x"}); }), ErrorKind::PathFileAccessError) << name;
  }
  EXPECT_TRUE(fs::is_fifo(dir.path() / "PIPE.POM"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "ZERO.POM"));
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"PIPE.POM", "ZERO.POM"}));
}

// A file larger than the limits could hold is judged by its size, before a
// byte of it is read: a 2 GB sparse file (12 seconds of reading) as well as
// one byte over the limit.
TEST_F(FileSystemTest, AFileTooLargeForTheLimitsIsJudgedBySizeAlone) {
  constexpr RecordLimits kTwoShortLines{2, 4};  // at most 2 x (4 + CR LF) = 12 bytes
  dir.write("FITS.POM", "abcd\r\nefgh\r\n");
  dir.write("OVER.POM", "abcd\r\nefgh\r\n\n");
  const RecordRead fits = files.readRecords("FITS.POM", kTwoShortLines);
  EXPECT_FALSE(fits.tooLarge);
  EXPECT_EQ(fits.records, (Records{"abcd", "efgh"}));
  const RecordRead over = files.readRecords("OVER.POM", kTwoShortLines);
  EXPECT_TRUE(over.tooLarge);
  EXPECT_EQ(over.fileSize, 13u);

  constexpr std::uintmax_t kTwoGigabytes = 2ull << 30;
  dir.write("HUGE.POM", "");
  // Growing the file this way writes no data, so where the file system supports sparse files it
  // takes hardly any space or time.
  fs::resize_file(dir.path() / "HUGE.POM", kTwoGigabytes);
  const RecordRead huge = files.readRecords("HUGE.POM", kRoomy);
  EXPECT_TRUE(huge.tooLarge);
  EXPECT_FALSE(huge.complete());
  EXPECT_EQ(huge.fileSize, kTwoGigabytes);
  // Nothing was read, so the count is 0; a caller must look at tooLarge or complete() before
  // taking that for an empty poem.
  EXPECT_EQ(huge.recordCount, 0u);
}

TEST_F(FileSystemTest, HostileFilesAreReadWithinTheLimits) {
  std::string manyLines;
  // 80000 x 6 = 480000 bytes stay under the 500 x (1024 + 2) = 513000 above which size alone
  // decides, so this file is really read and the limit on records has to hold by itself. Reading
  // keeps 500 records but goes on counting.
  for (int i = 0; i < 80000; ++i) manyLines += "line\r\n";
  dir.write("MANY.POM", manyLines);
  dir.write("WIDE.POM", std::string(100000, 'w') + "\r\n");
  RecordRead many = files.readRecords("MANY.POM", kRoomy);
  EXPECT_EQ(many.records.size(), 500u);
  EXPECT_EQ(many.recordCount, 80000u);
  RecordRead wide = files.readRecords("WIDE.POM", kRoomy);
  // Records are numbered from 1 here, while the vector starts at 0. The record is cut to 1024
  // bytes, not dropped.
  EXPECT_EQ(wide.firstOverlongRecord, 1u);
  EXPECT_EQ(wide.records.at(0).size(), 1024u);
}

TEST_F(FileSystemTest, ReplacingKeepsTheFilesPermissions) {
  dir.write("POEM.POM", "old\r\n");
  // This is 0662. Under a umask of 022 a file created with that mode would come out as 0640, so
  // creating the new file with the right mode is not enough: it has to be set afterwards.
  const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::group_write | fs::perms::others_write;  // more than the umask lets through
  fs::permissions(dir.path() / "POEM.POM", kept);
  files.writeRecords("POEM.POM", {"new"});
  EXPECT_EQ(fs::status(dir.path() / "POEM.POM").permissions(), kept);
}

// A poem name that is a symbolic link: the file it leads to is written (and
// keeps its permissions), the link stays a link, and no temporary file is
// left beside either.
TEST_F(FileSystemTest, SavingThroughASymbolicLinkWritesWhereItLeads) {
  const fs::path elsewhere = dir.path() / "elsewhere";
  fs::create_directory(elsewhere);
  const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  struct Case {
    const char* what;
    fs::path link;         // in the poem folder
    fs::path destination;  // what the link holds
    fs::path target;       // the file it finally leads to
    bool targetExists;
  };
  // The relative link is read from the folder it lies in. The chain runs from CHAIN.POM over
  // REL2.POM to elsewhere/chain.txt, so following one step is not enough. The last link leads to
  // nothing yet, and the save has to create its target.
  const Case cases[] = {
      {"absolute, into another folder", "ABS.POM", elsewhere / "abs.txt", elsewhere / "abs.txt", true},
      {"relative", "REL.POM", "elsewhere/rel.txt", elsewhere / "rel.txt", true},
      {"a link to a link", "CHAIN.POM", "REL2.POM", elsewhere / "chain.txt", true},
      {"to a file not there yet", "NEW.POM", elsewhere / "new.txt", elsewhere / "new.txt", false},
  };
  fs::create_symlink(elsewhere / "chain.txt", dir.path() / "REL2.POM");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.targetExists) {
      std::ofstream(c.target, std::ios::binary) << "old text\r\n";
      fs::permissions(c.target, kept);
    }
    fs::create_symlink(c.destination, dir.path() / c.link);
    files.writeRecords(c.link.string(), {"new text"});
    EXPECT_TRUE(fs::is_symlink(dir.path() / c.link));
    // A save that renamed its new file onto the link would have replaced it; comparing the stored
    // destination also catches a link that was made again differently.
    EXPECT_EQ(fs::read_symlink(dir.path() / c.link), c.destination);
    std::ifstream in(c.target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new text\r\n");
    if (c.targetExists) {
      EXPECT_EQ(fs::status(c.target).permissions(), kept);
    }
    EXPECT_EQ(files.readRecords(c.link.string(), kRoomy).records, (Records{"new text"}));
  }
  EXPECT_EQ(namesIn(dir.path()),
            (std::vector<std::string>{"ABS.POM", "CHAIN.POM", "NEW.POM", "REL.POM", "REL2.POM", "elsewhere"}));
  EXPECT_EQ(namesIn(elsewhere), (std::vector<std::string>{"abs.txt", "chain.txt", "new.txt", "rel.txt"}));
}

// In a folder anyone may write to (as /tmp), a link someone else put there
// is not followed: it could lead a save onto any file of the writer's.
TEST_F(FileSystemTest, ALinkOfAnotherUserInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to give the link another owner";
  fs::permissions(dir.path(), fs::perms::all | fs::perms::sticky_bit);
  home.write("private.txt", "mine\r\n");
  fs::create_symlink(home.path() / "private.txt", dir.path() / "WORKFILE.POM");
  // lchown changes the owner of the link itself; chown would follow it and give away private.txt.
  ASSERT_EQ(::lchown((dir.path() / "WORKFILE.POM").c_str(), 65534, 65534), 0);
  EXPECT_EQ(kindRaisedBy([&] { files.writeRecords("WORKFILE.POM", {"poem"}); }), ErrorKind::PathFileAccessError);
  EXPECT_EQ(home.read("private.txt"), "mine\r\n");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "WORKFILE.POM"));
  // The writer's own link there is followed as anywhere.
  fs::remove(dir.path() / "WORKFILE.POM");
  // The same link to the same target, now owned by the writer, so the owner is what decides.
  fs::create_symlink(home.path() / "private.txt", dir.path() / "WORKFILE.POM");
  files.writeRecords("WORKFILE.POM", {"poem"});
  EXPECT_EQ(home.read("private.txt"), "poem\r\n");
}

// A file with two names is rewritten in place, so both show the new poem;
// a failure at any step puts the old text back in place. Either way the
// safety copy made first is gone afterwards.
TEST_F(FileSystemTest, AHardLinkedPoemIsRewrittenInPlace) {
  using Step = PosixFileSystem::WriteStep;
  const std::string old = "the old poem\r\nof two lines\r\n";
  dir.write("POEM.POM", old);
  fs::create_hard_link(dir.path() / "POEM.POM", dir.path() / "OTHER.POM");
  const fs::perms permissions = fs::status(dir.path() / "POEM.POM").permissions();
  struct Case {
    const char* what;
    Records records;
    std::optional<Step> failingStep;
    ErrorKind kind = ErrorKind::DiskMediaError;
  };
  // The 28 bytes of old text must come back in both directions. When 20 x 42 = 840 bytes were to
  // be written, the surplus has to be cut off; when it was the 7 of "short", the overwritten start
  // has to be put back. In the last case the safety copy already fails, so the poem must not have
  // been touched at all.
  const Case cases[] = {
      {"a write fails part-way, longer text", Records(20, std::string(40, 'n')), Step::Write},
      {"a write fails part-way, shorter text", {"short"}, Step::Write},
      {"the flush fails", {"flushed"}, Step::Flush},
      {"the safety copy cannot be made", {"x"}, Step::Create, ErrorKind::TooManyFiles},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    files.failNextWriteAt(*c.failingStep, c.kind == ErrorKind::TooManyFiles ? EMFILE : EIO);
    EXPECT_EQ(kindRaisedBy([&] { files.writeRecords("POEM.POM", c.records); }), c.kind);
    EXPECT_EQ(dir.read("POEM.POM"), old);
    EXPECT_EQ(dir.read("OTHER.POM"), old);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"OTHER.POM", "POEM.POM"}));
  }
  // The longer text comes first, so the 7 bytes of the second must also cut the file down from
  // 840.
  for (const Records& records : {Records(20, std::string(40, 'n')), Records{"short"}}) {
    files.writeRecords("POEM.POM", records);
    std::string bytes;
    for (const std::string& record : records) bytes += record + "\r\n";
    EXPECT_EQ(dir.read("POEM.POM"), bytes);
    EXPECT_EQ(dir.read("OTHER.POM"), bytes);
    // Replacing POEM.POM by a new file would leave it with one name, and OTHER.POM with the old
    // text.
    EXPECT_EQ(fs::hard_link_count(dir.path() / "POEM.POM"), 2u);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"OTHER.POM", "POEM.POM"}));
  }
  EXPECT_EQ(fs::status(dir.path() / "POEM.POM").permissions(), permissions);
}

// A new poem gets what the umask leaves of 0666; a replaced file keeps its
// owner, also where only writing in place can keep it (a file of another
// user's that this one may write).
TEST_F(FileSystemTest, NewFilesFollowTheUmaskAndOldOnesKeepTheirOwner) {
  // 0666 without the bits of 027 leaves 0640. The umask holds for the whole process, so it is put
  // back right after the save.
  const mode_t previous = ::umask(027);
  files.writeRecords("NEW.POM", {"x"});
  ::umask(previous);
  struct stat info {};
  ASSERT_EQ(::stat("NEW.POM", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to make files of other owners";
  dir.write("THEIRS.POM", "old\r\n");
  ASSERT_EQ(::chown("THEIRS.POM", 65534, 65534), 0);
  files.writeRecords("THEIRS.POM", {"new"});  // the superuser gives the new file the old owner
  ASSERT_EQ(::stat("THEIRS.POM", &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);

  dir.write("ROOTS.POM", "old\r\n");
  // The file gets 0666 and the folder 0777, so an ordinary user may write the file and also create
  // the safety copy beside it.
  fs::permissions(dir.path() / "ROOTS.POM", fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
  fs::permissions(dir.path(), fs::perms::all);
  const int status = statusOfChild([&] {
    // The group is changed first, since after setuid the process no longer has the right to do it.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 1;
    return kindNumberRaisedBy([&] { files.writeRecords("ROOTS.POM", {"new by another"}); });
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(dir.read("ROOTS.POM"), "new by another\r\n");
  ASSERT_EQ(::stat("ROOTS.POM", &info), 0);
  // A new file made by the child would belong to 65534; owner 0 shows that the old one was written
  // in place.
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"NEW.POM", "ROOTS.POM", "THEIRS.POM"}));
}

// The program's own temporary files of processes that have gone are
// removed: by the clean-up at start, and before every save. Those of a
// running process stay, and so does every other file.
TEST_F(FileSystemTest, StaleTempFilesOfGoneProcessesAreRemoved) {
  // Gives the id of a process that has just ended. It must be waited for, since a finished child
  // keeps its id until then and could still pass for a running process.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string goneTemp = ".lyraform-" + std::to_string(gone) + "-0.tmp";
  // The parent of the test process is running during the test, so its id marks a temporary file
  // still in use.
  const std::string running = ".lyraform-" + std::to_string(::getppid()) + "-3.tmp";
  // Near misses of a temporary file's name: another ending, an id that is no number, no leading
  // dot, and something after the ending. A looser pattern would delete them.
  const std::vector<std::string> keptNames = {
      running,
      ".lyraform-" + std::to_string(gone) + "-1.safe",  // a safety copy: maybe the one whole poem
      ".lyraform-x-1.tmp",
      "lyraform-" + std::to_string(gone) + "-0.tmp",
      ".lyraform-" + std::to_string(gone) + "-0.tmp.POM",
      "POEM.POM",
  };
  for (const std::string& name : keptNames) dir.write(name, "kept\r\n");
  fs::create_directory(dir.path() / (".lyraform-" + std::to_string(gone) + "-2.tmp"));
  std::vector<std::string> kept = keptNames;
  kept.push_back(".lyraform-" + std::to_string(gone) + "-2.tmp");
  std::sort(kept.begin(), kept.end());

  dir.write(goneTemp, "half a poem");
  files.removeStaleTempFiles();
  EXPECT_EQ(namesIn(dir.path()), kept);

  dir.write(goneTemp, "half a poem");
  files.writeRecords("POEM.POM", {"saved"});
  EXPECT_EQ(namesIn(dir.path()), kept);

  dir.write(goneTemp, "half a poem");
  test::ProgramHarness h;  // a program started in this folder
  const std::vector<std::string> before = namesIn(h.poemDir.path());
  h.poemDir.write(goneTemp, "half a poem");
  h.poemDir.write(running, "kept");
  h.run();
  std::vector<std::string> after = before;
  after.push_back(running);
  std::sort(after.begin(), after.end());
  EXPECT_EQ(namesIn(h.poemDir.path()), after);
}

// Faults the system cannot be made to produce: the old file stays whole and
// the half-made file goes.
TEST_F(FileSystemTest, FailedFlushOrRenameLeavesTheOldFile) {
  struct Case {
    PosixFileSystem::WriteStep step;
    int errorNumber;
    ErrorKind kind;
  };
  // Pairs a step and an error number with the kind that must come out. The flush appears twice,
  // since ENOSPC has to be told as a full disk and EIO as a fault of the medium.
  for (Case c : {Case{PosixFileSystem::WriteStep::Flush, EIO, ErrorKind::DiskMediaError},
                 Case{PosixFileSystem::WriteStep::Flush, ENOSPC, ErrorKind::DiskFull},
                 Case{PosixFileSystem::WriteStep::Rename, EACCES, ErrorKind::PathFileAccessError}}) {
    dir.write("POEM.POM", "old poem\r\n");
    files.failNextWriteAt(c.step, c.errorNumber);
    EXPECT_EQ(kindRaisedBy([&] { files.writeRecords("POEM.POM", {"new poem"}); }), c.kind);
    EXPECT_EQ(dir.read("POEM.POM"), "old poem\r\n");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"POEM.POM"}));
  }
  files.writeRecords("POEM.POM", {"new poem"});  // the fault was for one write only
  EXPECT_EQ(dir.read("POEM.POM"), "new poem\r\n");
}

TEST_F(FileSystemTest, FullDiskLeavesTheOldFileByteForByte) {
  const std::string old = "the old poem, kept whole\r\n";
  dir.write("POEM.POM", old);
  // 50 x (60 + 2) = 3100 bytes, well past the limit of 512 set below, so the write breaks off
  // part-way.
  const Records longPoem(50, std::string(60, 'x'));
  int status = statusOfChild([&] {
    // Passing the file size limit sends SIGXFSZ, which by default kills the process. With the
    // signal ignored the write fails with EFBIG instead, and that has to be reported as DiskFull.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 512;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return kindNumberRaisedBy([&] { files.writeRecords("POEM.POM", longPoem); });
  });
  EXPECT_EQ(status, kindNumber(ErrorKind::DiskFull));
  EXPECT_EQ(dir.read("POEM.POM"), old);
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"POEM.POM"}));
}

// Permission bits do not stop the superuser, so the attempt runs as an
// ordinary user in a child process where the tests run as root.
TEST_F(FileSystemTest, ReadOnlyDirectoryAndFile) {
  constexpr int kCannotDropPrivileges = 200;
  const fs::path readOnly = dir.path() / "ro";
  fs::create_directory(readOnly);
  {
    // Written while the folder still allows it; the write bits are taken away afterwards.
    std::ofstream(readOnly / "OLD.POM", std::ios::binary) << "old\r\n";
  }
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(readOnly / "OLD.POM", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  // A read-only file in a directory that would let it be replaced.
  const fs::path writable = dir.path() / "rw";
  fs::create_directory(writable);
  // copy_file takes the permissions along, so the copy is read-only as well.
  fs::copy_file(readOnly / "OLD.POM", writable / "OLD.POM");
  fs::permissions(writable, fs::perms::all);
  auto attempt = [&](const fs::path& where, const std::function<void()>& body) {
    return statusOfChild([&] {
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return kCannotDropPrivileges;
      if (::chdir(where.c_str()) != 0) return kCannotDropPrivileges;
      return kindNumberRaisedBy(body);
    });
  };
  const int accessError = kindNumber(ErrorKind::PathFileAccessError);
  int newFile = attempt(readOnly, [&] { files.writeRecords("NEW.POM", {"x"}); });
  if (newFile == kCannotDropPrivileges) GTEST_SKIP() << "cannot act as an ordinary user here";
  EXPECT_EQ(newFile, accessError);
  // POSIX lets a user who may write to a directory replace or remove a read-only file in it. In
  // "rw" the refusal therefore has to come from a check on the file itself, not from the system
  // call.
  for (const fs::path& where : {readOnly, writable}) {
    EXPECT_EQ(attempt(where, [&] { files.writeRecords("OLD.POM", {"x"}); }), accessError) << where;
    EXPECT_EQ(attempt(where, [&] { files.removeFile("OLD.POM"); }), accessError) << where;
    EXPECT_EQ(namesIn(where), (std::vector<std::string>{"OLD.POM"}));
  }
}

TEST_F(FileSystemTest, DrivesThatDoNotExist) {
  const std::string before = files.currentDirectory();
  for (const char* drive : {"A", "b", "E", "f", "1", ""})
    EXPECT_EQ(kindRaisedBy([&] { files.changeDrive(drive); }), ErrorKind::DeviceUnavailable) << drive;
  EXPECT_EQ(kindRaisedBy([&] { files.changeDirectory("E:\\POEMS"); }), ErrorKind::DeviceUnavailable);
  EXPECT_EQ(files.currentDirectory(), before);
  PosixFileSystem homeless{""};
  EXPECT_EQ(kindRaisedBy([&] { homeless.changeDrive("D"); }), ErrorKind::DeviceUnavailable);
}

TEST_F(FileSystemTest, DriveDIsTheHomeAndEachDriveKeepsItsDirectory) {
  const std::string start = files.currentDirectory();
  fs::create_directories(home.path() / "Poems" / "old");
  files.changeDrive("d");
  EXPECT_EQ(fs::current_path(), home.path());
  // Backslashes separate folders and case is ignored, so this finds Poems/old below the home.
  files.changeDirectory("POEMS\\OLD");
  EXPECT_EQ(fs::current_path(), home.path() / "Poems" / "old");
  // Going to the other drive and back returns to the directory last used on each: start on C,
  // Poems/old on D.
  files.changeDrive("C");
  EXPECT_EQ(files.currentDirectory(), start);
  files.changeDrive("D");
  EXPECT_EQ(fs::current_path(), home.path() / "Poems" / "old");
  files.changeDirectory("");
  EXPECT_EQ(fs::current_path(), home.path());
  // The way back at the end: the leading "/" of a reported path is drive C.
  files.changeDrive(start.substr(0, 1));
  files.changeDirectory(start);
  EXPECT_EQ(files.currentDirectory(), start);
}

TEST_F(FileSystemTest, DriveCIsTheRootAndNamesAreFoundWithoutCase) {
  fs::create_directories(dir.path() / "Ann" / "poems");
  // The whole path is put in capitals, so each folder from the root down has to be found without
  // regard to case, not just the last.
  const std::string upper = upperCasedAscii((dir.path() / "ann" / "POEMS").string());
  files.changeDirectory("C:" + upper);
  EXPECT_EQ(fs::current_path(), dir.path() / "Ann" / "poems");
  files.changeDirectory("");
  EXPECT_EQ(files.currentDirectory(), "/");
  std::string backslashed = (dir.path() / "Ann").string();
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  files.changeDirectory(backslashed);
  EXPECT_EQ(fs::current_path(), dir.path() / "Ann");
}

TEST_F(FileSystemTest, MissingDirectoryLeavesTheCurrentOne) {
  fs::create_directory(dir.path() / "real");
  dir.write("FILE.POM", "");
  const std::string before = files.currentDirectory();
  // The second path begins with a folder that exists, and the change must not stop halfway in it.
  // The third names a file, which counts as a missing path too.
  for (const std::string& path : {(dir.path() / "missing").string(), (dir.path() / "real" / "no").string(),
                                  (dir.path() / "FILE.POM").string()})
    EXPECT_EQ(kindRaisedBy([&] { files.changeDirectory(path); }), ErrorKind::PathNotFound) << path;
  EXPECT_EQ(files.currentDirectory(), before);
}

TEST_F(FileSystemTest, ListsMatchesWithoutCaseAndTellsDirectories) {
  dir.write("B.POM", "");
  dir.write("a.pom", "");
  dir.write("C.TXT", "");
  fs::create_directory(dir.path() / "OLD.POM");
  // Capitals in the pattern match a.pom. The order ignores case too: by byte values "B" (66) would
  // come before "a" (97).
  std::vector<DirectoryEntry> entries = files.list("*.POM");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "a.pom");
  EXPECT_EQ(entries[1].name, "B.POM");
  EXPECT_EQ(entries[2].name, "OLD.POM");
  EXPECT_TRUE(entries[2].isDirectory);
  EXPECT_FALSE(entries[0].isDirectory);
  EXPECT_GT(files.freeBytes(), 0);
}

}  // namespace
}  // namespace lyra
