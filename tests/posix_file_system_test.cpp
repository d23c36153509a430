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

#include "platform/FileNames.h"
#include "platform/PosixFileSystem.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::string>;
// With this limit a read keeps at most 500 records of at most 1024 bytes each. The poems in most
// tests lie far below both bounds, so only the test with oversized files meets them.
constexpr RecordLimits kRoomy{500, 1024};

// Directory iteration has no fixed order, so the names are sorted before they are compared. Tests
// compare the whole listing, which makes a left-over temporary file or a second spelling of a name
// show up as a failure.
std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Only a ProgramError is turned into a result; any other exception passes through and fails the
// test. When the body returns normally, the failure is recorded here and the kind returned
// afterwards is only a filler.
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
  // The child leaves through _exit so that it never returns into the test runner and never runs
  // the fixture's destructor, which would act on directories the parent still uses. The result
  // travels as an exit status, so it has to fit in 0 to 255.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives -1, which no exit status can equal, so it cannot pass for a
  // result of the body.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives the error as a number so that it can cross the process boundary as an exit status, with 0
// for a body that raised nothing. A gtest failure recorded in the child would not reach the
// parent, so this reports nothing itself.
int kindNumberRaisedBy(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramError& error) {
    return kindNumber(error.kind());
  }
  return 0;
}

// Each test runs with a fresh temporary directory as the current one, because the file system is
// given bare names such as POEM.POM. The second directory stands for the user's home and is what
// drive D leads to.
class FileSystemTest : public ::testing::Test {
 protected:
  FileSystemTest() : previous_(fs::current_path()) { fs::current_path(dir.path()); }
  ~FileSystemTest() override {
    // The process has to step out of the temporary directory before the members that own it are
    // destroyed. The overload taking an error code is used because a destructor must not throw.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
  }

  // Declaration order matters here: the old directory is recorded first, and the home must exist
  // before the file system that takes its path. All of them are built before the constructor body
  // changes directory.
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
  // Blanks at the end of a record are kept, so "one  " becomes "one  \r\n". The zero byte needs
  // the constructor with a length, since a plain C string would stop in front of it.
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
  dir.write("UNIX.POM", "one\ntwo");
  dir.write("EMPTY.POM", "");
  // A lone line feed also ends a record, and the last line counts without any terminator, so
  // "one\ntwo" gives two records.
  EXPECT_EQ(files.readRecords("UNIX.POM", kRoomy).records, (Records{"one", "two"}));
  EXPECT_EQ(files.readRecords("EMPTY.POM", kRoomy).recordCount, 0u);
}

TEST_F(FileSystemTest, FindsNamesWithoutRegardToCase) {
  dir.write("mypoem.pom", "old\r\n");
  EXPECT_EQ(files.readRecords("MYPOEM.POM", kRoomy).records, (Records{"old"}));
  // The write must replace the file under its existing lower-case spelling; creating MYPOEM.POM
  // beside it would leave two files in the listing.
  files.writeRecords("MYPOEM.POM", {"new"});
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"mypoem.pom"}));
  EXPECT_EQ(dir.read("mypoem.pom"), "new\r\n");
  files.removeFile("MYPOEM.POM");
  EXPECT_TRUE(namesIn(dir.path()).empty());

  // The exact spelling wins when both exist.
  dir.write("TWO.POM", "upper\r\n");
  // This half needs a file system that tells case apart; otherwise the second write would replace
  // the first file.
  dir.write("two.pom", "lower\r\n");
  EXPECT_EQ(files.readRecords("two.pom", kRoomy).records, (Records{"lower"}));
  EXPECT_EQ(files.readRecords("TWO.POM", kRoomy).records, (Records{"upper"}));
}

TEST_F(FileSystemTest, RefusesNamesThatAreNotPlainBeforeAskingTheSystem) {
  fs::create_directory(dir.path() / "inner");
  // Working one level down means that a "../OUT.POM" wrongly let through would land in the outer
  // temporary directory, where the listing after the loop would reveal it.
  fs::current_path(dir.path() / "inner");
  // Besides paths with either kind of slash, the list has a name of nine characters before the
  // dot, one with two dots and one with a space.
  for (const char* name : {"../OUT.POM", "/tmp/OUT.POM", "..\\OUT.POM", "NINECHARS.POM",
                                  "A.POM.POM", "MY POEM.POM", ""}) {
    EXPECT_EQ(kindRaisedBy([&] { files.writeRecords(name, {"x"}); }), ErrorKind::BadFileName) << name;
    EXPECT_EQ(kindRaisedBy([&] { files.readRecords(name, kRoomy); }), ErrorKind::BadFileName) << name;
    EXPECT_EQ(kindRaisedBy([&] { files.removeFile(name); }), ErrorKind::BadFileName) << name;
  }
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"inner"}));
  EXPECT_TRUE(namesIn(dir.path() / "inner").empty());
}

TEST_F(FileSystemTest, MissingFilesAndDirectories) {
  EXPECT_EQ(kindRaisedBy([&] { files.readRecords("NONE.POM", kRoomy); }), ErrorKind::FileNotFound);
  EXPECT_EQ(kindRaisedBy([&] { files.removeFile("NONE.POM"); }), ErrorKind::FileNotFound);
  // A directory under the wanted name exists but cannot be used as a file, so all three operations
  // report an access error and not a missing file.
  fs::create_directory(dir.path() / "A.POM");
  EXPECT_EQ(kindRaisedBy([&] { files.readRecords("A.POM", kRoomy); }), ErrorKind::PathFileAccessError);
  EXPECT_EQ(kindRaisedBy([&] { files.writeRecords("A.POM", {"x"}); }), ErrorKind::PathFileAccessError);
  EXPECT_EQ(kindRaisedBy([&] { files.removeFile("A.POM"); }), ErrorKind::PathFileAccessError);

  // The poem directory itself has gone.
  fs::create_directory(dir.path() / "gone");
  // Removing the directory while the process stands in it leaves a current directory in which
  // nothing can be created. That is reported as a missing path, unlike the missing file above.
  fs::current_path(dir.path() / "gone");
  fs::remove(dir.path() / "gone");
  EXPECT_EQ(kindRaisedBy([&] { files.writeRecords("POEM.POM", {"x"}); }), ErrorKind::PathNotFound);
}

TEST_F(FileSystemTest, AFileThatIsNoRegularFileIsRefusedWithoutWaiting) {
  // Opening a pipe for reading normally blocks until a writer appears, and none ever does here, so
  // a plain blocking open would hang the test.
  ASSERT_EQ(::mkfifo((dir.path() / "PIPE.POM").c_str(), 0600), 0);
  EXPECT_EQ(kindRaisedBy([&] { files.readRecords("PIPE.POM", kRoomy); }), ErrorKind::PathFileAccessError);
}

TEST_F(FileSystemTest, HostileFilesAreReadWithinTheLimits) {
  std::string manyLines;
  for (int i = 0; i < 80000; ++i) manyLines += "line\r\n";
  dir.write("MANY.POM", manyLines);
  dir.write("WIDE.POM", std::string(100000, 'w') + "\r\n");
  // Reading goes on counting after the limit is reached: 500 records are kept, yet the count
  // covers all 80000.
  RecordRead many = files.readRecords("MANY.POM", kRoomy);
  EXPECT_EQ(many.records.size(), 500u);
  EXPECT_EQ(many.recordCount, 80000u);
  RecordRead wide = files.readRecords("WIDE.POM", kRoomy);
  // Record numbers start at 1. The record of 100000 bytes is cut to 1024, and its number tells the
  // caller that this happened.
  EXPECT_EQ(wide.firstOverlongRecord, 1u);
  EXPECT_EQ(wide.records.at(0).size(), 1024u);
}

TEST_F(FileSystemTest, ReplacingKeepsTheFilesPermissions) {
  dir.write("POEM.POM", "old\r\n");
  // These bits are 0662. Under a umask of 022 a newly created file would end up with 0640, so the
  // replacement needs its mode set explicitly to match the old file.
  const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::group_write | fs::perms::others_write;  // more than the umask lets through
  fs::permissions(dir.path() / "POEM.POM", kept);
  files.writeRecords("POEM.POM", {"new"});
  EXPECT_EQ(fs::status(dir.path() / "POEM.POM").permissions(), kept);
}

// Faults the system cannot be made to produce: the old file stays whole and
// the half-made file goes.
TEST_F(FileSystemTest, FailedFlushOrRenameLeavesTheOldFile) {
  struct Case {
    PosixFileSystem::WriteStep step;
    int errorNumber;
    ErrorKind kind;
  };
  // The two flush cases differ only in the error number, which shows that the number, and not the
  // step alone, decides the kind raised.
  for (Case c : {Case{PosixFileSystem::WriteStep::Flush, EIO, ErrorKind::DiskMediaError},
                 Case{PosixFileSystem::WriteStep::Flush, ENOSPC, ErrorKind::DiskFull},
                 Case{PosixFileSystem::WriteStep::Rename, EACCES, ErrorKind::PathFileAccessError}}) {
    dir.write("POEM.POM", "old poem\r\n");
    // An armed fault is used up by one write, so it is set again for each case.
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
  const Records longPoem(50, std::string(60, 'x'));
  int status = statusOfChild([&] {
    // Exceeding the file size limit raises SIGXFSZ, which would kill the child by default. Once it
    // is ignored, the write fails with an error that the file system can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The poem takes 50 records of 62 bytes, 3100 in all, so it cannot fit in 512. The limit holds
    // for a whole process, hence the child.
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
  // Marks a child that could not set up the attempt. It must fit in an exit status and differ from
  // the number of every error kind expected here.
  constexpr int kCannotDropPrivileges = 200;
  const fs::path readOnly = dir.path() / "ro";
  fs::create_directory(readOnly);
  {
    std::ofstream(readOnly / "OLD.POM", std::ios::binary) << "old\r\n";
  }
  // Others get the right to pass through the outer directory, so that the ordinary user can reach
  // the two directories inside it.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(readOnly / "OLD.POM", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  // A read-only file in a directory that would let it be replaced.
  const fs::path writable = dir.path() / "rw";
  fs::create_directory(writable);
  // The copy takes over the read-only permissions of its source, so this has to come after they
  // are set.
  fs::copy_file(readOnly / "OLD.POM", writable / "OLD.POM");
  fs::permissions(writable, fs::perms::all);
  auto attempt = [&](const fs::path& where, const std::function<void()>& body) {
    return statusOfChild([&] {
      // The group is changed first, because a process that has given up the superuser's identity
      // may no longer change it.
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return kCannotDropPrivileges;
      if (::chdir(where.c_str()) != 0) return kCannotDropPrivileges;
      return kindNumberRaisedBy(body);
    });
  };
  const int accessError = kindNumber(ErrorKind::PathFileAccessError);
  int newFile = attempt(readOnly, [&] { files.writeRecords("NEW.POM", {"x"}); });
  if (newFile == kCannotDropPrivileges) GTEST_SKIP() << "cannot act as an ordinary user here";
  EXPECT_EQ(newFile, accessError);
  // In the writable directory the system itself would allow a rename over the file or its removal,
  // as both depend on the directory's permissions. The refusal there therefore has to come from a
  // check of the file's own permissions.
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
  // Backslashes separate the parts and each part is matched without case, so this finds Poems/old
  // below the home.
  files.changeDirectory("POEMS\\OLD");
  EXPECT_EQ(fs::current_path(), home.path() / "Poems" / "old");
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
  // The whole path is put in upper case, including the temporary directory's own part, so every
  // level has to be looked up without regard to case.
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
  // The second path has an existing first part, so a change made step by step must not stop
  // halfway in "real". A regular file counts as a missing path too.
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
  std::vector<DirectoryEntry> entries = files.list("*.POM");
  ASSERT_EQ(entries.size(), 3u);
  // The order ignores case as well: by byte value "B.POM" would come before "a.pom".
  EXPECT_EQ(entries[0].name, "a.pom");
  EXPECT_EQ(entries[1].name, "B.POM");
  EXPECT_EQ(entries[2].name, "OLD.POM");
  EXPECT_TRUE(entries[2].isDirectory);
  EXPECT_FALSE(entries[0].isDirectory);
  // The amount depends on the machine, so only its sign can be checked.
  EXPECT_GT(files.freeBytes(), 0);
}

}  // namespace
}  // namespace lyra
