/*
 * Drives a player with weighted random deeds, or with taps on ways out until the home scene is
 * free. Both share one way of aiming: collect the visible clips of a kind, draw a few that would
 * answer a touch, and press the one whose path was tried least. The counts and the random
 * generator live in the Monkey, so each call starts them afresh. A deed can make the game exit,
 * and then the Monkey restarts it before going on.
 */
#include "play/monkey.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "play/aim.h"
#include "play/player.h"

namespace dollvane::play {
namespace {

using display::Box;
using display::Clip;
using display::Point;
using platform::Key;
using platform::Lifecycle;

constexpr Key kKeys[] = {Key::Enter, Key::Enter, Key::Backspace, Key::Delete, Key::Left,
                         Key::Right, Key::Home,  Key::End,       Key::Back,   Key::Menu};
constexpr const char* kTexts[] = {
    "Poppy",        "ABCD1234",   " ",    "-2147483648", "1e99", "a|b¦c\"d",
    "<b>&amp;</b>", "two\nlines", "%s%n", "人形🎀",       "دمية", "\xFF\xC3",
};

/// A player who is lost tries whatever has one of these in its name.
constexpr std::string_view kWaysOut[] = {"closebt", "backbt", "cancelbt", "nobt",   "returnbt", "homebt",
                                         "exitbt",  "skipbt", "agreebt",  "playbt", "nextbt",   "touchx"};
constexpr int kLongestWayHome = 200;
constexpr int kCandidates = 4;

bool nameHas(const Clip& clip, std::string_view part) { return clip.name().find(part) != std::string::npos; }
bool isNamed(const Clip& clip) { return !clip.name().empty(); }
bool isButton(const Clip& clip) { return nameHas(clip, "bt"); }
bool isWayOut(const Clip& clip) {
  return std::ranges::any_of(kWaysOut, [&](std::string_view part) { return nameHas(clip, part); });
}

using Wanted = bool (*)(const Clip&);

// A hidden clip cuts off all that lies below it, whatever its children say of themselves.
void collectShown(const Clip& parent, Wanted wanted, std::vector<const Clip*>& found) {
  for (const auto& child : parent.children()) {
    if (!child->visible()) continue;
    if (wanted(*child)) found.push_back(child.get());
    collectShown(*child, wanted, found);
  }
}

/// Whether a touch there goes to the clip, or to an invisible layer that takes the touches for a page's buttons.
bool answersAt(const Clip& clip, Point point) {
  for (const Clip* touched = clip.stage().root().topmostAt(point); touched; touched = touched->parent()) {
    if (touched == &clip) return true;
    if (touched->name().starts_with("touch") || touched->name().ends_with("bts")) return true;
  }
  return false;
}

Point middleOf(const Clip& clip) { return (clip.toStage() * clip.bounds()).centre(); }

// Being in the home scene is not enough: if something else takes the touch at the middle of either
// button, the answer is no.
bool atRestAtHome(Player& player) {
  if (player.game().shell.mapx != SceneId::home || player.fading()) return false;
  return std::ranges::all_of(std::array{"ui.hairbt", "botbarhome.studiobt"}, [&](const char* path) {
    const Clip& button = player.clip(path);
    return button.shown() && answersAt(button, middleOf(button));
  });
}

class Monkey {
 public:
  // The seed is one draw from the platform, scaled by 2 to the 53rd so that its fraction becomes a
  // whole number. The same state of the platform's generator thus gives the same choices.
  explicit Monkey(Player& player)
      : player_(player), random_(static_cast<std::uint64_t>(player.platform().random() * 0x1p53)) {}

  void act() {
    // The shares must add up to 1000, or the search below could run past the end. A roll of 650
    // drops to 150 after tap and to 50 after turnPage, and drum takes it below zero.
    static constexpr struct {
      int inThousand;
      void (Monkey::*deed)();
    } kDeeds[] = {
        {500, &Monkey::tap},   {100, &Monkey::turnPage}, {100, &Monkey::drum},    {50, &Monkey::hold},
        {80, &Monkey::drag},   {40, &Monkey::type},      {40, &Monkey::pressKey}, {40, &Monkey::wait},
        {40, &Monkey::settle}, {8, &Monkey::leave},      {2, &Monkey::restart},
    };
    int roll = below(1000);
    const auto* chosen = kDeeds;
    while ((roll -= chosen->inThousand) >= 0) ++chosen;
    (this->*chosen->deed)();

    if (player_.platform().screen().exiting()) restart();
    if (below(50) == 0) player_.look();
  }

  void stepHomewards() {
    player_.tap(leastTried(isWayOut));
    player_.tick(15);
    // This comes before settle, which stops at once while the game is exiting.
    if (player_.platform().screen().exiting()) restart();
    settle();
  }

 private:
  int below(std::size_t limit) { return static_cast<int>(random_.next() * static_cast<double>(limit)); }
  template <class Choices>
  auto oneOf(const Choices& choices) {
    return choices[below(std::size(choices))];
  }

  Point anywhereIn(const Box& area) {
    return {area.left + random_.next() * area.width(), area.top + random_.next() * area.height()};
  }
  Point anywhere() { return anywhereIn(player_.stage().visibleArea()); }

  /// Of a few such clips that would answer a touch, the one tried least so far.
  Point leastTried(Wanted wanted) {
    std::vector<const Clip*> clips;
    collectShown(player_.stage().root(), wanted, clips);
    Point choice = anywhere();
    int* fewest = nullptr;
    for (int candidates = 0; candidates < kCandidates && !clips.empty();) {
      // Swapping the drawn clip to the end and popping it draws without repeats. Clips off the
      // screen or out of a touch's reach do not count among the four candidates.
      std::swap(clips[below(clips.size())], clips.back());
      const Clip& clip = *clips.back();
      clips.pop_back();
      const Box box = (clip.toStage() * clip.bounds()).within(player_.stage().visibleArea());
      if (box.empty()) continue;
      const Point point = below(2) == 0 ? box.centre() : anywhereIn(box);
      if (!answersAt(clip, point)) continue;
      ++candidates;
      // Counted by path, since a restart makes new clips. References into a std::map stay valid as
      // entries are added, so fewest can point at one.
      int& tries = tries_[clip.path()];
      // Of equals the first drawn stays: with counts 3, 1 and 1, the second is pressed and its
      // count becomes 2.
      if (fewest && tries >= *fewest) continue;
      fewest = &tries;
      choice = point;
    }
    if (fewest) ++*fewest;
    return choice;
  }

  Point target() {
    // One in six goes anywhere. Of the others a fifth may take any named clip, which leaves two
    // thirds of all for buttons.
    if (below(6) == 0) return anywhere();
    // A doll has hundreds of named clips, among which the buttons would be lost.
    return leastTried(below(5) == 0 ? isNamed : isButton);
  }

  void tap() { player_.tap(target()); }
  /// Half of the customizer's pages lie only behind its arrows, which are two buttons among sixty.
  void turnPage() {
    const Clip* arrow = player_.stage().find(below(2) == 0 ? "custx.ui.leftbt" : "custx.ui.rightbt");
    // A missing or hidden arrow turns the deed into an ordinary tap.
    player_.tap(arrow && arrow->shown() ? middleOf(*arrow) : target());
  }
  /// The same spot again and again, as an impatient player does.
  void drum() {
    const Point spot = target();
    for (int taps = 2 + below(4); taps > 0; --taps) player_.tap(spot);
  }
  void hold() {
    player_.press(target());
    wait();
    player_.release();
  }
  void drag() {
    player_.press(target());
    for (int moves = 1 + below(5); moves > 0; --moves) {
      player_.move(anywhere());
      player_.tick();
    }
    player_.release();
  }
  void type() { player_.send(platform::TextTyped{below(4) == 0 ? player_.platform().clipboard : oneOf(kTexts)}); }
  void pressKey() { player_.send(platform::KeyPress{oneOf(kKeys)}); }
  void wait() { player_.tick(1 + below(45)); }
  void settle() { player_.settle(); }
  void leave() {
    player_.send(Lifecycle::Background);
    wait();
    player_.send(Lifecycle::Foreground);
  }
  void restart() { player_.restart(); }

  Player& player_;
  platform::UniformRandom random_;
  std::map<std::string, int> tries_;
};

}  // namespace

void monkey(Player& player, int events, const std::function<bool()>& enough) {
  Monkey monkey(player);
  for (int event = 0; event < events; ++event) {
    monkey.act();
    if (enough && enough()) return;
  }
}

void goHome(Player& player) {
  Monkey monkey(player);
  player.settle();
  // The check comes before the limit, so arriving with the two hundredth tap still counts.
  for (int taps = 0; !atRestAtHome(player); ++taps) {
    if (taps == kLongestWayHome) throw std::runtime_error("no tap leads home");
    monkey.stepHomewards();
  }
}

}  // namespace dollvane::play
