#pragma once
#include <string>

namespace lyra {

// How long the spooler may take to say whether it has a default queue.
constexpr int kDefaultQueueAnswerMillis = 5000;

// Whether a job sent to no queue in particular has somewhere to go: LPDEST
// or PRINTER names a queue, or the spooler's status client (started with a
// fixed argument vector, no shell) reports a system default destination. No
// client, no scheduler, no answer in time: false.
bool spoolerHasDefaultQueue(const std::string& client = "lpstat", int answerMillis = kDefaultQueueAnswerMillis);

}  // namespace lyra
