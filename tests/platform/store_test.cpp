/*
 * Checks that the store keeps what it was told to keep through refused writes, full disks, kills
 * and damaged files. Texts set in a store are pending until a flush puts them into one SQLite
 * file, and a later opening keeps a copy of that file to fall back on. An opening that finds
 * damage sets the file aside under a numbered name, takes each key from the file where it can and
 * from the copy otherwise, and reports this through opening() until told() is called. The tests
 * number their texts by generation, so a value shows which write it came from.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "platform/database.h"
#include "platform/entry_table.h"
#include "platform/folders.h"
#include "platform/salvage.h"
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
  // A store opened as a temporary is closed again at the end of its statement, so `open()` alone,
  // or inside a call, stands for one whole run of the game. Two openings in a row are therefore
  // two runs, of which the second keeps what the first left.
  std::unique_ptr<Store> open() { return openStore(folder.path()); }

  static constexpr int kKeys = 12;

  /// Large enough that one write spans many pages of the file.
  static bool writeGeneration(Store& store, int generation) {
    // Twelve texts of some 30,000 characters. All keys of a generation get the same text, so
    // comparing two keys is enough to find a mix, and the leading number can be read back with
    // stoi.
    for (int key = 0; key < kKeys; ++key) {
      store.set(std::to_string(key), std::to_string(generation) + std::string(30'000, char('a' + generation % 26)));
    }
    return store.flush().written;
  }

  /// A text of its own for each key and generation, found again by `marker`.
  static std::string marker(int generation, int key) {
    // The dot ends the key's number, so that looking for key 1 does not find key 11.
    return "g" + std::to_string(generation) + "k" + std::to_string(key) + ".";
  }
  static std::string distinct(int generation, int key) {
    // The generation comes first and markers fill the rest, so key 11 of generation 2 starts with
    // "2g2k11." and any full page of the text holds a marker of its own.
    std::string value = std::to_string(generation);
    while (value.size() < 30'000) value += marker(generation, key);
    return value;
  }
  static bool writeDistinct(Store& store, int generation) {
    for (int key = 0; key < kKeys; ++key) store.set(std::to_string(key), distinct(generation, key));
    return store.flush().written;
  }

  // Must stay above `file`, whose initial value is built from this folder's path.
  TemporaryFolder folder;
  std::string file = folder.path() + "/" + kStoreFile;
};

TEST_F(StoreTest, KeepsFlushedTextsExactlyAndForgetsTheRest) {
  // The sixth text has a zero byte inside and needs its length given, or it would end after the
  // "a". The last is not valid UTF-8.
  const std::string texts[] = {"", "007", "1e3", "a|b¦c", "'); DROP TABLE entries; --", {"a\0b", 3}, "\xFF\xFE"};
  auto store = open();
  for (const std::string& text : texts) store->set("key" + text, text);
  ASSERT_TRUE(store->flush().written);
  // Set but not flushed: it can be read from the open store, yet closing must not write it.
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
  // New writes go to the log beside the file first, so its growth measures how much a flush wrote.
  const auto before = std::filesystem::file_size(file + "-wal");
  // By the time of the flush this key has its stored text again, so only "small" is left to write,
  // and the log grows by less than a single one of the long texts.
  store->set("0", "changed, and changed back");
  store->set("small", "new");
  ASSERT_TRUE(writeGeneration(*store, 1));
  EXPECT_LT(std::filesystem::file_size(file + "-wal") - before, 30'000u);
}

TEST_F(StoreTest, ARefusedWriteIsReportedAndItsKeysStayPending) {
  auto store = open();
  store->set("gems", "5");
  // The FullDisk is a temporary that lives until the end of the whole expression, so it covers
  // this flush and is gone before the next.
  const WriteResult refused = (tests::FullDisk(), store->flush());
  EXPECT_FALSE(refused.written);
  EXPECT_NE(refused.error, "");
  EXPECT_EQ(store->get("gems"), "5");

  // Nothing is set again here: the refused key must still be pending and go out with this flush.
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
      // A second flush under the same refusal must fail too, and not report success because
      // nothing new was set.
      EXPECT_FALSE(store->flush().written) << refusal;
    }
    // The disk takes writes again, and a bare flush has to deliver all twelve keys that were
    // refused.
    EXPECT_TRUE(store->flush().written) << refusal;
    store.reset();
    store = open();
    // One character is enough, as the generations only run from 2 to 5.
    EXPECT_EQ(store->get("0")->substr(0, 1), std::to_string(generation)) << refusal;
    EXPECT_EQ(store->get("11"), store->get("0")) << refusal;
  }
}

TEST_F(StoreTest, OnARealFullDiskTheWriteIsRefusedAndTheNextWithRoomTakesIt) {
  const tests::SmallDisk disk(folder.path() + "/small", 2 << 20);
  // Where such a disk cannot be set up, the test is skipped with the reason and does not fail.
  if (!disk.why().empty()) GTEST_SKIP() << disk.why();
  auto store = openStore(disk.path());
  ASSERT_TRUE(writeDistinct(*store, 1));
  disk.fill();
  EXPECT_FALSE(writeDistinct(*store, 2));
  EXPECT_FALSE(store->flush().written);
  store.reset();
  // With the disk still full, the store must open, must not take the refused write for damage, and
  // must show generation 1 unmixed.
  store = openStore(disk.path());
  EXPECT_FALSE(store->opening().damaged);
  EXPECT_TRUE(store->get("11")->starts_with("1g1k11."));

  EXPECT_FALSE(writeDistinct(*store, 2));
  disk.makeRoom();
  // The texts were set before there was room, so this flush takes them from what is pending.
  EXPECT_TRUE(store->flush().written);
  store.reset();
  EXPECT_TRUE(openStore(disk.path())->get("11")->starts_with("2g2k11."));
}

TEST_F(StoreTest, AStoreThatIsHeldOrOutOfReachIsAClearError) {
  for (const char* store : {"a new store", "a store from before"}) {
    const auto running = open();
    EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running"))) << store;
    // The third letter of the description, 'n' and then 's', serves as a generation number; it
    // differs between the rounds, so the second one has something to write. It also shows that the
    // refused opening did not disturb the running store.
    EXPECT_TRUE(writeGeneration(*running, store[2]));
  }
  // A regular file stands where a folder is needed, and the message has to name it.
  EXPECT_THAT([&] { openStore(file + "/below"); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
}

TEST_F(StoreTest, EachDamagedFileIsKeptAsideUntouchedTheNewestThree) {
  ASSERT_TRUE(writeGeneration(*open(), 1));
  const std::string whole = readFile(file);
  // In turn: no database at all, the first half, two whole pages overwritten after the first, the
  // 100 byte header cleared, and three pages with a piece of a fourth.
  const std::string damaged[] = {
      "This is not a saved game at all.",
      whole.substr(0, whole.size() / 2),
      std::string(whole).replace(4096, 8192, 8192, '\x55'),
      std::string(whole).replace(0, 100, 100, '\0'),
      whole.substr(0, 4096 * 3 + 100),
  };
  for (const std::string& bytes : damaged) {
    writeFile(file, bytes);
    const auto store = open();
    EXPECT_TRUE(store->opening().damaged);
    // The store that replaces the damaged one must be writable at once.
    EXPECT_TRUE(writeGeneration(*store, 2));
  }
  open();
  // Five files were set aside as numbers 1 to 5, and only 3, 4 and 5 may remain. Number 3 must
  // hold the third damage, `damaged[2]`, byte for byte.
  for (int number = 1; number <= 5; ++number) {
    const std::string aside = file + ".damaged-" + std::to_string(number);
    EXPECT_EQ(std::filesystem::exists(aside), number > 2) << number;
    if (number > 2) {
      // Compared inside EXPECT_TRUE so that a failure does not print whole files.
      EXPECT_TRUE(readFile(aside) == damaged[number - 1]) << number;
    }
  }
}

/// One state in which a kill can leave a recovery of the store of generation 2 whose page of key 3 is zeroed.
struct TornState {
  const char* state;
  std::function<void(const std::string& file, const std::string& recovered)> leave;
};

// Each torn state must end as an untorn recovery does, and be told until the player has been told.
TEST_F(StoreTest, ARecoveryThatAKillStoppedIsFinishedAtTheNextStartAndTold) {
  const auto setAside = [](const std::string& from) { std::filesystem::rename(from, from + ".damaged-1"); };
  const TornState states[] = {
      {"the damaged file set aside and nothing written", [&](const std::string& at, auto&) { setAside(at); }},
      {"the damaged file set aside and an empty store made",
       [&](const std::string& at, auto&) {
         setAside(at);
         // Opening and closing at once leaves a new, empty store under the usual name, beside the
         // damaged file.
         openStore(std::filesystem::path(at).parent_path());
       }},
      {"what came back written beside the damaged file",
       [](const std::string& at, const std::string& recovered) { writeFile(at + ".recovered", recovered); }},
      {"that, and the damaged file given its second name",
       [](const std::string& at, const std::string& recovered) {
         writeFile(at + ".recovered", recovered);
         // A hard link gives the damaged file its new name while the old one still works, so for a
         // moment both names lead to the same bytes.
         std::filesystem::create_hard_link(at, at + ".damaged-1");
       }},
      {"what came back in place, and the player not told",
       [](const std::string& at, auto&) { openStore(std::filesystem::path(at).parent_path()); }},
      {"what came back cut short as it was written",
       [](const std::string& at, const std::string& recovered) {
         // Half of a recovered file is of no use; the recovery has to start over from the damaged
         // file, which is still in place.
         writeFile(at + ".recovered", recovered.substr(0, recovered.size() / 2));
         writeFile(at + ".recovered-journal", std::string(512, '\0'));
       }},
  };
  const auto damagedStore = [&](const std::string& folder) {
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(writeDistinct(*openStore(folder), 1));
    ASSERT_TRUE(writeDistinct(*openStore(folder), 2));  // This opening keeps generation 1.
    tests::StorePages pages(folder + "/" + kStoreFile);
    // Clears one page that holds only text of key 3, so the other eleven keys can still be read
    // from the file.
    pages.zero(pages.overflowHolding(marker(2, 3) + marker(2, 3)));
    pages.save();
  };
  // What a recovery writes before it moves anything, taken from one that ran whole elsewhere.
  const TemporaryFolder elsewhere;
  damagedStore(elsewhere.path());
  openStore(elsewhere.path());
  // Leaving the log mode folds the log into the main file, so that the one file read below holds
  // everything.
  Database(elsewhere.path() + "/" + kStoreFile).run("PRAGMA journal_mode = DELETE");
  const std::string recovered = readFile(elsewhere.path() + "/" + kStoreFile);

  for (const auto& [state, leave] : states) {
    damagedStore(folder.path());
    // Read before `leave`, which may rename the file.
    const std::string damaged = readFile(file);
    leave(file, recovered);
    {
      const auto store = open();
      EXPECT_TRUE(store->opening().damaged) << state;
      EXPECT_EQ(store->opening().setAside, file + ".damaged-1") << state;
      EXPECT_THAT(store->opening().fromCopy, testing::ElementsAre("3")) << state;
      for (int key = 0; key < kKeys; ++key) {
        // Key 3 was spoilt and comes from the copy of generation 1; the other keys must come from
        // the file.
        EXPECT_THAT(store->get(std::to_string(key)).value_or(""), testing::StartsWith(key == 3 ? "1g1k3." : "2g2k"))
            << state << ", key " << key;
      }
      EXPECT_TRUE(readFile(file + ".damaged-1") == damaged) << state;
      EXPECT_FALSE(std::filesystem::exists(file + ".recovered")) << state;
      // Finishing a stopped recovery must not set aside a second file, or a good file could be
      // counted as damaged.
      EXPECT_FALSE(std::filesystem::exists(file + ".damaged-2")) << state;
    }
    // Each of these three lines is an opening of its own. The damage is reported again until
    // told() has been written, and no longer after that.
    EXPECT_TRUE(open()->opening().damaged) << state << ": told before the player was";
    EXPECT_TRUE(open()->told().written) << state;
    EXPECT_FALSE(open()->opening().damaged) << state;
  }
}

// Each damage is done to a store of generation 2 whose kept copy is of generation 1. What the damage spoils must come
// from the copy, key by key, and nothing else.
TEST_F(StoreTest, ADamagedFileGivesBackEveryKeyItCanAndTheCopyTheRest) {
  using tests::StorePages;
  // The keys of generation 2 whose text shows on a page; for a leaf of the table, those whose rows
  // begin there.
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
  // `spoil` does the damage and returns the keys that it cost, which are those expected from the
  // copy.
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
         // The page stays well formed and only the text is wrong, so it takes the sum stored with
         // the row to notice it.
         pages.flip(overflow(pages, 7), 2000);
         return std::vector<std::string>{"7"};
       }},
      {"the leaf of the key index",
       [](StorePages& pages) {
         // The index only repeats the keys, and every row can still be read from the table, so
         // nothing is needed from the copy.
         pages.zero(pages.ofKind(StorePages::indexLeaf));
         return std::vector<std::string>{};
       }},
      {"a leaf of the table",
       [&](StorePages& pages) {
         const int leaf = pages.ofKind(StorePages::tableLeaf, 1);
         // Must be read before the page is cleared, as the markers go with it.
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
      // The first characters tell the source: "1g1" is the copy and "2g2" the file.
      if (value.starts_with("1g1")) copied.push_back(std::to_string(key));
      EXPECT_TRUE(value.starts_with("1g1") || value.starts_with("2g2")) << damage << ", key " << key;
    }
    EXPECT_THAT(copied, testing::UnorderedElementsAreArray(spoiled)) << damage;
    // The report must name the same keys that were really taken from the copy, or the player would
    // be told something untrue.
    EXPECT_THAT(store->opening().fromCopy, testing::UnorderedElementsAreArray(spoiled)) << damage;
    // What came back is the fallback of the next damage.
    for (const auto& [key, entry] : salvage(keptCopyOf(file))) EXPECT_EQ(store->get(key), entry.value) << damage;
    EXPECT_TRUE(writeGeneration(*store, 3)) << damage;
  }
}

TEST_F(StoreTest, ADamagedFileThatCannotBeRecoveredForWantOfRoomWaitsForTheNextStart) {
  ASSERT_TRUE(writeDistinct(*open(), 1));
  ASSERT_TRUE(writeDistinct(*open(), 2));  // This opening keeps generation 1.
  tests::StorePages pages(file);
  pages.zero(pages.overflowHolding(marker(2, 3) + marker(2, 3)));
  pages.save();

  // A device that loses what it was given is caught by reading the new file back before it is put in place.
  for (const int refusal : {SQLITE_FULL, SQLITE_IOERR_WRITE, SQLITE_IOERR_FSYNC, tests::RefusingDisk::kForgets}) {
    const tests::RefusingDisk refusing(refusal);
    // A refused recovery ends the opening with an error and removes its half-made file; it does
    // not go on with an empty store.
    EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be opened"))) << refusal;
    EXPECT_FALSE(std::filesystem::exists(file + ".recovered")) << refusal;
  }
  const auto store = open();
  // The name ends in 1, so none of the four refused attempts moved the damaged file, and it could
  // still be recovered in full.
  EXPECT_EQ(store->opening().setAside, file + ".damaged-1");
  EXPECT_THAT(store->opening().fromCopy, testing::ElementsAre("3"));
  EXPECT_TRUE(store->get("11")->starts_with("2g2k11."));
}

TEST_F(StoreTest, AFileThatIsGoneComesBackFromTheCopyAndAFreshStoreHasNothingToTell) {
  EXPECT_FALSE(open()->opening().damaged);
  ASSERT_TRUE(writeDistinct(*open(), 1));
  // Besides checking for a false alarm, this opening makes the copy that the rest of the test
  // needs.
  EXPECT_FALSE(open()->opening().damaged);
  std::filesystem::remove(file);

  const auto store = open();
  EXPECT_TRUE(store->opening().damaged);
  // There was no file to set aside, so no name is given, although every key came from the copy.
  EXPECT_EQ(store->opening().setAside, "");
  EXPECT_EQ(store->opening().fromCopy.size(), std::size_t{kKeys});
  EXPECT_TRUE(store->get("5")->starts_with("1g1k5."));
}

TEST_F(StoreTest, AStoreFromBeforeSumsIsReadAsItIs) {
  {
    // Builds the table by hand without the column for sums. A row without a sum must be read as it
    // stands and not be taken for damaged.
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
  // A later write to such a store has to work as well and outlive the closing.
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
      // A thousand numbers for each round, so a text left from an earlier round cannot pass for
      // one of this round.
      int generation = round * 1000;
      while (writeGeneration(*store, generation) && write(reports[1], &generation, sizeof generation) > 0) ++generation;
      // Leaves without running destructors, as the child has a copy of the fixture and would
      // remove the folder that the parent still uses.
      _exit(1);
    }
    // Without this the parent would itself hold the pipe open, and the last read would wait for
    // ever instead of seeing the end.
    close(reports[1]);
    int confirmed = -1;
    // Waits until one generation is certainly written, so that there are old keys to come back to.
    EXPECT_GT(read(reports[0], &confirmed, sizeof confirmed), 0);
    // From 0 to about 7 ms, so that the kills fall at different points of a write.
    usleep(round * 370);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(reports[0], &confirmed, sizeof confirmed) > 0) continue;
    close(reports[0]);

    const auto store = open();
    const std::string first = store->get("0").value();
    // The kill may come after a flush was complete but before its number was sent, so one
    // generation above the last confirmed is also right.
    EXPECT_THAT(std::stoi(first), testing::AnyOf(confirmed, confirmed + 1));
    for (int key = 1; key < kKeys; ++key) ASSERT_TRUE(store->get(std::to_string(key)) == first) << "a mix";
  }
}

// A key comes back from the file where all its pages are within what is left of it, from the copy where the file
// lost it, and not at all only where both lost it.
TEST_F(StoreTest, AStoreAndItsCopyCutShortOrHeadlessGiveEveryKeyThatLiesWholeOnTheirPages) {
  // The end offsets of the 4096 byte pages on which the text is found, in rising order; empty if
  // it is on none.
  const auto pagesOf = [](const std::string& bytes, const std::string& text) {
    std::vector<std::size_t> ends;
    for (std::size_t page = 0; page < bytes.size(); page += 4096) {
      if (bytes.substr(page, 4096).find(text) != std::string::npos) ends.push_back(page + 4096);
    }
    return ends;
  };
  const auto whole = [&](const std::string& bytes, std::size_t left, const std::string& text) {
    const auto ends = pagesOf(bytes, text);
    // The check for emptiness is needed because all_of is true for an empty list, and a text found
    // nowhere would count as whole.
    return !ends.empty() && std::ranges::all_of(ends, [&](std::size_t end) { return end <= left; });
  };
  const struct {
    const char* damage;
    double storeLeft;
    double copyLeft;
    int zeroedFirstPages;
  } cases[] = {
      {"the store cut to nothing, the copy to 90 %", 0, 0.9, 0},
      {"the store cut to 1 %", 0.01, 1, 0},
      {"the store cut to 37 %, the copy to 61 %", 0.37, 0.61, 0},
      {"the store cut to 94 %", 0.94, 1, 0},
      {"both cut to 50 % and headless", 0.5, 0.5, 1},
      {"both without their first three pages", 1, 1, 3},
  };
  for (const auto& [damage, storeLeft, copyLeft, zeroed] : cases) {
    std::filesystem::remove_all(folder.path());
    ASSERT_TRUE(writeDistinct(*open(), 1));
    ASSERT_TRUE(writeDistinct(*open(), 2));  // This opening keeps generation 1.
    const std::string kept = keptCopyOf(file);
    // The undamaged bytes are kept, because the expectations below are worked out from where each
    // text lay before the cut.
    std::string bytes[] = {readFile(file), readFile(kept)};
    const std::size_t left[] = {static_cast<std::size_t>(bytes[0].size() * storeLeft),
                                static_cast<std::size_t>(bytes[1].size() * copyLeft)};
    for (int which = 0; which < 2; ++which) {
      std::string cut = bytes[which].substr(0, left[which]);
      // A file cut to less than the pages to be cleared has only what is left overwritten; one cut
      // to nothing stays empty.
      const std::size_t headless = std::min(cut.size(), std::size_t{4096} * zeroed);
      cut.replace(0, headless, headless, '\0');
      writeFile(which == 0 ? file : kept, cut);
    }

    const auto store = open();
    EXPECT_TRUE(store->opening().damaged) << damage;
    for (int key = 0; key < kKeys; ++key) {
      const std::string found = store->get(std::to_string(key)).value_or("(lost)");
      const auto lies = [&](int which, int generation) {
        const std::string text = marker(generation, key);
        // The first page of the text must lie behind the cleared ones. With three cleared, a page
        // ending at 12,288 is lost and one ending at 16,384 is not. `whole` comes first, so the
        // list has an element to look at.
        return whole(bytes[which], left[which], text) && pagesOf(bytes[which], text)[0] > std::size_t{4096} * zeroed;
      };
      const bool inFile = lies(0, 2);
      const bool inCopy = lies(1, 1);
      // The file is asked first because it holds the newer generation; the copy only fills in for
      // it.
      const std::string expected = inFile ? "2g2k" : inCopy ? "1g1k" : "(lost)";
      EXPECT_THAT(found, testing::StartsWith(expected)) << damage << ", key " << key;
    }
    EXPECT_TRUE(writeDistinct(*store, 3)) << damage;
  }
}

TEST_F(StoreTest, AFolderInThePlaceOfTheStoreOrOfItsCopyIsDamageLikeAnyOther) {
  ASSERT_TRUE(writeDistinct(*open(), 1));
  ASSERT_TRUE(writeDistinct(*open(), 2));  // This opening keeps generation 1.
  std::filesystem::remove(file);
  // A folder takes the store's name, and the one inside it shows later that it was moved with its
  // contents and not emptied.
  std::filesystem::create_directories(file + "/inside");
  {
    const auto store = open();
    EXPECT_TRUE(store->opening().damaged);
    EXPECT_EQ(store->opening().setAside, file + ".damaged-1");
    EXPECT_EQ(store->opening().fromCopy.size(), std::size_t{kKeys});
    EXPECT_TRUE(store->get("5")->starts_with("1g1k5."));
    EXPECT_TRUE(std::filesystem::is_directory(file + ".damaged-1/inside"));
  }
  const std::string kept = keptCopyOf(file);
  std::filesystem::remove(kept);
  std::filesystem::create_directories(kept + "/inside");
  ASSERT_TRUE(writeDistinct(*open(), 3));
  open();  // Keeps generation 3 in the copy's place.
  EXPECT_TRUE(std::filesystem::is_directory(kept + ".damaged-1/inside"));
  std::filesystem::remove(file);
  // The store is gone again, so generation 3 can only come from the copy that was written after
  // the folder was moved out of its place.
  EXPECT_TRUE(open()->get("5")->starts_with("3g3k5."));
}

TEST_F(StoreTest, AStoreWhoseFolderIsRemovedWhileItIsOpenIsWrittenAgainWhole) {
  auto store = open();
  ASSERT_TRUE(writeDistinct(*store, 1));
  // The open store loses its files, and its folder has to be made again by the next flush.
  std::filesystem::remove_all(folder.path());
  store->set("gems", "5");
  EXPECT_TRUE(store->flush().written);
  store.reset();
  store = open();
  EXPECT_FALSE(store->opening().damaged);
  EXPECT_EQ(store->get("gems"), "5");
  // Only "gems" was set since, so a flush of pending keys alone would not have brought this one
  // back.
  EXPECT_TRUE(store->get("11")->starts_with("1g1k11."));

  // Replaced while open: what took its place is set aside, and the store written again.
  const std::string other = folder.path() + "/other";
  writeFile(other, "someone else's file");
  // The rename puts another file under the store's name, while the open store still refers to the
  // old one.
  std::filesystem::rename(other, file);
  store->set("gems", "6");
  EXPECT_TRUE(store->flush().written);
  EXPECT_EQ(readFile(file + ".damaged-1"), "someone else's file");

  // Where the folder cannot be made again, the write is refused and its keys stay for the next.
  std::filesystem::remove_all(folder.path());
  writeFile(folder.path(), "a file where the folder was");
  store->set("gems", "7");
  const WriteResult refused = store->flush();
  EXPECT_FALSE(refused.written);
  EXPECT_NE(refused.error, "");
  std::filesystem::remove(folder.path());
  // The obstacle is gone, and the refused key goes out without being set again, together with all
  // the others.
  EXPECT_TRUE(store->flush().written);
  store.reset();
  store = open();
  EXPECT_EQ(store->get("gems"), "7");
  EXPECT_TRUE(store->get("11")->starts_with("1g1k11."));
}

// Two games started at once on a damaged store: one recovers it, and the other says that the game is running.
TEST_F(StoreTest, OfTwoGamesStartedTogetherOneOpensTheStoreAndTheOtherIsToldItIsRunning) {
  for (int round = 0; round < 12; ++round) {
    std::filesystem::remove_all(folder.path());
    ASSERT_TRUE(writeDistinct(*open(), 1));
    ASSERT_TRUE(writeDistinct(*open(), 2));
    tests::StorePages pages(file);
    pages.zero(pages.overflowHolding(marker(2, 3) + marker(2, 3)));
    pages.save();
    // One pipe starts both games, the other brings back their answers.
    int go[2];
    int answers[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(answers), 0);
    pid_t games[2];
    for (pid_t& game : games) {
      game = fork();
      ASSERT_GE(game, 0);
      if (game == 0) {
        close(go[1]);
        char start = 0;
        // Each child waits here for one byte. The parent sends both bytes in a single write, so
        // the two openings start as close together as possible.
        if (read(go[0], &start, 1) != 1) _exit(1);
        std::string answer = "opened";
        try {
          const auto store = open();
          // Holds the store for 20 ms, so that the other game is likely to come while it is taken.
          usleep(20'000);
        } catch (const std::exception& error) {
          answer = error.what();
        }
        // Every answer is padded or cut to 200 bytes, so the parent can read one at a time. Writes
        // this short to a pipe are not mixed with each other.
        answer.resize(200, ' ');
        _exit(write(answers[1], answer.data(), answer.size()) == 200 ? 0 : 1);
      }
    }
    close(go[0]);
    // With its own end closed, the parent's read returns if a child dies without answering, and
    // does not wait for ever.
    close(answers[1]);
    ASSERT_EQ(write(go[1], "gg", 2), 2);
    close(go[1]);
    int opened = 0;
    for (int game = 0; game < 2; ++game) {
      std::string answer(200, ' ');
      ASSERT_EQ(read(answers[0], answer.data(), answer.size()), 200);
      if (answer.starts_with("opened")) {
        ++opened;
      } else {
        EXPECT_THAT(answer, HasSubstr("already running")) << round;
      }
    }
    close(answers[0]);
    for (const pid_t game : games) waitpid(game, nullptr, 0);
    // Both may have opened it, if one was done before the other began; what may not happen is that
    // neither did.
    EXPECT_GE(opened, 1) << round;
    EXPECT_TRUE(open()->get("11")->starts_with("2g2k11.")) << round;
  }
}

// Whatever the damage, what comes back of a key is a text that was written under it.
TEST_F(StoreTest, ADamagedFileGivesBackNothingThatWasNotWritten) {
  {
    // Both generations are written by one open store, so the file may still hold pages of the
    // older texts, and either text of a key is accepted below.
    const auto store = open();
    ASSERT_TRUE(writeDistinct(*store, 1));
    ASSERT_TRUE(writeDistinct(*store, 2));
  }
  const std::string whole = readFile(file);
  const std::string damaged = folder.path() + "/damaged";
  // The fixed seed makes every run do the same damage, so a failing round can be repeated.
  std::mt19937 random(5);
  const auto below = [&](std::size_t end) { return std::uniform_int_distribution<std::size_t>(0, end - 1)(random); };
  for (int round = 0; round < 150; ++round) {
    std::string bytes = whole;
    for (int change = 0; change < 1 + round % 8; ++change) {
      // Every third round aims at the first 128 bytes of some page, where SQLite keeps the page's
      // header and the start of its cell pointers; the other rounds hit any byte.
      const std::size_t at = round % 3 == 0 ? below(128) + below(bytes.size() / 4096) * 4096 : below(bytes.size());
      bytes[at] = static_cast<char>(below(256));
    }
    if (round % 5 == 0) bytes.resize(below(bytes.size()));
    writeFile(damaged, bytes);
    // Nothing is asked about how many keys come back, only that each one has a text that was
    // written under that very key.
    for (const auto& [key, entry] : salvage(damaged)) {
      const int number = std::stoi(key);
      EXPECT_TRUE(entry.value == distinct(1, number) || entry.value == distinct(2, number))
          << "round " << round << ", key " << key;
    }
  }
}

// The copy is what a damaged store falls back on, so a store that holds less than it does not take its place.
TEST_F(StoreTest, TheCopyIsReplacedOnlyByAStoreThatHoldsEveryKeyOfIt) {
  ASSERT_TRUE(writeDistinct(*open(), 1));
  open();  // Keeps generation 1.
  const std::string kept = keptCopyOf(file);
  std::filesystem::remove(file);
  {
    Database fewer(file);
    fewer.run(kCreateEntries);
    // A sound store with a single key and a matching sum, so it is not damaged but merely holds
    // less than the copy.
    fewer.run("INSERT INTO entries VALUES ('gems', '5', ?)", {sumOf("gems", "5")});
  }
  // Opening this store must leave the copy alone, since the twelve keys of generation 1 exist
  // nowhere else.
  open();
  EXPECT_TRUE(salvage(kept).at("11").value.starts_with("1g1k11."));

  // A damaged copy is still replaced by a store that holds all that it gives.
  std::filesystem::remove(file);
  ASSERT_TRUE(writeDistinct(*open(), 2));  // From the copy, and then written over.
  const std::string copy = readFile(kept);
  // Half a copy can give back only some of its keys, and the store of generation 2 holds all of
  // them, so it may take the copy's place.
  writeFile(kept, copy.substr(0, copy.size() / 2));
  open();
  EXPECT_TRUE(salvage(kept).at("11").value.starts_with("2g2k11."));
}

// A game killed after its last writes leaves them in the log beside the file: damage to the file spares them.
TEST_F(StoreTest, WhatAKilledGameLeftInTheLogComesBackFromADamagedFile) {
  ASSERT_TRUE(writeDistinct(*open(), 1));
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    auto store = open();  // Keeps generation 1.
    bool written = true;
    // Writes the first six keys twice, so the log holds two versions of each and the later one
    // must win.
    for (const int generation : {2, 3}) {
      for (int key = 0; key < kKeys / 2; ++key) store->set(std::to_string(key), distinct(generation, key));
      written = written && store->flush().written;
    }
    // Ends the process without closing the store, which would fold the log into the file.
    _exit(written ? 0 : 1);
  }
  int status = 0;
  waitpid(game, &status, 0);
  ASSERT_EQ(status, 0);
  ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0u);
  tests::StorePages pages(file);
  // Key 8 is among the six that were not written again, so its text lies in the file alone and the
  // log cannot replace it.
  pages.zero(pages.overflowHolding(marker(1, 8) + marker(1, 8)));
  pages.save();

  const auto store = open();
  EXPECT_TRUE(store->opening().damaged);
  EXPECT_THAT(store->opening().fromCopy, testing::ElementsAre("8"));
  for (int key = 0; key < kKeys; ++key) {
    // Keys 0 to 5 come from the log as generation 3. The others are generation 1, from the file
    // or, for key 8, from the copy.
    EXPECT_EQ(store->get(std::to_string(key)), distinct(key < kKeys / 2 ? 3 : 1, key)) << key;
  }
  // The log is set aside with its file, as it belongs to it and holds texts that the file does
  // not.
  EXPECT_TRUE(std::filesystem::exists(file + ".damaged-1-wal"));
}

}  // namespace
}  // namespace dollvane::platform
