#include "platform/printer/SpoolerPrinter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

#include "state/ErrorKind.h"

extern char** environ;

namespace lyra {

namespace {

// The client's environment: ours, with its messages in the C locale so
// that their meaning can be told.
std::vector<std::string> clientEnvironment() {
  std::vector<std::string> env;
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view text(*entry);
    if (text.starts_with("LC_ALL=") || text.starts_with("LC_MESSAGES=") ||
        text.starts_with("LANGUAGE="))
      continue;
    env.emplace_back(text);
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

void closeIfOpen(int& fd) noexcept {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// An unnamed temporary file for the client's messages: unlike a pipe it
// can never fill up and stall the client.
// A descriptor closed when it goes out of scope, unless released.
class OwnedDescriptor {
 public:
  explicit OwnedDescriptor(int fd) : fd_(fd) {}
  ~OwnedDescriptor() { reset(); }
  OwnedDescriptor(const OwnedDescriptor&) = delete;
  OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

int openMessagesFile() {
  std::FILE* file = std::tmpfile();
  if (!file) throw ProgramError(ErrorKind::DeviceUnavailable, "no temporary file for the spooler");
  int fd = ::fcntl(::fileno(file), F_DUPFD_CLOEXEC, 0);
  std::fclose(file);
  if (fd < 0) throw ProgramError(ErrorKind::DeviceUnavailable, "no temporary file for the spooler");
  return fd;
}

}  // namespace

ErrorKind spoolerFailureKind(const std::string& messages) {
  // What the client says when there is no queue to send to or no
  // scheduler to reach; a queue that exists but turns the job away says
  // something else.
  static constexpr const char* kNoDestination[] = {
      "No default destination", "does not exist", "not responding", "Unable to connect",
      "No such file or directory"};
  for (const char* sign : kNoDestination)
    if (messages.find(sign) != std::string::npos) return ErrorKind::DeviceUnavailable;
  return ErrorKind::DeviceFault;
}

SpoolerPrinter::SpoolerPrinter(std::string queue, SpooledAs spooledAs, std::string client,
                               int stallMillis, int finishMillis)
    : queue_(std::move(queue)), spooledAs_(spooledAs), client_(std::move(client)),
      stallMillis_(stallMillis), finishMillis_(finishMillis) {}

SpoolerPrinter::~SpoolerPrinter() { abandonJob(); }

std::vector<std::string> SpoolerPrinter::clientArguments(const std::string& title) const {
  std::vector<std::string> args{client_};
  if (spooledAs_ == SpooledAs::RawBytes) {
    args.insert(args.end(), {"-o", "raw"});
  } else {
    args.insert(args.end(), {"-t", title});
  }
  if (!queue_.empty()) {
    args.emplace_back("-d");
    args.push_back(queue_);
  }
  return args;
}

void SpoolerPrinter::startClient(const std::string& title) {
  int jobPipe[2];
  if (::pipe2(jobPipe, O_CLOEXEC) != 0)
    throw ProgramError(ErrorKind::DeviceUnavailable, "no pipe for the spooler");
  OwnedDescriptor jobRead(jobPipe[0]);
  OwnedDescriptor jobWrite(jobPipe[1]);
  int execPipe[2];  // carries errno when the client cannot be started
  if (::pipe2(execPipe, O_CLOEXEC) != 0)
    throw ProgramError(ErrorKind::DeviceUnavailable, "no pipe for the spooler");
  OwnedDescriptor execRead(execPipe[0]);
  OwnedDescriptor execWrite(execPipe[1]);
  OwnedDescriptor messages(openMessagesFile());

  // Everything the child needs is made before the fork: after it, the
  // child only moves descriptors and starts the client.
  std::vector<std::string> args = clientArguments(title);
  std::vector<std::string> env = clientEnvironment();
  std::vector<char*> argv = pointersTo(args);
  std::vector<char*> envp = pointersTo(env);

  pid_t pid = ::fork();
  if (pid == 0) {
    int nullFd = ::open("/dev/null", O_WRONLY);
    ::dup2(jobRead.get(), STDIN_FILENO);
    if (nullFd >= 0) ::dup2(nullFd, STDOUT_FILENO);
    ::dup2(messages.get(), STDERR_FILENO);
    ::execvpe(argv[0], argv.data(), envp.data());
    int failure = errno;
    ssize_t ignored = ::write(execWrite.get(), &failure, sizeof failure);
    (void)ignored;
    ::_exit(127);
  }
  int forkError = errno;
  jobRead.reset();
  execWrite.reset();
  if (pid < 0) throw ProgramError(ErrorKind::DeviceUnavailable, std::strerror(forkError));

  int execFailure = 0;
  ssize_t got;
  do {
    got = ::read(execRead.get(), &execFailure, sizeof execFailure);
  } while (got < 0 && errno == EINTR);
  execRead.reset();
  if (got > 0) {
    int status;
    ::waitpid(pid, &status, 0);
    throw ProgramError(ErrorKind::DeviceUnavailable,
                       client_ + " cannot be started: " + std::strerror(execFailure));
  }

  ::fcntl(jobWrite.get(), F_SETFL, ::fcntl(jobWrite.get(), F_GETFL) | O_NONBLOCK);
  pid_ = pid;
  jobFd_ = jobWrite.release();
  messagesFd_ = messages.release();
  clientStoppedReading_ = false;
}

void SpoolerPrinter::beginJob(const std::string& title) {
  abandonJob();
  startClient(title);
}

void SpoolerPrinter::send(std::string_view bytes) {
  if (jobFd_ < 0) throw ProgramError(ErrorKind::DeviceUnavailable, "no print job open");
  // A client that stopped reading has given up on the job; why is told by
  // how it ends, at the end of the job.
  if (clientStoppedReading_) return;
  if (writeWithin(jobFd_, bytes, stallMillis_) == WriteOutcome::ReaderGone)
    clientStoppedReading_ = true;
}

bool SpoolerPrinter::waitForClient(int waitMillis, int& status) noexcept {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMillis);
  for (;;) {
    pid_t ended = ::waitpid(pid_, &status, WNOHANG);
    if (ended == pid_) return true;
    if (ended < 0 && errno != EINTR) {
      status = 0;
      return true;  // nothing left to wait for
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void SpoolerPrinter::stopClient() noexcept {
  ::kill(pid_, SIGTERM);
  int status;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
}

std::string SpoolerPrinter::clientMessages() const {
  std::string messages;
  char chunk[512];
  off_t at = 0;
  while (messages.size() < 4096) {
    ssize_t got = ::pread(messagesFd_, chunk, sizeof chunk, at);
    if (got <= 0) break;
    messages.append(chunk, static_cast<std::size_t>(got));
    at += got;
  }
  return messages;
}

void SpoolerPrinter::closeDescriptors() noexcept {
  closeIfOpen(jobFd_);
  closeIfOpen(messagesFd_);
  pid_ = -1;
}

void SpoolerPrinter::endJob() {
  if (pid_ < 0) return;
  closeIfOpen(jobFd_);  // the end of input tells the client the job is whole
  int status = 0;
  if (!waitForClient(finishMillis_, status)) {
    stopClient();
    closeDescriptors();
    throw ProgramError(ErrorKind::DeviceTimeout, "the spooler did not take the job in time");
  }
  std::string messages = clientMessages();
  closeDescriptors();
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  throw ProgramError(spoolerFailureKind(messages), messages);
}

void SpoolerPrinter::abandonJob() noexcept {
  if (pid_ < 0) return;
  // Closing the input hands over what was sent, as a job of its own.
  closeIfOpen(jobFd_);
  int status;
  if (!waitForClient(finishMillis_, status)) stopClient();
  closeDescriptors();
}

}  // namespace lyra
