#include "play/monkey.h"

#include <vector>

#include "play/aim.h"
#include "play/player.h"

namespace dollvane::play {
namespace {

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

void collectShown(const Clip& parent, std::vector<const Clip*>& named) {
  for (const auto& child : parent.children()) {
    if (!child->visible()) continue;
    if (!child->name().empty()) named.push_back(child.get());
    collectShown(*child, named);
  }
}

class Monkey {
 public:
  explicit Monkey(Player& player)
      : player_(player), random_(static_cast<std::uint64_t>(player.platform().random() * 0x1p53)) {}

  void act() {
    static constexpr struct {
      int inThousand;
      void (Monkey::*deed)();
    } kDeeds[] = {
        {700, &Monkey::tap}, {50, &Monkey::hold},   {80, &Monkey::drag}, {40, &Monkey::type},   {40, &Monkey::pressKey},
        {40, &Monkey::wait}, {40, &Monkey::settle}, {8, &Monkey::leave}, {2, &Monkey::restart},
    };
    int roll = below(1000);
    const auto* chosen = kDeeds;
    while ((roll -= chosen->inThousand) >= 0) ++chosen;
    (this->*chosen->deed)();

    if (player_.platform().screen().exiting()) restart();
    if (below(50) == 0) player_.look();
  }

 private:
  int below(std::size_t limit) { return static_cast<int>(random_.next() * static_cast<double>(limit)); }
  template <class Choices>
  auto oneOf(const Choices& choices) {
    return choices[below(std::size(choices))];
  }

  Point anywhere() {
    const display::Box area = visibleArea(player_.stage());
    return {area.left + random_.next() * area.width(), area.top + random_.next() * area.height()};
  }

  Point target() {
    if (below(4) == 0) return anywhere();
    std::vector<const Clip*> clips;
    collectShown(player_.stage().root(), clips);
    // A doll has hundreds of named clips, among which the buttons would be lost.
    if (below(4) != 0)
      std::erase_if(clips, [](const Clip* clip) { return clip->name().find("bt") == std::string::npos; });
    const auto point = clips.empty() ? std::nullopt : aimAt(*oneOf(clips));
    return point ? *point : anywhere();
  }

  void tap() { player_.tap(target()); }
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
};

}  // namespace

void monkey(Player& player, int events) {
  Monkey monkey(player);
  for (int event = 0; event < events; ++event) monkey.act();
}

}  // namespace dollvane::play
