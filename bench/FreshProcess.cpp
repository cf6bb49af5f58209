/*
 * Keeps named steps in a map and times one of them in a new run of the same program. The calling
 * process starts the child with the step's name on its command line and reads the child's standard
 * output through a pipe. The child looks the name up in its own map, which its own registrations
 * have filled, and prints nanoseconds.
 */
#include "FreshProcess.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace bench {

namespace {

struct Step
{
    std::function<void()> run;
    std::function<void()> prepare;
};

std::map<std::string, Step> &Steps()
{
    // Built on first use, so registrations made by static initialisers in other source files work
    // in whatever order those run.
    static std::map<std::string, Step> steps;
    return steps;
}

[[noreturn]] void Fail(const std::string &what)
{
    std::fprintf(stderr, "fresh process: %s\n", what.c_str());
    std::exit(1);
}

} // namespace

bool RegisterFreshStep(const std::string &name, std::function<void()> step, std::function<void()> prepare)
{
    // Registering a name again replaces the earlier step.
    Steps()[name] = {std::move(step), std::move(prepare)};
    return true;
}

int RunFreshStep(const std::string &name)
{
    const auto step = Steps().find(name);
    if (step == Steps().end())
        Fail("no step " + name);
    step->second.prepare();
    const auto start = std::chrono::steady_clock::now();
    step->second.run();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The parent parses this output from its start, so a step must not print to standard output
    // itself.
    std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(elapsed).count()));
    return 0;
}

double TimeInFreshProcess(const std::string &name)
{
    int out[2];
    if (pipe(out) != 0)
        Fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string flag = "--fresh-process=" + name;
    std::vector<char *> argv{const_cast<char *>("/proc/self/exe"), const_cast<char *>(flag.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds this write end open, its read loop would never see end of file.
    close(out[1]);
    if (spawned != 0)
        Fail("cannot start the program again");
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    // Waiting only after the pipe is drained means the child cannot block on a full pipe.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        Fail("step " + name + " failed");
    return std::stod(text) * 1e-9;
}

} // namespace bench
