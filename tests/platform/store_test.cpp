#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/folders.h"
#include "platform/sqlite_store.h"
#include "support/files.h"
#include "support/full_disk.h"
#include "support/refusing_disk.h"
#include "support/small_disk.h"
#include "support/store_pages.h"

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

  /// A text of its own for each key and generation, found again by `marker`.
  static std::string marker(int generation, int key) {
    return "g" + std::to_string(generation) + "k" + std::to_string(key) + ".";
  }
  static bool writeDistinct(Store& store, int generation) {
    for (int key = 0; key < kKeys; ++key) {
      std::string value = std::to_string(generation);
      while (value.size() < 30'000) value += marker(generation, key);
      store.set(std::to_string(key), value);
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

TEST_F(StoreTest, EveryKindOfRefusedWriteKeepsItsKeysForTheNextAndLosesNothingBefore) {
  const std::pair<int, const char*> refusals[] = {{SQLITE_FULL, "full"},
                                                  {SQLITE_IOERR_WRITE, "I/O error"},
                                                  {SQLITE_IOERR_FSYNC, "sync"},
                                                  {SQLITE_READONLY, "read-only"}};
  auto store = open();
  ASSERT_TRUE(writeGeneration(*store, 1));
  int generation = 1;
  for (const auto& [code, refusal] : refusals) {
    {
      const tests::RefusingDisk refusing(code);
      EXPECT_FALSE(writeGeneration(*store, ++generation)) << refusal;
      EXPECT_FALSE(store->flush().written) << refusal;
    }
    EXPECT_TRUE(store->flush().written) << refusal;
    store.reset();
    store = open();
    EXPECT_EQ(store->get("0")->substr(0, 1), std::to_string(generation)) << refusal;
    EXPECT_EQ(store->get("11"), store->get("0")) << refusal;
  }
}

TEST_F(StoreTest, OnARealFullDiskTheWriteIsRefusedAndTheNextWithRoomTakesIt) {
  const tests::SmallDisk disk(folder.path() + "/small", 2 << 20);
  if (!disk.why().empty()) GTEST_SKIP() << disk.why();
  auto store = openStore(disk.path());
  ASSERT_TRUE(writeDistinct(*store, 1));
  disk.fill();
  EXPECT_FALSE(writeDistinct(*store, 2));
  EXPECT_FALSE(store->flush().written);
  store.reset();
  store = openStore(disk.path());
  EXPECT_FALSE(store->opening().damaged);
  EXPECT_TRUE(store->get("11")->starts_with("1g1k11."));

  EXPECT_FALSE(writeDistinct(*store, 2));
  disk.makeRoom();
  EXPECT_TRUE(store->flush().written);
  store.reset();
  EXPECT_TRUE(openStore(disk.path())->get("11")->starts_with("2g2k11."));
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
    EXPECT_TRUE(store->opening().damaged);
    EXPECT_TRUE(writeGeneration(*store, 2));
  }
  int number = 0;
  for (const std::string& bytes : damaged) {
    EXPECT_TRUE(readFile(file + ".damaged-" + std::to_string(++number)) == bytes) << number;
  }
}

// Each damage is done to a store of generation 2 whose kept copy is of generation 1. What the damage spoils must come
// from the copy, key by key, and nothing else.
TEST_F(StoreTest, ADamagedFileGivesBackEveryKeyItCanAndTheCopyTheRest) {
  using tests::StorePages;
  const auto keysIn = [](const std::string& page) {
    std::vector<std::string> keys;
    for (int key = 0; key < kKeys; ++key) {
      if (page.find(marker(2, key)) != std::string::npos) keys.push_back(std::to_string(key));
    }
    return keys;
  };
  const auto overflow = [](StorePages& pages, int key) {
    return pages.overflowHolding(marker(2, key) + marker(2, key));
  };
  const struct {
    const char* damage;
    std::function<std::vector<std::string>(StorePages&)> spoil;
  } cases[] = {
      {"an overflow page of one key",
       [&](StorePages& pages) {
         pages.zero(overflow(pages, 3));
         return std::vector<std::string>{"3"};
       }},
      {"a byte inside a text",
       [&](StorePages& pages) {
         pages.flip(overflow(pages, 7), 2000);
         return std::vector<std::string>{"7"};
       }},
      {"the leaf of the key index",
       [](StorePages& pages) {
         pages.zero(pages.ofKind(StorePages::indexLeaf));
         return std::vector<std::string>{};
       }},
      {"a leaf of the table",
       [&](StorePages& pages) {
         const int leaf = pages.ofKind(StorePages::tableLeaf, 1);
         const auto keys = keysIn(pages.page(leaf));
         pages.zero(leaf);
         return keys;
       }},
      // The leaves hold every row, so the pages above them and the schema are not needed.
      {"a byte of the table's root",
       [&](StorePages& pages) {
         pages.flip(2, 0);
         return std::vector<std::string>{};
       }},
      {"the first page",
       [&](StorePages& pages) {
         pages.zero(1);
         return std::vector<std::string>{};
       }},
  };
  for (const auto& [damage, spoil] : cases) {
    std::filesystem::remove_all(folder.path());
    ASSERT_TRUE(writeDistinct(*open(), 1));
    ASSERT_TRUE(writeDistinct(*open(), 2));  // This opening keeps generation 1.
    StorePages pages(file);
    const std::vector<std::string> spoiled = spoil(pages);
    pages.save();

    const auto store = open();
    EXPECT_TRUE(store->opening().damaged) << damage;
    EXPECT_EQ(store->opening().setAside, file + ".damaged-1") << damage;
    std::vector<std::string> copied;
    for (int key = 0; key < kKeys; ++key) {
      const std::string value = store->get(std::to_string(key)).value_or("(lost)");
      if (value.starts_with("1g1")) copied.push_back(std::to_string(key));
      EXPECT_TRUE(value.starts_with("1g1") || value.starts_with("2g2")) << damage << ", key " << key;
    }
    EXPECT_THAT(copied, testing::UnorderedElementsAreArray(spoiled)) << damage;
    EXPECT_THAT(store->opening().fromCopy, testing::UnorderedElementsAreArray(spoiled)) << damage;
    EXPECT_TRUE(writeGeneration(*store, 3)) << damage;
  }
}

TEST_F(StoreTest, ADamagedFileThatCannotBeRecoveredForWantOfRoomWaitsForTheNextStart) {
  ASSERT_TRUE(writeDistinct(*open(), 1));
  ASSERT_TRUE(writeDistinct(*open(), 2));  // This opening keeps generation 1.
  tests::StorePages pages(file);
  pages.zero(pages.overflowHolding(marker(2, 3) + marker(2, 3)));
  pages.save();

  for (const int refusal : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
    const tests::RefusingDisk refusing(refusal);
    EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be opened"))) << refusal;
  }
  const auto store = open();
  EXPECT_EQ(store->opening().setAside, file + ".damaged-1");
  EXPECT_THAT(store->opening().fromCopy, testing::ElementsAre("3"));
  EXPECT_TRUE(store->get("11")->starts_with("2g2k11."));
}

TEST_F(StoreTest, AFileThatIsGoneComesBackFromTheCopyAndAFreshStoreHasNothingToTell) {
  EXPECT_FALSE(open()->opening().damaged);
  ASSERT_TRUE(writeDistinct(*open(), 1));
  EXPECT_FALSE(open()->opening().damaged);
  std::filesystem::remove(file);

  const auto store = open();
  EXPECT_TRUE(store->opening().damaged);
  EXPECT_EQ(store->opening().setAside, "");
  EXPECT_EQ(store->opening().fromCopy.size(), std::size_t{kKeys});
  EXPECT_TRUE(store->get("5")->starts_with("1g1k5."));
}

TEST_F(StoreTest, AStoreFromBeforeSumsIsReadAsItIs) {
  {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_exec(database,
                 "CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                 "INSERT INTO entries VALUES ('gems', '5')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
  }
  auto store = open();
  EXPECT_FALSE(store->opening().damaged);
  EXPECT_EQ(store->get("gems"), "5");
  store->set("gems", "6");
  ASSERT_TRUE(store->flush().written);
  store.reset();
  EXPECT_EQ(open()->get("gems"), "6");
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
