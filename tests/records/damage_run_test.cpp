// Measures, on a store of 316 different characters, what starts after random damage keep. The long runs are slow, and
// so left out of the default run:
//
//     build/dollvane-tests --gtest_also_run_disabled_tests --gtest_filter='DamageRun.*'
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>

#include "display/art_library.h"
#include "display/stage.h"
#include "platform/database.h"
#include "platform/headless/headless_platform.h"
#include "platform/salvage.h"
#include "platform/salvage_pages.h"
#include "platform/sqlite_store.h"
#include "records/save_store.h"
#include "records/seeding.h"
#include "records/started_game.h"
#include "records/store_damage.h"
#include "records/store_layout.h"
#include "support/files.h"
#include "support/small_disk.h"
#include "support/store_pages.h"

namespace dollvane::records {
namespace {

class DamageRun : public testing::Test {
 protected:
  static constexpr int kCharacters = kMainSlotCount + kStorageSlotCount;

  /// A start that saves on leaving, as a closed game does.
  struct Start : StartOn {
    Start(const std::string& folder, display::Stage& stage) : StartOn(folder, stage, Leaving::saved) {}
  };

  static std::string& character(GameState& game, int number) {
    return number <= kMainSlotCount ? game.records.charstring[number]
                                    : game.records.slotstring[number - kMainSlotCount];
  }
  static std::string named(const std::string& record, const std::string& name) {
    return name + record.substr(record.find('|'));
  }

  /// A first start in `folder` that names each character "Doll N" and saves them all.
  void nameEveryDoll(const std::string& folder) {
    Start first(folder, stage);
    for (int number = 1; number <= kCharacters; ++number) {
      character(first.game, number) = named(character(first.game, number), "Doll " + std::to_string(number));
    }
    saveAll(first.game);
  }

  struct Tally {
    int foundDamaged = 0;
    int keptAll = 0;
    int restoredFromCopy = 0;
    /// Of those that restored from the copy: a character as it was before the last run of the game.
    int undidAnEdit = 0;
    int lostAny = 0;
    int newPlayer = 0;
  };

  /// One damage a start; between starts one character is renamed, so that the kept copy is one edit behind.
  Tally run(int starts, const std::function<void(std::string&, std::mt19937&)>& damage) {
    const platform::TemporaryFolder folder;
    const std::string file = folder.path() + "/" + platform::kStoreFile;
    std::vector<std::string> latest(kCharacters + 1);
    std::vector<std::string> copied;
    {
      Start first(folder.path(), stage);
      for (int number = 1; number <= kCharacters; ++number) {
        std::string& record = character(first.game, number);
        record = latest[number] = named(record, "Doll " + std::to_string(number));
      }
      saveAll(first.game);
    }
    std::mt19937 random(17);
    Tally tally;
    for (int start = 0; start <= starts; ++start) {
      Start game(folder.path(), stage);
      if (start > 0) {
        int older = 0;
        int lost = 0;
        for (int number = 1; number <= kCharacters; ++number) {
          const std::string& record = character(game.game, number);
          if (record == latest[number]) continue;
          ++(record == copied[number] ? older : lost);
          latest[number] = record;
        }
        const StoreDamage& damage = game.game.records.damage;
        if (game.device.store().opening().damaged) ++tally.foundDamaged;
        if (game.game.account.firsttime != SavedGame::marked) ++tally.newPlayer;
        if (lost > 0) {
          ++tally.lostAny;
        } else if (damage.charactersFromCopy > 0) {
          ++tally.restoredFromCopy;
          if (older > 0) ++tally.undidAnEdit;
        } else {
          ++tally.keptAll;
        }
      }
      copied = latest;  // What this start keeps as its copy, if it found the store sound.
      const int renamed = 1 + start % kCharacters;
      std::string& record = character(game.game, renamed);
      record = latest[renamed] = named(record, "Doll " + std::to_string(renamed) + " v" + std::to_string(start));
      saveSlots(game.game);
      if (start == starts) break;
      std::string bytes = tests::readFile(file);
      damage(bytes, random);
      tests::writeFile(file, bytes);
    }
    return tally;
  }

  static void print(const char* what, const Tally& tally) {
    std::cout << what << ": found damaged " << tally.foundDamaged << "; kept every character " << tally.keptAll
              << ", restored some from the copy " << tally.restoredFromCopy << " (of which undid the last edit "
              << tally.undidAnEdit << "), lost any " << tally.lostAny << "; started as a new player " << tally.newPlayer
              << "\n";
  }

  /// The character keys of the store as a start finds it, before it writes anything.
  std::map<std::string, std::string> characterKeys(const std::string& folder) {
    Start start(folder, stage);
    std::map<std::string, std::string> keys;
    for (const StoreGroup group : {StoreGroup::mainSlots, StoreGroup::storageSlots}) {
      for (const StoreKey& key : storeKeys(start.game, group))
        keys[key.name] = start.device.store().get(key.name).value_or("");
    }
    start.leaving = Start::Leaving::asIs;
    return keys;
  }

  struct KillTally {
    int starts = 0;
    int lostAny = 0;  ///< Starts after a kill that hold less than a recovery that ran whole gives.
    int untold = 0;   ///< Starts after a kill that came before the dialog was closed, that did not tell the damage.
  };

  /// Each start renames a character and leaves; then a page of the store is zeroed, and a start on it, which closes
  /// the dialog as soon as it is shown, is killed after `delay` microseconds. The start after it is checked against a
  /// start on a copy of the damaged folder that is not killed.
  KillTally killRun(int starts, const std::function<useconds_t(int start, std::mt19937&)>& delay) {
    constexpr std::size_t kPage = 4096;
    const platform::TemporaryFolder folder;
    const std::string file = folder.path() + "/" + platform::kStoreFile;
    nameEveryDoll(folder.path());
    std::mt19937 random(29);
    KillTally tally;
    std::map<std::string, std::string> expected;
    bool toldInTheKilledStart = false;
    for (int start = 0; start <= starts; ++start) {
      {
        Start game(folder.path(), stage);
        if (start > 0) {
          ++tally.starts;
          const bool told = game.game.records.damage.untold == Flag::on;
          if (!told && !toldInTheKilledStart) ++tally.untold;
          for (const auto& [key, value] : expected) {
            if (game.device.store().get(key).value_or("") != value) {
              ++tally.lostAny;
              break;
            }
          }
          if (told) damageTold(game.game);
        }
        std::string& record = character(game.game, 1 + start % kCharacters);
        record = named(record, "Doll " + std::to_string(1 + start % kCharacters) + " v" + std::to_string(start));
        saveSlots(game.game);
      }
      if (start == starts) break;
      std::string bytes = tests::readFile(file);
      const std::size_t page = std::uniform_int_distribution<std::size_t>(1, bytes.size() / kPage - 1)(random);
      bytes.replace(page * kPage, kPage, kPage, '\0');
      tests::writeFile(file, bytes);

      const platform::TemporaryFolder whole;
      std::filesystem::copy(
          folder.path(), whole.path(),
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
      expected = characterKeys(whole.path());

      int reports[2];
      if (pipe(reports) != 0) throw std::runtime_error("no pipe");
      const pid_t killed = fork();
      if (killed == 0) {
        {
          Start game(folder.path(), stage);
          const char closing = 'c';
          if (game.game.records.damage.untold == Flag::on && write(reports[1], &closing, 1) == 1) damageTold(game.game);
        }
        _exit(0);
      }
      close(reports[1]);
      usleep(delay(start, random));
      kill(killed, SIGKILL);
      waitpid(killed, nullptr, 0);
      char closing = 0;
      toldInTheKilledStart = read(reports[0], &closing, 1) == 1;
      close(reports[0]);
    }
    return tally;
  }

  /// How long a damaged start takes here, so that kills can be spread over all of it.
  useconds_t damagedStartTime() {
    const platform::TemporaryFolder folder;
    {
      Start first(folder.path(), stage);
      saveAll(first.game);
    }
    { const Start keepingACopy(folder.path(), stage); }
    tests::StorePages pages(folder.path() + "/" + platform::kStoreFile);
    pages.zero(pages.ofKind(tests::StorePages::tableLeaf));
    pages.save();
    const auto begun = std::chrono::steady_clock::now();
    { const Start damaged(folder.path(), stage); }
    return static_cast<useconds_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun).count());
  }

  display::ArtLibrary art{platform::artFolder()};
  display::Stage stage{art};
};

// Kills spread evenly over a damaged start, from before it opens the store to after it has told the player.
TEST_F(DamageRun, AKillAtAnyMomentOfADamagedStartLosesNothingOfTheStartBeforeAndTheDamageIsTold) {
  const useconds_t span = damagedStartTime() * 5 / 4;
  const KillTally tally = killRun(12, [span](int start, std::mt19937&) { return span * start / 11; });
  EXPECT_EQ(tally.lostAny, 0);
  EXPECT_EQ(tally.untold, 0);
}

// A store cut short at 20 sizes from 1 % to 99 %: the entries that come back, against those whose pages all remain.
TEST_F(DamageRun, DISABLED_TruncatedAtTwentySizes) {
  const platform::TemporaryFolder folder;
  const std::string file = folder.path() + "/" + platform::kStoreFile;
  nameEveryDoll(folder.path());
  const std::string whole = tests::readFile(file);
  const std::vector<platform::PageRow> rows = platform::rowsOnPages(file);
  std::size_t counted = 0;
  platform::Database(file).run("SELECT count(*) FROM entries", {},
                               [&](platform::Database::Row row) { counted = std::stoul(std::string(row[0])); });
  ASSERT_EQ(rows.size(), counted);
  std::cout << "a store of " << whole.size() / 1024 << " KB and " << rows.size() << " entries\n";
  const platform::TemporaryFolder cut;
  const std::string cutFile = cut.path() + "/" + platform::kStoreFile;
  for (int step = 0; step < 20; ++step) {
    const int percent = 1 + step * 98 / 19;
    const std::size_t left = whole.size() * percent / 100;
    tests::writeFile(cutFile, whole.substr(0, left));
    const auto readable = std::ranges::count_if(
        rows, [&](const platform::PageRow& row) { return std::size_t{row.lastPage} * 4096 <= left; });
    const std::size_t recovered = platform::salvage(cutFile).size();
    std::cout << "cut to " << percent << " %: " << recovered << " entries came back of " << readable
              << " that lie whole on the pages that remain\n";
    EXPECT_EQ(recovered, static_cast<std::size_t>(readable)) << percent;
  }
}

TEST_F(DamageRun, DISABLED_KillsAtRandomMomentsOfDamagedStarts) {
  const useconds_t span = damagedStartTime() * 5 / 4;
  const KillTally tally = killRun(
      200, [span](int, std::mt19937& random) { return std::uniform_int_distribution<useconds_t>(0, span)(random); });
  std::cout << "200 damaged starts killed within " << span / 1000 << " ms: starts after them " << tally.starts
            << ", that lost anything of the start before " << tally.lostAny << ", that did not tell the damage "
            << tally.untold << "\n";
  EXPECT_EQ(tally.lostAny + tally.untold, 0);
}

TEST_F(DamageRun, DISABLED_ZeroedPagesAndFlippedBytes) {
  constexpr std::size_t kPage = 4096;
  const Tally pages = run(100, [](std::string& bytes, std::mt19937& random) {
    const std::size_t page = std::uniform_int_distribution<std::size_t>(0, bytes.size() / kPage - 1)(random);
    bytes.replace(page * kPage, kPage, kPage, '\0');
  });
  print("100 zeroed pages", pages);
  const Tally flips = run(1000, [](std::string& bytes, std::mt19937& random) {
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
    bytes[at] = static_cast<char>(bytes[at] ^ std::uniform_int_distribution<int>(1, 255)(random));
  });
  print("1,000 flipped bytes", flips);
  EXPECT_EQ(pages.newPlayer + flips.newPlayer, 0);
}

// Twenty renames on a full disk; then either room is made before one more, or the game is closed with the disk still
// full.
TEST_F(DamageRun, DISABLED_FullDisk) {
  static int told = 0;
  for (const bool room : {true, false}) {
    const platform::TemporaryFolder folder;
    const tests::SmallDisk disk(folder.path() + "/small", 8 << 20);
    if (!disk.why().empty()) GTEST_SKIP() << disk.why();
    std::vector<std::string> before(kCharacters + 1);
    {
      Start first(disk.path(), stage);
      for (int number = 1; number <= kCharacters; ++number) {
        std::string& record = character(first.game, number);
        record = before[number] = named(record, "Doll " + std::to_string(number));
      }
      saveAll(first.game);
    }
    std::vector<std::string> edited = before;
    int made = 0;
    int refused = 0;
    told = 0;
    {
      Start game(disk.path(), stage);
      game.game.hooks.saveRefused = [](GameState&) { ++told; };
      disk.fill();
      for (int edit = 1; edit <= 20; ++edit) {
        const int number = edit * 15;
        std::string& record = character(game.game, number);
        record = edited[number] = named(record, "Doll " + std::to_string(number) + " renamed");
        saveSlots(game.game);
        ++made;
        if (game.game.records.saveRefused == Flag::on) ++refused;
      }
      if (room) {
        disk.makeRoom();
        std::string& record = character(game.game, 316);
        record = edited[316] = named(record, "Doll 316 renamed");
        saveSlots(game.game);
        ++made;
      }
    }
    if (!room) disk.makeRoom();
    Start after(disk.path(), stage);
    int lost = 0;
    int lostFromBefore = 0;
    for (int number = 1; number <= kCharacters; ++number) {
      const std::string& record = character(after.game, number);
      if (record != edited[number]) ++lost;
      if (record != edited[number] && record != before[number]) ++lostFromBefore;
    }
    std::cout << (room ? "room made before the last edit" : "closed with the disk still full") << ": edits made "
              << made << ", refused " << refused << ", told " << told << " time(s), edits lost " << lost
              << ", characters lost that were stored before " << lostFromBefore << "\n";
    EXPECT_EQ(lostFromBefore, 0);
  }
}

}  // namespace
}  // namespace dollvane::records
