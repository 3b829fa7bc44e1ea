/*
 * Splits numbered tasks among forked processes and gathers their success from exit codes, since
 * what a child changes in memory does not reach its parent.
 */
#include "playtest/jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/base/log.h"

namespace {

bool InProcesses(int jobs, const std::function<bool(int)>& work) {
  if (jobs == 1) return work(0);
  std::vector<pid_t> children;
  bool fine = true;
  for (int job = 0; job < jobs; ++job) {
    const pid_t child = fork();
    if (child == 0) std::exit(work(job) ? EXIT_SUCCESS : EXIT_FAILURE);
    if (child < 0) std::perror("playtest: cannot start a job");
    // A failed fork must stay off the list, as waitpid(-1) would wait for any child.
    child < 0 ? void(fine = false) : children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) engine::Log::Error("a job ended with signal {}", WTERMSIG(status));
    fine = fine && status == 0;
  }
  return fine;
}

}  // namespace

bool ShareOut(int count, int jobs, const std::function<bool(int)>& task) {
  return InProcesses(jobs, [&](int job) {
    bool fine = true;
    // The task stands before && so that it runs even after a failure. With 3 jobs and 8 tasks, job
    // 1 takes 1, 4 and 7.
    for (int index = job; index < count; index += jobs) fine = task(index) && fine;
    return fine;
  });
}
