#pragma once

// Timing what a fresh process does first. A widget benchmark registers a
// step under a name; BM functions then time it with TimeInFreshProcess,
// which runs this program again with --fresh-process=<name>: the shared
// main makes the QApplication, runs only that step, prints its time and
// exits. So each sample meets a process whose Qt is up but which has made
// no widget yet (no font loaded, no style polished, no cache filled).

#include <functional>
#include <string>

namespace bench {

/// Registers `step` to be timed in a fresh process under `name`, after
/// `prepare` (untimed); returns true, so that a registration can initialise
/// a static.
bool RegisterFreshStep(
    const std::string &name, std::function<void()> step, std::function<void()> prepare = [] {});

/// Runs this program again for the step `name`; the step's time in seconds.
/// A run that fails ends the benchmark program with a message.
double TimeInFreshProcess(const std::string &name);

/// What the shared main does with --fresh-process=<name>: runs the step in
/// this process and prints its time; the exit status.
int RunFreshStep(const std::string &name);

} // namespace bench
