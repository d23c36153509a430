/*
 * Finds out whether print jobs have a default queue, first from the environment and otherwise by
 * running the spooler's client and searching its output. answerOf starts the client with a pipe as
 * its standard output, collects what arrives until the end or the deadline, then kills and reaps
 * it. A failure to start or to answer gives text without the searched phrase, which counts as no
 * queue.
 */
#include "platform/printer/DefaultQueue.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace lyra {

namespace {

bool namedInEnvironment() {
  for (const char* name : {"LPDEST", "PRINTER"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty names no queue.
    if (value && *value) return true;
  }
  return false;
}

// The client's environment: ours, with its answer in the C locale.
std::vector<std::string> cLocaleEnvironment() {
  std::vector<std::string> env;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string text(*entry);
    // The phrase searched for is English, so a translated answer would not be recognized. The old
    // LC_ALL is dropped so that the name does not appear twice.
    if (text.starts_with("LC_ALL=") || text.starts_with("LC_MESSAGES=") || text.starts_with("LANGUAGE=")) continue;
    env.push_back(text);
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  // The spawn call finds the end of each list by its null pointer. The pointers lead into the
  // strings, which must outlive them unchanged.
  pointers.push_back(nullptr);
  return pointers;
}

// What the client writes on its standard output within the time; the
// client is stopped at the deadline.
std::string answerOf(const std::string& client, int answerMillis) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe's own descriptors close on exec, but the copy made by dup2 stays open in the client.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<std::string> args{client, "-d"};
  std::vector<std::string> env = cLocaleEnvironment();
  pid_t pid = -1;
  const int spawned =
      ::posix_spawnp(&pid, client.c_str(), &actions, nullptr, pointersTo(args).data(), pointersTo(env).data());
  // The parent's writing end must be closed too, or read would never report the end of the output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string answer;
  if (spawned == 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(answerMillis);
    for (;;) {
      // The time left is worked out anew each round, so a client that writes in small pieces gets
      // no extra time: after 1200 of 5000 ms, poll waits at most 3800.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd ready{out[0], POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
      char buffer[512];
      const ssize_t got = ::read(out[0], buffer, sizeof buffer);
      if (got <= 0) break;
      answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::kill(pid, SIGKILL);  // harmless when it has ended; it is reaped below
    // Reaping comes after the kill because waitpid blocks until the client has ended.
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  ::close(out[0]);
  return answer;
}

}  // namespace

bool spoolerHasDefaultQueue(const std::string& client, int answerMillis) {
  if (namedInEnvironment()) return true;
  // The colon matters: "no system default destination" contains the words without it and must not
  // count.
  return answerOf(client, answerMillis).find("system default destination:") != std::string::npos;
}

}  // namespace lyra
