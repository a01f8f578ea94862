#include "community/mailbox.h"

#include "community/feed.h"
#include "display/stage.h"
#include "home/home.h"
#include "platform/platform.h"
#include "platform/web_address.h"
#include "shell/popup.h"
#include "state/numbers.h"

namespace dollvane::community {
namespace {

using display::Clip;

constexpr int kRowCount = 6;

/// An id without a claim flag is never open.
bool isOpen(const GameState& game, int id) { return game.community.gift[id] == GiftState::open; }

/// A gift whose gems the feed got wrong pays nothing, and looks spent.
bool pays(const GameState& game, const Gift& gift) { return gift.giftgems > 0 && isOpen(game, gift.giftidx); }

/// The frame of a button that looks different once its gift is claimed.
int claimFrame(const GameState& game, const Gift& gift) {
  return static_cast<int>(pays(game, gift) ? GiftState::open : GiftState::claimed);
}

int pageCount(const GameState& game) { return pagesFor(game.community.maxgifts, kRowCount); }

/// Null for a row below the oldest gift.
const Gift* giftInRow(const GameState& game, int row) {
  const std::vector<Gift>& gifts = game.community.gifts;
  const auto newer = static_cast<std::size_t>((game.community.giftpage - 1) * kRowCount + row - 1);
  return newer < gifts.size() ? &gifts[gifts.size() - 1 - newer] : nullptr;
}

/// Fills a row, or the link pop-up.
void showGift(Clip& view, const Gift& gift) {
  view["titlex"].setText(gift.gifttitleen);
  view["descx"].setText(gift.giftdescen);
  view["datex"].setText(gift.giftdateen);
  view["gemsx"].setText(std::to_string(gift.giftgems));
  view["linkx"].setText(gift.giftlink);
  view["avatarx"].gotoAndStop(gift.avatarx);
}

void updategifts(GameState& game) {
  Clip& mailbox = game.stage["mailbox"];
  mailbox["mailpagex.pagex"].setText(std::to_string(game.community.giftpage) + "/" + std::to_string(pageCount(game)));
  mailbox["emptyx"].setVisible(game.community.gifts.empty());
  for (int row = 1; row <= kRowCount; ++row) {
    Clip& view = mailbox.numbered("giftx", row);
    const Gift* gift = giftInRow(game, row);
    view.setVisible(gift != nullptr);
    if (!gift) continue;
    showGift(view, *gift);
    view["idx"].setText(std::to_string(gift->giftidx));
    view["claimbt"].gotoAndStop(claimFrame(game, *gift));
  }
}

void claim(GameState& game, int id, int gems) {
  if (gems < 1 || !isOpen(game, id)) return;
  // The award stores the flags along with the gems, so the flag must be set first.
  game.community.gift[id] = GiftState::claimed;
  home::getgems(game, gems);
  updategifts(game);
}

void closeLinkPopup(GameState& game) { game.stage["mailbox.linkgo"].gotoAndStop(shell::kPopupClosed); }

void golink(GameState& game, const Gift& gift) {
  if (pays(game, gift)) {
    game.community.returngems = Flag::on;
    game.community.giftpick = gift.giftidx;
    game.community.giftpickgems = gift.giftgems;
  }
  game.platform.openLink(gift.giftlink);
  closeLinkPopup(game);
}

void cancelbtx(GameState& game, const Gift& gift) {
  claim(game, gift.giftidx, gift.giftgems);
  closeLinkPopup(game);
}

void openlink(GameState& game, int row) {
  const Gift* gift = giftInRow(game, row);
  if (!gift) return;
  Clip& popup = game.stage["mailbox.linkgo"];
  popup.gotoAndStop(shell::kPopupOpen);
  showGift(popup, *gift);
  popup["cancelbt"].gotoAndStop(claimFrame(game, *gift));
  popup["cancelbt"].onPress(cancelbtx, game, *gift);
  popup["linkbt"].setVisible(platform::isWebAddress(gift->giftlink));
  popup["linkbt"].gotoAndStop(claimFrame(game, *gift));
  popup["linkbt"].onPress(golink, game, *gift);
}

void turnPage(GameState& game, int by) {
  game.community.giftpage = stepped(game.community.giftpage, by, 1, pageCount(game));
  updategifts(game);
}

void closebtx(GameState& game) {
  game.stage["char"].show();
  game.stage["mailbox"].gotoAndStop(shell::kPopupClosed);
}

/// The options can turn the screen while the mailbox is open.
void followLayout(GameState& game, Clip& layout) {
  const auto follow = [&game, &layout] { layout.gotoAndStop(static_cast<int>(game.account.layout)); };
  layout.onTick(follow);
  follow();
}

void setUpMailbox(GameState& game, Clip& mailbox) {
  game.community.giftpage = 1;
  for (int row = 1; row <= kRowCount; ++row) mailbox.numbered("giftx", row)["claimbt"].onPress(openlink, game, row);
  mailbox["leftbt"].onPress(turnPage, game, -1);
  mailbox["rightbt"].onPress(turnPage, game, +1);
  mailbox["closebt"].onPress(closebtx, game);
  mailbox["closebt2"].onPress(closebtx, game);
}

}  // namespace

void addMailboxScripts(GameState& game) {
  display::FrameScripts& scripts = game.stage.scripts();
  scripts.add("partychoosehome", shell::kPopupOpen, setUpMailbox, game);
  scripts.add("mailbox-layout", 1, followLayout, game);
}

void openMailbox(GameState& game) {
  game.stage["char"].hide();
  game.stage["mailbox"].gotoAndStop(shell::kPopupOpen);
  // A new feed may have fewer pages than the one on show.
  if (game.community.giftpage > pageCount(game)) game.community.giftpage = 1;
  updategifts(game);
}

void claimPendingGift(GameState& game) {
  // A visit to the title since the link was opened has cleared the count.
  importgiftdb(game.community);
  openMailbox(game);
  claim(game, game.community.giftpick, game.community.giftpickgems);
  game.community.returngems = Flag::off;
}

}  // namespace dollvane::community
