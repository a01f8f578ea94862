#include <gtest/gtest.h>

#include "platform/desktop/event_queue.h"
#include "platform/desktop/presence.h"

namespace dollvane::platform {
namespace {

constexpr std::string_view kPhases = "pmr";

/// A letter to an event: press, move, release, key; `l` lifts the finger and `|` is a tick.
std::string delivered(std::string_view happened) {
  EventQueue queue;
  std::string result;
  for (const char letter : happened) {
    if (kPhases.find(letter) != kPhases.npos) queue.push(Touch{static_cast<TouchPhase>(kPhases.find(letter)), 0, 0});
    if (letter == 'k') queue.push(KeyPress{Key::Enter});
    if (letter == 'l') queue.liftFinger();
    if (letter == '|') {
      result += '|';
      queue.tickPassed();
    }
    while (const auto event = queue.pop()) {
      const Touch* touch = std::get_if<Touch>(&*event);
      result += touch ? kPhases[static_cast<int>(touch->phase)] : 'k';
    }
  }
  return result;
}

TEST(EventQueue, TheMouseBecomesAFingerThatStaysDownForATick) {
  const std::pair<const char*, const char*> cases[] = {
      {"pr|", "p|r"},        // a quick click
      {"p|r", "p|r"},        // a slow one is not delayed
      {"prpr||", "p|rp|r"},  // a double click within one frame
      {"pmrk|", "pm|rk"},    // nothing overtakes the release
      {"mp|rm", "p|r"},      // hovering
      {"r|", "|"},           // a press that began in another window
      {"p|p|r", "p|rp|r"},   // a release that got lost
      {"p|lr", "p|r"},       // the focus went elsewhere
  };
  for (const auto& [happened, expected] : cases) EXPECT_EQ(delivered(happened), expected) << happened;
}

TEST(Presence, OnlyHidingOrFollowingALinkIsTheBackground) {
  // hide, show, link, lose focus, gain focus, wait a minute; B and F stand where the game is told.
  for (const std::string_view story : {"-+", "hBhsF", "l-B+F", "lw-+", "l-B+F-+", "l-Bw-+F", "l-Bh+sF", "l+-B+F"}) {
    Presence presence;
    std::uint64_t now = 0;
    std::string told;
    for (const char letter : story) {
      if (letter == 'B' || letter == 'F') continue;
      if (letter == 'h' || letter == 's') presence.setHidden(letter == 'h');
      if (letter == 'l') presence.linkOpened(now);
      if (letter == '-') presence.focusLost(now);
      if (letter == '+') presence.focusGained();
      now += letter == 'w' ? 60'000 : 100;
      told += letter;
      if (const auto change = presence.takeChange()) told += *change == Lifecycle::Background ? 'B' : 'F';
    }
    EXPECT_EQ(told, story);
  }
}

}  // namespace
}  // namespace dollvane::platform
