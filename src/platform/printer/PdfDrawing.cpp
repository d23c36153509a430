#include "platform/printer/PdfDrawing.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include "state/ErrorKind.h"
#include "platform/files/Descriptor.h"
#include "platform/SharedLibrary.h"

namespace lyra {

namespace {

// What the child sends back: its outcome and the length of what follows,
// the PDF (outcome 0) or why it failed. With the length the answer tells by
// itself whether it came whole, even where the child's exit status cannot
// be had (a program started with SIGCHLD ignored has its children reaped
// for it).
struct Outcome {
  std::int32_t kind = 0;
  std::uint64_t length = 0;
};

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t wrote = ::write(fd, data, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    data += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
  return true;
}

void appendToString(void* closure, const char* bytes, std::size_t length) {
  try {
    static_cast<std::string*>(closure)->append(bytes, length);
  } catch (const std::bad_alloc&) {
    ::_exit(kindNumber(ErrorKind::OutOfMemory));
  }
}

// The child: default signal handling (the editor's handlers would wake the
// editor or put its terminal back), the module loaded and run, the result
// written to `out`. It ends with _exit: nothing of the editor's is torn down
// twice.
[[noreturn]] void drawInChild(const std::string& modulePath, const LyraPdfJob& job, int out) {
  for (int signal = 1; signal < NSIG; ++signal) ::signal(signal, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);

  Outcome outcome;
  std::string body;
  try {
    std::string whyNot;
    std::unique_ptr<SharedLibrary> module = SharedLibrary::open(modulePath, whyNot);
    auto* render = module ? reinterpret_cast<LyraPdfRender>(module->symbol(kPdfRenderSymbol)) : nullptr;
    if (!render) {
      outcome.kind = kindNumber(ErrorKind::DeviceUnavailable);
      body = module ? "the PDF module has no entry" : "no PDF module: " + whyNot;
    } else {
      char why[256] = {};
      outcome.kind = render(&job, appendToString, &body, why, sizeof why);
      if (outcome.kind != 0) body = why;
    }
  } catch (...) {
    ::_exit(kindNumber(ErrorKind::OutOfMemory));
  }
  outcome.length = body.size();
  const bool sent = writeAll(out, reinterpret_cast<const char*>(&outcome), sizeof outcome) &&
                    writeAll(out, body.data(), body.size());
  ::_exit(sent ? 0 : 1);
}

std::string readToEnd(int fd) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

int waitFor(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

ErrorKind kindOfChildFailure(std::int32_t kind) {
  if (kind == kindNumber(ErrorKind::OutOfMemory)) return ErrorKind::OutOfMemory;
  if (kind == kindNumber(ErrorKind::DeviceUnavailable)) return ErrorKind::DeviceUnavailable;
  return ErrorKind::DeviceFault;
}

}  // namespace

std::string drawPdfApart(const std::string& modulePath, const LyraPdfJob& job) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0)
    throw ProgramError(ErrorKind::DeviceUnavailable, std::string("no pipe for the PDF: ") + std::strerror(errno));
  Descriptor fromChild(ends[0]);
  std::string bytes;
  pid_t child = -1;
  {
    Descriptor toParent(ends[1]);
    child = ::fork();
    if (child == 0) drawInChild(modulePath, job, toParent.get());
    if (child < 0)
      throw ProgramError(ErrorKind::DeviceUnavailable, std::string("no process for the PDF: ") + std::strerror(errno));
  }  // the parent's write end closes here, so that the read ends with the child
  bytes = readToEnd(fromChild.get());
  const int status = waitFor(child);
  Outcome outcome;
  bool whole = bytes.size() >= sizeof outcome;
  if (whole) {
    std::memcpy(&outcome, bytes.data(), sizeof outcome);
    whole = bytes.size() - sizeof outcome == outcome.length;
  }
  if (!whole) {
    if (status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == kindNumber(ErrorKind::OutOfMemory))
      throw ProgramError(ErrorKind::OutOfMemory, "no memory to draw the PDF");
    throw ProgramError(ErrorKind::DeviceFault, "the PDF drawing stopped");
  }
  bytes.erase(0, sizeof outcome);
  if (outcome.kind != 0) throw ProgramError(kindOfChildFailure(outcome.kind), bytes);
  return bytes;
}

}  // namespace lyra
