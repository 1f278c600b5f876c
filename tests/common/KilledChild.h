#pragma once
// Ends a forked copy of the test process with SIGKILL at a chosen moment, as a phone ends an app:
// no destructor, no store close, no flush. The child opens the shared store on a file and runs the
// body, which calls `kill()` at the moment to end; that call does not return, the parent kills the
// child there and then reopens the file to see what was written.

#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support
{

/// Runs body in a child process on the store file `path` and SIGKILLs it inside the call of its
/// argument. True when the child was killed at that point (false when it ended first).
inline bool runUntilKilled(const std::string& path, const std::function<void(const std::function<void()>&)>& body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t pid = fork();
    if (pid == 0)
    {
        close(fds[0]);
        if (!eng::KeyValueStore::shared().open(path))
            _exit(2);
        const auto killHere = [fd = fds[1]]
        {
            const char byte = 1;
            if (write(fd, &byte, 1) != 1)
                _exit(3);
            for (;;)
                pause();
        };
        body(killHere);
        _exit(0); // ended without reaching the moment
    }
    close(fds[1]);
    char byte = 0;
    const bool reached = read(fds[0], &byte, 1) == 1;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    EXPECT_TRUE(reached) << "the child ended before it reached the moment to kill";
    return reached && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace testing_support
