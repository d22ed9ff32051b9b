// Threads at start-up: a thread started while curl opens waits for the loader, so
// the start-up's background work shares one worker and a task queue that is
// never posted to (nor started ahead) starts none.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "platform/PumpUntil.h"
#include "platform/TempFolder.h"
#include "platform/files/LocalFileUtils.h"
#include "platform/tasks/ProcessWorker.h"
#include "platform/tasks/ThreadTasks.h"

namespace {

std::ptrdiff_t threadsOfThisProcess() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST(StartupThreadsTest, TheProcessWorkerRunsJobsInOrderAndDrainWaitsForThem) {
  std::mutex mutex;
  std::vector<int> ran;
  for (int i = 0; i < 50; ++i) {
    platform::postToProcessWorker([&, i] {
      std::lock_guard lock(mutex);
      ran.push_back(i);
    });
  }
  platform::drainProcessWorker();
  std::lock_guard lock(mutex);
  ASSERT_EQ(ran.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[i], i);
}

TEST(StartupThreadsTest, SyncsOfManyFilesShareOneWorkerAndAreDoneWhenTheFilesGo) {
  platform_test::TempFolder root;
  platform::drainProcessWorker();
  const std::ptrdiff_t before = threadsOfThisProcess();
  {
    platform::LocalFileUtils files(root / "w");
    for (int i = 0; i < 8; ++i) {
      EXPECT_TRUE(files.writeFileSyncedLater(files.writablePath() + "id" + std::to_string(i), "x"));
    }
    EXPECT_LE(threadsOfThisProcess(), before + 1);
  }
  // The files' destructor returned: every sync posted has run, so a job posted now runs next.
  bool ranAfter = false;
  platform::postToProcessWorker([&ranAfter] { ranAfter = true; });
  platform::drainProcessWorker();
  EXPECT_TRUE(ranAfter);
}

TEST(StartupThreadsTest, TasksStartTheirThreadOnTheFirstPost) {
  const std::ptrdiff_t before = threadsOfThisProcess();
  platform::ThreadTasks tasks;
  EXPECT_EQ(threadsOfThisProcess(), before);
  bool done = false;
  tasks.post([] {}, [&done] { done = true; });
  EXPECT_EQ(threadsOfThisProcess(), before + 1);
  EXPECT_TRUE(platform_test::pumpUntil([&tasks] { tasks.pump(); }, [&done] { return done; }));
}

TEST(StartupThreadsTest, TasksStartedAheadRunTheirPostsOnThatOneThread) {
  const std::ptrdiff_t before = threadsOfThisProcess();
  platform::ThreadTasks tasks;
  tasks.start();
  EXPECT_EQ(threadsOfThisProcess(), before + 1);
  tasks.start();
  bool done = false;
  tasks.post([] {}, [&done] { done = true; });
  EXPECT_EQ(threadsOfThisProcess(), before + 1);
  EXPECT_TRUE(platform_test::pumpUntil([&tasks] { tasks.pump(); }, [&done] { return done; }));
}

}  // namespace
