#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "platform/TempFolder.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/PowerCutFiles.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/tasks/ProcessWorker.h"
#include "support/Console.h"

namespace platform {
namespace {

void fillEveryKind(SettingsStore& store) {
  store.setBool("background_play", false);
  store.setInt("res_version", 10003);
  store.setInt("big", -9000000000000LL);
  store.setFloat("background_volume", 0.6);
  store.setText("login_account_name", "玩家 one");
  store.setText("with'quote", "it's; DROP TABLE settings;--");
  store.setText("empty", "");
}

void expectEveryKind(const SettingsStore& store) {
  EXPECT_FALSE(store.getBool("background_play", true));
  EXPECT_EQ(store.getInt("res_version"), 10003);
  EXPECT_EQ(store.getInt("big"), -9000000000000LL);
  EXPECT_DOUBLE_EQ(store.getFloat("background_volume"), 0.6);
  EXPECT_EQ(store.getText("login_account_name"), "玩家 one");
  EXPECT_EQ(store.getText("with'quote"), "it's; DROP TABLE settings;--");
  EXPECT_TRUE(store.has("empty"));
  EXPECT_EQ(store.getText("empty", "x"), "");
}

TEST(SettingsStoreTest, MemoryStoreReadsKindsAndFallbacks) {
  MemorySettingsStore store;
  fillEveryKind(store);
  expectEveryKind(store);
  EXPECT_EQ(store.getInt("missing", 7), 7);
  EXPECT_TRUE(store.getBool("missing", true));
  EXPECT_EQ(store.getText("missing", "d"), "d");
  // Numbers read across numeric kinds; text and numbers do not mix.
  EXPECT_EQ(store.getInt("background_play", 5), 0);
  EXPECT_DOUBLE_EQ(store.getFloat("res_version"), 10003.0);
  EXPECT_EQ(store.getInt("login_account_name", 5), 5);
  EXPECT_EQ(store.getText("res_version", "none"), "none");
  store.remove("res_version");
  EXPECT_EQ(store.getInt("res_version", 1), 1);
  EXPECT_TRUE(store.unflushed().contains("res_version"));
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(store.unflushed().empty());
  EXPECT_EQ(store.flushCount(), 1);
}

// Setting the value a key holds leaves nothing to write; another kind or value does.
TEST(SettingsStoreTest, SettingTheHeldValueLeavesNothingToWrite) {
  MemorySettingsStore store;
  fillEveryKind(store);
  ASSERT_TRUE(store.flush());
  fillEveryKind(store);
  EXPECT_TRUE(store.unflushed().empty());
  store.setFloat("res_version", 10003.0);  // the same number as another kind
  store.setText("empty", " ");
  EXPECT_EQ(store.unflushed(), (std::set<std::string, std::less<>>{"empty", "res_version"}));
  EXPECT_EQ(store.getText("empty"), " ");
}

TEST(SettingsStoreTest, SqliteStoreKeepsFlushedValuesOnlyAcrossReopen) {
  platform_test::TempFolder folder;
  std::string path = folder / "settings.db";
  {
    auto store = SqliteSettingsStore::open(path);
    ASSERT_TRUE(store);
    fillEveryKind(*store);
    store->setInt("gone", 1);
    ASSERT_TRUE(store->flush());
    store->remove("gone");
    store->setText("never_flushed", "x");
    ASSERT_TRUE(store->flush());
    store->setText("after_last_flush", "lost");
  }
  auto reopened = SqliteSettingsStore::open(path);
  ASSERT_TRUE(reopened);
  expectEveryKind(*reopened);
  EXPECT_FALSE(reopened->has("gone"));
  EXPECT_EQ(reopened->getText("never_flushed"), "x");
  EXPECT_FALSE(reopened->has("after_last_flush"));
}

// A first open makes the file whole before taking it: only the store and its log are left,
// and an open beside it takes the store as it stands.
TEST(SettingsStoreTest, SqliteStoreMadeOnFirstOpenLeavesNoPassingFiles) {
  platform_test::TempFolder folder;
  std::string path = folder / "settings.db";
  {
    auto store = SqliteSettingsStore::open(path);
    ASSERT_TRUE(store);
    store->setText("kept", "yes");
    ASSERT_TRUE(store->flush());
    ASSERT_TRUE(store->sync());  // the file is made, with what was flushed
    auto second = SqliteSettingsStore::open(path);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->getText("kept"), "yes");
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "settings.db" || name == "settings.db-wal" || name == "settings.db-shm") << name;
  }
  auto reopened = SqliteSettingsStore::open(path);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->getText("kept"), "yes");
}

TEST(SettingsStoreTest, SqliteStoreRefusesAFileThatIsNoStore) {
  platform_test::TempFolder folder;
  std::string path = folder / "garbage.db";
  std::ofstream(path) << std::string(4096, 'g');
  EXPECT_EQ(SqliteSettingsStore::open(path), nullptr);
  EXPECT_EQ(SqliteSettingsStore::open(folder / "no/such/folder/s.db"), nullptr);
}

// Holds the process's worker until release(), so what a store hands it waits.
class HeldWorker {
 public:
  HeldWorker() {
    postToProcessWorker([opened = opened_.get_future().share()] { opened.wait(); });
  }
  ~HeldWorker() { release(); }
  void release() {
    if (released_) return;
    released_ = true;
    opened_.set_value();
    drainProcessWorker();
  }

 private:
  std::promise<void> opened_;
  bool released_ = false;
};

// A first open answers at once from memory; the file is made on the worker, and the
// flushes made before it was ready reach it whole and in order.
TEST(SettingsStoreTest, FirstOpenWritesWhatWasFlushedOnceTheFileIsMade) {
  platform_test::TempFolder folder;
  std::string path = folder / "settings.db";
  {
    HeldWorker held;
    auto store = SqliteSettingsStore::open(path);
    ASSERT_TRUE(store);
    fillEveryKind(*store);
    store->setInt("gone", 1);
    ASSERT_TRUE(store->flush());
    store->remove("gone");
    store->setInt("res_version", 10004);
    ASSERT_TRUE(store->flush());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(store->getInt("res_version"), 10004);
    held.release();
    store->setText("after_the_file", "direct");
    ASSERT_TRUE(store->flush());
  }
  auto reopened = SqliteSettingsStore::open(path);
  ASSERT_TRUE(reopened);
  EXPECT_FALSE(reopened->has("gone"));
  EXPECT_EQ(reopened->getInt("res_version"), 10004);
  EXPECT_EQ(reopened->getText("after_the_file"), "direct");
  reopened->setInt("res_version", 10003);
  expectEveryKind(*reopened);
}

// When the file cannot be made after all, the values last for the run: reads and
// flushes go on, a sync says the disk does not hold them, and the console tells why once.
TEST(SettingsStoreTest, FirstOpenWhoseFileCannotBeMadeKeepsTheValuesForTheRun) {
  platform_test::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "data");
  std::string path = folder / "data/settings.db";
  console::Capture console;
  HeldWorker held;
  auto store = SqliteSettingsStore::open(path);
  ASSERT_TRUE(store);
  std::filesystem::remove(folder.path() / "data");
  store->setText("account", "one");
  EXPECT_TRUE(store->flush());
  held.release();
  store->setText("account", "two");
  EXPECT_TRUE(store->flush());
  EXPECT_FALSE(store->sync());
  EXPECT_EQ(store->getText("account"), "two");
  EXPECT_EQ(console.count("settings last for this run only"), 1);
}

// A writer that flushes round after round is killed mid-run: every round it
// reported as flushed is there in full, and no round is there in part.
TEST(SettingsStoreTest, KilledWriterLeavesEveryFlushedRoundWhole) {
  platform_test::TempFolder folder;
  std::string path = folder / "settings.db";
  // The file is there before the writer starts: a forked child cannot lean on the
  // parent's worker to make it.
  ASSERT_TRUE(SqliteSettingsStore::open(path)->sync());
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    close(pipeEnds[0]);
    auto store = SqliteSettingsStore::open(path);
    if (!store) _exit(2);
    for (std::int64_t round = 1;; ++round) {
      for (int key = 0; key < 20; ++key) {
        store->setInt("round_" + std::to_string(key), round);
        store->setText("text_" + std::to_string(key),
                       std::string(static_cast<std::size_t>(round % 300), 'r'));
      }
      store->setInt("round", round);
      if (!store->flush()) _exit(3);
      if (write(pipeEnds[1], &round, sizeof round) != sizeof round) _exit(4);
    }
  }
  close(pipeEnds[1]);
  std::int64_t lastReported = 0;
  std::int64_t round = 0;
  while (lastReported < 40 && read(pipeEnds[0], &round, sizeof round) == sizeof round) lastReported = round;
  kill(writer, SIGKILL);
  int status = 0;
  waitpid(writer, &status, 0);
  while (read(pipeEnds[0], &round, sizeof round) == sizeof round) lastReported = round;
  close(pipeEnds[0]);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GE(lastReported, 40);

  auto store = SqliteSettingsStore::open(path);
  ASSERT_TRUE(store);
  std::int64_t stored = store->getInt("round");
  EXPECT_GE(stored, lastReported);  // the round under way when killed may have committed too
  for (int key = 0; key < 20; ++key) {
    EXPECT_EQ(store->getInt("round_" + std::to_string(key)), stored);
    EXPECT_EQ(store->getText("text_" + std::to_string(key)).size(), static_cast<std::size_t>(stored % 300));
  }
}

// A flush waits for no disk, so a power cut may take back the last flushes, but never
// a flush made before the store closed or before a sync, and never half of one.
TEST(SettingsStoreTest, PowerCutKeepsWhatAStoreSyncedOrClosedOn) {
  platform_test::TempFolder folder;
  std::string path = folder / "settings.db";
  {
    auto store = SqliteSettingsStore::open(path, platform_test::PowerCutFiles::name());
    ASSERT_TRUE(store);
    fillEveryKind(*store);
    ASSERT_TRUE(store->flush());
    store->setInt("second_flush", 2);
    ASSERT_TRUE(store->flush());
  }
  platform_test::PowerCutFiles::cutPower(folder.path());
  {
    auto closed = SqliteSettingsStore::open(path, platform_test::PowerCutFiles::name());
    ASSERT_TRUE(closed);
    expectEveryKind(*closed);
    EXPECT_EQ(closed->getInt("second_flush"), 2);
  }

  // A writer that syncs a flush and is then killed, still open.
  pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    auto store = SqliteSettingsStore::open(path, platform_test::PowerCutFiles::name());
    if (!store) _exit(2);
    store->setText("receipt", "paid");
    if (!store->flush() || !store->sync()) _exit(3);
    for (int key = 0; key < 20; ++key) store->setInt("after_" + std::to_string(key), 1);
    if (!store->flush()) _exit(4);
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(writer, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  platform_test::PowerCutFiles::cutPower(folder.path());
  auto store = SqliteSettingsStore::open(path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getText("receipt"), "paid");
  EXPECT_EQ(store->getInt("second_flush"), 2);
  const std::int64_t after = store->getInt("after_0");
  for (int key = 1; key < 20; ++key) EXPECT_EQ(store->getInt("after_" + std::to_string(key)), after);
}

}  // namespace
}  // namespace platform
