#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/folders.h"
#include "platform/sqlite_store.h"
#include "support/files.h"
#include "support/full_disk.h"

namespace dollvane::platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using tests::readFile;
using tests::writeFile;

class StoreTest : public testing::Test {
 protected:
  std::unique_ptr<Store> open() { return openStore(folder.path()); }

  static constexpr int kKeys = 12;

  /// Large enough that one write spans many pages of the file.
  static bool writeGeneration(Store& store, int generation) {
    for (int key = 0; key < kKeys; ++key) {
      store.set(std::to_string(key), std::to_string(generation) + std::string(30'000, char('a' + generation % 26)));
    }
    return store.flush().written;
  }

  TemporaryFolder folder;
  std::string file = folder.path() + "/" + kStoreFile;
};

TEST_F(StoreTest, KeepsFlushedTextsExactlyAndForgetsTheRest) {
  const std::string texts[] = {"", "007", "1e3", "a|b¦c", "'); DROP TABLE entries; --", {"a\0b", 3}, "\xFF\xFE"};
  auto store = open();
  for (const std::string& text : texts) store->set("key" + text, text);
  ASSERT_TRUE(store->flush().written);
  store->set("late", "1");
  EXPECT_EQ(store->get("late"), "1");
  store.reset();

  store = open();
  for (const std::string& text : texts) EXPECT_EQ(store->get("key" + text), text);
  EXPECT_EQ(store->get("late"), std::nullopt);
}

TEST_F(StoreTest, WritesOnlyTheKeysThatChanged) {
  const auto store = open();
  ASSERT_TRUE(writeGeneration(*store, 1));
  const auto before = std::filesystem::file_size(file + "-wal");
  store->set("0", "changed, and changed back");
  store->set("small", "new");
  ASSERT_TRUE(writeGeneration(*store, 1));
  EXPECT_LT(std::filesystem::file_size(file + "-wal") - before, 30'000u);
}

TEST_F(StoreTest, ARefusedWriteIsReportedAndItsKeysStayPending) {
  auto store = open();
  store->set("gems", "5");
  const WriteResult refused = (tests::FullDisk(), store->flush());
  EXPECT_FALSE(refused.written);
  EXPECT_NE(refused.error, "");
  EXPECT_EQ(store->get("gems"), "5");

  EXPECT_TRUE(store->flush().written);
  store.reset();
  EXPECT_EQ(open()->get("gems"), "5");
}

TEST_F(StoreTest, AStoreThatIsHeldOrOutOfReachIsAClearError) {
  for (const char* store : {"a new store", "a store from before"}) {
    const auto running = open();
    EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running"))) << store;
    EXPECT_TRUE(writeGeneration(*running, store[2]));
  }
  EXPECT_THAT([&] { openStore(file + "/below"); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
}

TEST_F(StoreTest, EachDamagedFileIsKeptAsideUntouched) {
  ASSERT_TRUE(writeGeneration(*open(), 1));
  const std::string whole = readFile(file);
  const std::string damaged[] = {
      "This is not a saved game at all.",
      whole.substr(0, whole.size() / 2),
      std::string(whole).replace(4096, 8192, 8192, '\x55'),
  };
  for (const std::string& bytes : damaged) {
    writeFile(file, bytes);
    const auto store = open();
    EXPECT_EQ(store->get("0"), std::nullopt);
    EXPECT_TRUE(writeGeneration(*store, 2));
  }
  int number = 0;
  for (const std::string& bytes : damaged) {
    EXPECT_TRUE(readFile(file + ".damaged-" + std::to_string(++number)) == bytes) << number;
  }
}

TEST_F(StoreTest, AProcessKilledWhileWritingLeavesTheOldKeysOrTheNew) {
  for (int round = 0; round < 20; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      const auto store = open();
      int generation = round * 1000;
      while (writeGeneration(*store, generation) && write(reports[1], &generation, sizeof generation) > 0) ++generation;
      _exit(1);
    }
    close(reports[1]);
    int confirmed = -1;
    EXPECT_GT(read(reports[0], &confirmed, sizeof confirmed), 0);
    usleep(round * 370);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(reports[0], &confirmed, sizeof confirmed) > 0) continue;
    close(reports[0]);

    const auto store = open();
    const std::string first = store->get("0").value();
    EXPECT_THAT(std::stoi(first), testing::AnyOf(confirmed, confirmed + 1));
    for (int key = 1; key < kKeys; ++key) ASSERT_TRUE(store->get(std::to_string(key)) == first) << "a mix";
  }
}

}  // namespace
}  // namespace dollvane::platform
