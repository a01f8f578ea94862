#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "state/flag.h"
#include "state/numbered.h"

namespace dollvane {

/// What opens when the feed is ready.
enum class FeedRequest { none = 1, mailbox, board1, board2 };
enum class GiftState { open = 1, claimed = 2 };

inline constexpr int kWeeklyBoard = 1;
inline constexpr int kCreatorsBoard = 2;
inline constexpr int kBoardLength = 30;
inline constexpr int kExportIdLength = 8;
inline constexpr int kExportHistoryLength = 70;
/// The longest code, in bytes, that the web service keeps or a download may bring. The game's own codes stay below it,
/// and with every byte escaped a request line still fits into 32 KB.
inline constexpr std::size_t kLongestCode = 10'240;

/// One gift of the feed.
struct Gift {
  int giftidx = 0;  ///< The number of its claim flag.
  int avatarx = 0;
  int giftgems = 0;
  std::string gifttitleen;
  std::string giftdescen;
  std::string giftdateen;
  std::string giftlink;
};

/// Feeds, gifts and the exchange of characters.
struct CommunityFields {
  // The stored feed: its version, and its featured and gift texts.
  int savedb = 0;
  std::string savefeat;
  std::string savegift;
  Flag checkdb = Flag::off;  ///< The feed's version has been asked for.
  FeedRequest clickdb = FeedRequest::none;

  // The featured boards.
  int featpage = kWeeklyBoard;
  int featshow = 1;  ///< The entry on show.
  Numbered<std::string, 2> date;
  Numbered<std::string, kBoardLength> feat;   ///< The weekly board's records.
  Numbered<std::string, kBoardLength> gfeat;  ///< The creators' records, and their links.
  Numbered<std::string, kBoardLength> glink;
  std::string featstring;  ///< The record of the character on show.
  std::string glinkx;      ///< The link that the creator pop-up opens.

  // Gifts.
  Numbered<GiftState, 200> gift = Numbered<GiftState, 200>::filled(GiftState::open);
  std::vector<Gift> gifts;  ///< Oldest first.
  int maxgifts = 0;
  int giftpage = 1;
  Flag returngems = Flag::off;  ///< The link of gift `giftpick` was opened: coming back claims it.
  int giftpick = 0;
  int giftpickgems = 0;

  // Export and import. The history is newest first.
  Numbered<std::string, kExportHistoryLength> exportname;
  Numbered<std::string, kExportHistoryLength> exportstring;
  std::string typeimportid;
  std::string typeofflinecode;
  std::string getexportid;
  std::string importedcode;
  int datatimer = 0;  ///< Frames until the next request may be sent.
};

}  // namespace dollvane
