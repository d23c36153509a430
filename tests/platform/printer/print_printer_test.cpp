/*
 * Tests where print jobs go and what their failures are called, both straight to a device or file
 * and through the spooler's client program. Plain files, named pipes and small shell scripts stand
 * in for printers and clients, so stalls, vanished readers and refusals can be produced at will.
 * Errors are compared by kind through one helper that runs the failing call. The last two tests
 * send whole poems through a scheduler started just for them, which is found through CUPS_SERVER
 * and stopped again when its object dies.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/printer/DefaultQueueFallback.h"
#include "platform/printer/DevicePrinter.h"
#include "platform/printer/PdfPrinter.h"
#include "platform/printer/PrinterChoice.h"
#include "platform/printer/SpoolerPrinter.h"
#include "print/PrintPoem.h"
#include "support/CapturePrinter.h"
#include "support/PdfTools.h"
#include "support/ProgramHarness.h"

namespace lyra {
namespace {

using test::TempDir;

ErrorKind kindOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramError& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no failure raised";
  return ErrorKind::IllegalFunctionCall;
}

std::string executable(const TempDir& dir, const std::string& name, const std::string& script) {
  dir.write(name, script);
  std::string path = (dir.path() / name).string();
  ::chmod(path.c_str(), 0755);
  return path;
}

TEST(DevicePrinter, JobsAreAddedToTheFileByteForByte) {
  TempDir dir;
  std::string path = (dir.path() / "printer.out").string();
  DevicePrinter printer(path);
  const std::string bytes("\x1b" "E\r\n  caf\x82\0\f\r\n", 11);
  for (int job = 0; job < 2; ++job) {
    printer.beginJob("T");
    printer.send(bytes);
    printer.endJob();
  }
  EXPECT_EQ(dir.read("printer.out"), bytes + bytes);
}

TEST(DevicePrinter, FailuresHaveThePrinterKinds) {
  TempDir dir;
  EXPECT_EQ(kindOf([&] { DevicePrinter((dir.path() / "no/such/dir/lp0").string()).beginJob("T"); }),
            ErrorKind::DeviceUnavailable);

  std::string fifo = (dir.path() / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(kindOf([&] { DevicePrinter(fifo).beginJob("T"); }), ErrorKind::DeviceUnavailable)
      << "a named pipe nobody reads is no printer";

  // A reader that takes nothing: the write stalls and times out.
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The open reader lets beginJob succeed this time. 1 << 20 bytes is more than a pipe usually
  // holds (65,536 on Linux), so the send below cannot finish.
  DevicePrinter stalled(fifo, 200);
  stalled.beginJob("T");
  EXPECT_EQ(kindOf([&] { stalled.send(std::string(1 << 20, 'x')); }), ErrorKind::DeviceTimeout);
  stalled.abandonJob();

  // A reader that went away is a printer fault.
  DevicePrinter gone(fifo, 200);
  // The job has to begin while the reader is still open; afterwards beginJob itself would fail
  // with DeviceUnavailable, as above, and send would not be tried.
  gone.beginJob("T");
  ::close(reader);
  EXPECT_EQ(kindOf([&] { gone.send("abc"); }), ErrorKind::DeviceFault);
}

TEST(PrinterChoice, EachDestinationGetsItsForm) {
  enum Form { Bytes, RawJob, PdfJob, PdfFile, PdfJobOrFile };
  struct Case {
    std::string destination;
    bool raw;
    Form form;
  };
  // Without raw, an empty name means the default queue or a file, a .pdf ending in upper or lower
  // case a PDF file, any other name with a slash a plain byte file, and a bare name a queue. Raw
  // takes the PDF away: the two queue forms become raw jobs and poem.pdf receives plain bytes.
  const std::vector<Case> cases = {
      {"", false, PdfJobOrFile},    {"office", false, PdfJob},        {"poem.pdf", false, PdfFile},
      {"/tmp/Poem.PDF", false, PdfFile}, {"/dev/usb/lp0", false, Bytes}, {"./job.prn", false, Bytes},
      {"", true, RawJob},           {"office", true, RawJob},         {"poem.pdf", true, Bytes},
      {"/dev/usb/lp0", true, Bytes},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Printer> printer = makePrinter({c.destination, c.raw}, a4Paper());
    const auto* pdf = dynamic_cast<PdfPrinter*>(printer.get());
    // The two PDF forms share one type and are told apart by jobLocation, which is empty for a job
    // that goes to a queue.
    Form form = dynamic_cast<DefaultQueueFallback*>(printer.get()) ? PdfJobOrFile
                : dynamic_cast<DevicePrinter*>(printer.get()) ? Bytes
                : dynamic_cast<SpoolerPrinter*>(printer.get()) ? RawJob
                : pdf && pdf->jobLocation().empty()            ? PdfJob
                                                               : PdfFile;
    EXPECT_EQ(form, c.form) << c.destination << (c.raw ? " --raw" : "");
  }
  // A PDF file's place is fixed at the start, whatever folder is current later.
  const std::string absolute = (std::filesystem::current_path() / "out.pdf").string();
  EXPECT_EQ(makePrinter({"out.pdf", false}, a4Paper())->jobLocation(), absolute);
}

TEST(SpoolerPrinter, ArgumentVectorIsFixedAndTheJobGoesOnStandardInput) {
  TempDir dir;
  // The script writes next to itself, through $0, each argument in brackets and the whole of its
  // standard input. The brackets make argument boundaries visible: "[-d][office]" is two
  // arguments.
  const std::string client = executable(dir, "fake-lp",
                                        "#!/bin/sh\n"
                                        "for a in \"$@\"; do printf '[%s]' \"$a\"; done > \"$0.args\"\n"
                                        "cat > \"$0.job\"\n");
  const std::string bytes("\x1b" "4\r\n     a;b `c` $(d)\r\n\f\r\n\x1b@\r\n");
  struct Case {
    std::string queue;
    SpooledAs spooledAs;
    std::string args;
  };
  // Only a Document job passes the title. The title and one queue name hold shell syntax: each
  // must arrive as one argument, and a shell that ran them would create the file pwned.
  for (const Case& c : {Case{"", SpooledAs::RawBytes, "[-o][raw]"},
                        Case{"office", SpooledAs::RawBytes, "[-o][raw][-d][office]"},
                        Case{"q; touch pwned", SpooledAs::RawBytes, "[-o][raw][-d][q; touch pwned]"},
                        Case{"", SpooledAs::Document, "[-t][-x $(touch pwned)]"},
                        Case{"office", SpooledAs::Document, "[-t][-x $(touch pwned)][-d][office]"}}) {
    SpoolerPrinter printer(c.queue, c.spooledAs, client);
    printer.beginJob("-x $(touch pwned)");
    printer.send(bytes);
    printer.endJob();
    EXPECT_EQ(dir.read("fake-lp.args"), c.args) << c.queue;
    EXPECT_EQ(dir.read("fake-lp.job"), bytes) << c.queue;
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
  EXPECT_FALSE(dir.exists("pwned"));
}

TEST(SpoolerPrinter, ClientFailuresHaveThePrinterKinds) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string script;
    ErrorKind kind;
  };
  const std::vector<Case> cases = {
      {"no default destination, job not read",
       "#!/bin/sh\necho 'lp: Error - No default destination.' >&2\nexit 1\n",
       ErrorKind::DeviceUnavailable},
      {"unknown queue", "#!/bin/sh\necho 'lp: Error - The printer or class does not exist.' >&2\nexit 1\n",
       ErrorKind::DeviceUnavailable},
      {"queue refusing jobs",
       "#!/bin/sh\ncat >/dev/null\necho 'lp: Destination \"q\" is not accepting jobs.' >&2\nexit 1\n",
       ErrorKind::DeviceFault},
      {"silent failure", "#!/bin/sh\ncat >/dev/null\nexit 3\n", ErrorKind::DeviceFault},
  };
  for (const Case& c : cases) {
    SpoolerPrinter printer("q", SpooledAs::RawBytes, executable(dir, "client", c.script));
    printer.beginJob("T");
    // More than a pipe holds, so a client that never reads is noticed too.
    printer.send(std::string(200000, 'x'));
    // send stands outside kindOf, so it must not throw even when the client has already exited;
    // the failure has to come from endJob.
    EXPECT_EQ(kindOf([&] { printer.endJob(); }), c.kind) << c.name;
  }
  EXPECT_EQ(kindOf([&] { SpoolerPrinter("q", SpooledAs::RawBytes, (dir.path() / "no-such-client").string()).beginJob("T"); }),
            ErrorKind::DeviceUnavailable);
}

TEST(SpoolerPrinter, ClientThatStopsReadingTimesOut) {
  TempDir dir;
  // exec makes sleep take the shell's place, so stopping the client stops the sleep as well and no
  // child is left holding the pipe.
  SpoolerPrinter printer("q", SpooledAs::RawBytes, executable(dir, "stuck", "#!/bin/sh\nexec sleep 30\n"), 200,
                         200);
  printer.beginJob("T");
  EXPECT_EQ(kindOf([&] { printer.send(std::string(1 << 20, 'x')); }), ErrorKind::DeviceTimeout);
  auto before = std::chrono::steady_clock::now();
  printer.abandonJob();  // the stuck client is stopped, not waited for
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

// A private scheduler with one queue without a driver, whose backend writes
// each job, and its title, to a file: the whole way from the print job to
// the "paper".
class PrivateSpooler {
 public:
  // Returns false with reason set when the scheduler cannot be had, so a test can skip. The
  // folders and both configuration files must be there before the fork, and CUPS_SERVER must be
  // set before lpadmin runs, or the queue would be added to another scheduler.
  bool start() {
    for (const char* tool : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/bin/lp"})
      if (::access(tool, X_OK) != 0) return skip(std::string(tool) + " is not installed");
    if (::geteuid() != 0) return skip("a private scheduler needs root");
    const auto& root = dir_.path();
    for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "out", "bin/backend"})
      std::filesystem::create_directories(root / sub);
    // 0777 without write for group and others is 0755. out and spool/tmp are opened to all below,
    // because the scheduler runs such a backend as an unprivileged user.
    std::filesystem::permissions(root, std::filesystem::perms::all & ~std::filesystem::perms::others_write &
                                           ~std::filesystem::perms::group_write);
    std::filesystem::permissions(root / "out", std::filesystem::perms::all);
    std::filesystem::permissions(root / "spool/tmp", std::filesystem::perms::all);
    for (const char* sub : {"filter", "daemon", "cgi-bin", "notifier", "monitor", "driver"})
      std::filesystem::create_directory_symlink(std::filesystem::path("/usr/lib/cups") / sub,
                                                root / "bin" / sub);
    // Called without arguments, a backend lists its devices. With a job, $3 is the title and $6
    // the file, or the data comes on standard input when there is none. The job is written to
    // .part and then renamed, so job.prn appears only when it is complete.
    dir_.write("bin/backend/capture",
               "#!/bin/sh\n[ $# -eq 0 ] && { echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; }\n"
               "out=${DEVICE_URI#capture:}\n"
               "printf '%s' \"$3\" > \"$out.title\"\n"
               "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
               "mv \"$out.part\" \"$out\"\n");
    ::chmod((root / "bin/backend/capture").c_str(), 0755);
    socket_ = (root / "cups.sock").string();
    dir_.write("etc/cupsd.conf", "Listen " + socket_ +
                                     "\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                                     "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                     "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n");
    const std::string r = root.string();
    dir_.write("etc/cups-files.conf", "ServerRoot " + r + "/etc\nServerBin " + r + "/bin\nRequestRoot " + r +
                                          "/spool\nTempDir " + r + "/spool/tmp\nCacheDir " + r +
                                          "/cache\nStateDir " + r + "/state\nErrorLog " + r +
                                          "/log/error_log\nAccessLog " + r + "/log/access_log\nPageLog " +
                                          r + "/log/page_log\n");
    // -f keeps the scheduler in the foreground, so pid_ is the process to stop later. The child
    // leaves through _exit when execl fails, so it does not run the test program's own exit
    // handlers.
    pid_ = ::fork();
    if (pid_ == 0) {
      int nullFd = ::open("/dev/null", O_RDWR);
      ::dup2(nullFd, 0);
      ::dup2(nullFd, 1);
      ::dup2(nullFd, 2);
      std::string conf = r + "/etc/cupsd.conf", files = r + "/etc/cups-files.conf";
      ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
      ::_exit(127);
    }
    // Copied into a string before setenv can make the pointer stale. An unset and an empty
    // variable look the same here, and the destructor unsets both.
    previousServer_ = std::getenv("CUPS_SERVER") ? std::getenv("CUPS_SERVER") : "";
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!std::filesystem::exists(socket_)) return skip("the private scheduler did not start");
    std::string device = "capture:" + (root / "out/job.prn").string();
    if (runAndWait({"/usr/sbin/lpadmin", "-p", "lyraform_raw", "-E", "-v", device.c_str()}) != 0)
      return skip("the raw queue could not be added");
    return true;
  }

  ~PrivateSpooler() {
    // pid_ is still -1 when start stopped early, and kill with -1 would signal every process it
    // may reach. The wait lets the scheduler end before dir_ is destroyed.
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status;
      ::waitpid(pid_, &status, 0);
    }
    if (!socket_.empty()) {
      if (previousServer_.empty())
        ::unsetenv("CUPS_SERVER");
      else
        ::setenv("CUPS_SERVER", previousServer_.c_str(), 1);
    }
  }

  // What the queue's "paper" received, once the whole job is there.
  std::string printedJob() {
    for (int i = 0; i < 200 && !dir_.exists("out/job.prn"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return dir_.read("out/job.prn");
  }

  // Call it after printedJob: the backend writes the title before the job gets its final name, so
  // by then it is there.
  std::string jobTitle() const { return dir_.read("out/job.prn.title"); }

  std::string reason;

 private:
  bool skip(std::string why) {
    reason = std::move(why);
    return false;
  }
  // Gives the exit status, 127 when the program cannot be run and -1 when a signal ended it. execv
  // needs the null added at the end of the arguments.
  static int runAndWait(std::vector<const char*> argv) {
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
      int nullFd = ::open("/dev/null", O_RDWR);
      ::dup2(nullFd, 1);
      ::dup2(nullFd, 2);
      ::execv(argv[0], const_cast<char* const*>(argv.data()));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempDir dir_;
  pid_t pid_ = -1;
  std::string socket_;
  std::string previousServer_;
};

TEST(SpoolerPrinter, RawJobThroughTheRealSpoolerArrivesByteForByte) {
  PrivateSpooler spooler;
  if (!spooler.start()) GTEST_SKIP() << spooler.reason;
  test::ProgramHarness h;
  SpoolerPrinter printer("lyraform_raw");
  test::rebuildProgram(h, h.files, printer);
  h.setPoem({"Shall I compare thee", "caf\x82 \xb0\xb1", ""});
  h.settings().printCodes = "\x1b" "E";
  // Two lines a page put a form feed after the second line. The empty third line is still printed,
  // as the five margin blanks, and the job ends with its own form feed and the reset code ESC @.
  h.settings().pageLength = 2;
  printWholePoem(*h.program);
  EXPECT_EQ(spooler.printedJob(),
            "\x1b" "E\r\n     Shall I compare thee\r\n     caf\x82 \xb0\xb1\r\n\f\r\n     \r\n"
            "\f\r\n\x1b@\r\n");
}

TEST(SpoolerPrinter, PdfJobThroughTheRealSpoolerHoldsThePoem) {
  PrivateSpooler spooler;
  if (!spooler.start()) GTEST_SKIP() << spooler.reason;
  if (!test::havePdfTools()) GTEST_SKIP() << "poppler-utils is not installed";
  test::ProgramHarness h;
  // A bare queue name without raw makes a PDF job, which the queue passes on unchanged as it has
  // no driver.
  std::unique_ptr<Printer> printer = makePrinter({"lyraform_raw", false}, a4Paper());
  test::rebuildProgram(h, h.files, *printer);
  h.setPoem({"Shall I compare thee", "  caf\x82 \xb0\xb1"});
  h.settings().fileName = "SONNET";
  printWholePoem(*h.program);
  const std::string job = spooler.printedJob();
  ASSERT_EQ(job.substr(0, 5), "%PDF-");
  EXPECT_EQ(spooler.jobTitle(), "SONNET");
  TempDir dir;
  dir.write("job.pdf", job);
  EXPECT_EQ(test::pdfLayoutText((dir.path() / "job.pdf").string()), "Shall I compare thee\n  café ░▒\n\f");
}

}  // namespace
}  // namespace lyra
