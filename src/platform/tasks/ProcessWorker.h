#pragma once
// One background thread for the whole process, started by the first job posted
// to it (in the client, curl's opening, first thing in main): it runs short jobs
// in the order posted, such as a file's sync to disk. A thread started while a
// library loads waits for the loader before it runs, so start-up work that would
// want a thread of its own is posted here instead; it runs once the jobs before
// it have.

#include <functional>

namespace platform {

// Queues `job` for the process's worker (starting it when it is not running).
void postToProcessWorker(std::function<void()> job);

// Returns once every job posted before the call has run.
void drainProcessWorker();

}  // namespace platform
