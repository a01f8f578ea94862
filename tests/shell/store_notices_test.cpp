#include <sqlite3.h>

#include <filesystem>

#include "platform/folders.h"
#include "platform/sqlite_store.h"
#include "play/script.h"
#include "support/game_test.h"
#include "support/refusing_disk.h"
#include "support/store_pages.h"

namespace dollvane::shell {
namespace {

constexpr char kToHome[] = "tap opentouchx\nsettle\ntick 60\ntap touchx\nsettle\nexpect mapx 4\n";

TEST(StoreNotices, ADamagedSaveIsToldOnceOverTheTitleAndTheGameGoesOn) {
  const struct {
    const char* damage;
    void (*spoil)(const std::string& file);
    const char* kept;
  } cases[] = {
      {"a zeroed page",
       [](const std::string& file) {
         tests::StorePages pages(file);
         pages.zero(pages.overflowHolding("Dollvane Blank Template"));
         pages.save();
       },
       "1"},
      {"a file that is gone", [](const std::string& file) { std::filesystem::remove(file); }, "0"},
  };
  for (const auto& [damage, spoil, kept] : cases) {
    const platform::TemporaryFolder folder;
    const play::PlayerOptions options{.device = {.store = folder.path()}};
    {
      play::Player first(options);
      play::runScript(first, "newgame\nrestart");  // The second start keeps a copy of the store.
    }
    spoil(folder.path() + "/" + platform::kStoreFile);

    play::Player second(options);
    SCOPED_TRACE(damage);
    play::runScript(second,
                    "tap opentouchx\nsettle\n"
                    "expect damagex:frame 3\n"
                    "expect damagex.countx:text All 316 characters came back\n"
                    "expect damagex.charsstate:frame 2\n"
                    "expect damagex.keptx:visible " +
                        std::string(kept) +
                        "\n"
                        "tap touchx\n"
                        "expect reachend 1\n"
                        "tap damagex.okbt\ntick 1\n"
                        "expect damagex:frame 2\n"
                        "tick 60\ntap touchx\nsettle\nexpect mapx 4\n"
                        "restart\ntap opentouchx\nsettle\nexpect damagex:frame 2");
  }
}

class SaveRefused : public tests::GameTest {
 protected:
  SaveRefused() { run("newgame"); }

  /// An edit that the editor stores as its page closes.
  void edit() { run("tap ui.upperbt\ntap custx.asset1.rightbt\ntap custx.ui.closebt\ntick 1"); }
  std::string toast() { return get("savenotice:frame"); }
};

TEST_F(SaveRefused, IsToldOnceForARunOfRefusalsAndNoEditIsLost) {
  {
    const tests::RefusingDisk full(SQLITE_FULL);
    edit();
    EXPECT_NE(toast(), "2");
    run("tick 100");
    EXPECT_EQ(toast(), "2");
    edit();
    run("tap botbarhome.lifebt\nsettle\ntap botbarhome.homebt\nsettle");
    EXPECT_EQ(toast(), "2");
  }
  edit();
  EXPECT_EQ(toast(), "2");
  {
    const tests::RefusingDisk failing(SQLITE_IOERR_WRITE);
    edit();
    EXPECT_NE(toast(), "2");
  }
  const std::string shirt = get("shirtx");
  run("background\nforeground\nrestart\n" + std::string(kToHome));
  EXPECT_EQ(get("shirtx"), shirt);
}

}  // namespace
}  // namespace dollvane::shell
