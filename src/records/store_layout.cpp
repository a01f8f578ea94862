/*
 * Defines which keys the store holds and which fields each key carries. storeKeys builds the list
 * for one group, with members that refer to the live game fields, so the same list serves saving,
 * loading and the damage report. Within a key, the members are joined by a separator and known
 * only by their place. The key names, the order of members and the number per key are therefore
 * the storage format, and changing them makes existing saves read wrongly.
 */
#include "records/store_layout.h"

#include "state/text.h"

namespace dollvane::records {
namespace {

using Members = std::vector<Field>;

void append(Members& members, Field field) { members.push_back(field); }

// Calls itself for a family of families, so nested ones come out as single fields in order.
template <class T, int N>
void append(Members& members, Numbered<T, N>& family) {
  for (T& member : family) append(members, member);
}

/// Single fields and whole families, one after another.
template <class... Fields>
Members inOrder(Fields&... fields) {
  Members members;
  (append(members, fields), ...);
  return members;
}

// A field put in the middle shifts all later ones when an older record is read. One added at the
// end is simply missing there and keeps its start value.
Members accountRecord(AccountFields& a) {
  return inOrder(a.firsttime, a.accountx, a.passx, a.accname, a.accicon, a.slot, a.slotmain, a.friendcode, a.secretid,
                 a.fsmall, a.hax, a.gems, a.gemtimer, a.gemsecond, a.gemminute, a.gemhour, a.gemplus, a.lang,
                 a.musicvolume, a.sfxvolume, a.lag, a.layout, a.dailylogin, a.dailytotal, a.dailyday, a.dailycycle,
                 a.stars, a.totalpulls, a.total6stars, a.tutorialx, a.bg, a.bgmusic, a.bggrad, a.bggradalpha, a.bgcol,
                 a.studiobgslot);
}

struct Keys {
  std::vector<StoreKey> keys;

  void add(std::string name, std::string_view separator, Members members) {
    keys.push_back({std::move(name), separator, std::move(members)});
  }

  /// The keys stem + first to stem + last, each with the next `perKey` of the members.
  void addRuns(const std::string& stem, int first, int last, int perKey, std::string_view separator,
               const Members& members) {
    // The members must number at least `perKey` for each key, or the iterator runs past their end.
    // With 10 per key, `dataslot3` takes slots 21 to 30.
    auto next = members.begin();
    for (int number = first; number <= last; ++number, next += perKey) {
      add(stem + std::to_string(number), separator, Members(next, next + perKey));
    }
  }
};

}  // namespace

std::string StoreKey::write() const {
  const std::string_view harmless = separator == kFeedSeparator ? "|¦ |" : "/";
  std::string text;
  for (const Field& member : members) {
    // A separator inside a text would split it on reading, so it is replaced, and the text comes
    // back changed. The replacing repeats until none is left, as a replacement can form a new
    // separator with the characters around it.
    std::string entry = member.text();
    while (entry.find(separator) != std::string::npos) entry = replaceAll(entry, separator, harmless);
    if (&member != &members.front()) text += separator;
    text += entry;
  }
  return text;
}

void StoreKey::read(std::string_view text) const {
  // An empty text is what a missing key gives, and it must not clear the first member.
  if (text.empty()) return;
  const auto entries = split(text, separator);
  // Stops at the shorter of the two: 7 entries for 10 members set the first 7 and leave the last
  // 3, and surplus entries are ignored.
  for (std::size_t i = 0; i < members.size() && i < entries.size(); ++i) members[i].setText(entries[i]);
}

std::vector<StoreKey> storeKeys(GameFields& game, StoreGroup group) {
  Keys keys;
  auto& favourites = game.colour.fcolor;
  const auto fiveSetsFrom = [&](int set, auto&... before) {
    return inOrder(before..., favourites[set], favourites[set + 1], favourites[set + 2], favourites[set + 3],
                   favourites[set + 4]);
  };
  CommunityFields& community = game.community;

  switch (group) {
    case StoreGroup::account:
      keys.add("datastring1", kBar, accountRecord(game.account));
      keys.add("datastring2", kBar, inOrder(community.gift));
      break;
    case StoreGroup::mainSlots:
      keys.add("datastring4", kBar, fiveSetsFrom(1, game.colour.favset, game.colour.rcolor));
      keys.add("datastring5", kBar, fiveSetsFrom(6));
      keys.add("datastring6", kBar, fiveSetsFrom(11));
      // Records that contain bars themselves are joined by broken bars, so that their inner bars
      // survive write unchanged.
      keys.addRuns("datachar", 1, 2, 8, kBrokenBar, inOrder(game.records.charstring));
      // Three keys of 100 cover the player's poses 1 to 300. The library poses behind them are not
      // stored, as loadsecond builds them.
      keys.addRuns("datapose", 1, 3, 100, kBrokenBar, inOrder(game.records.posestring));
      break;
    case StoreGroup::storageSlots:
      keys.addRuns("dataslot", 1, 30, 10, kBrokenBar, inOrder(game.records.slotstring));
      break;
    case StoreGroup::history:
      keys.add("dataexport0", kBar, inOrder(community.exportname));
      keys.addRuns("dataexport", 1, 7, 10, kBrokenBar, inOrder(community.exportstring));
      keys.addRuns("datafriend", 1, 2, 40, kBrokenBar, inOrder(game.records.friendstring));
      keys.addRuns("datastring", 7, 9, 200, kBar, inOrder(game.wenza.unitx));
      break;
    case StoreGroup::studio:
      keys.addRuns("databg", 1, 10, 10, kBrokenBar, inOrder(game.studio.bgstring));
      keys.addRuns("datamovie", 1, 10, 10, kBrokenBar, inOrder(game.studio.moviestring));
      break;
    case StoreGroup::feed:
      keys.add("featstringx", kFeedSeparator, inOrder(community.savedb, community.savefeat, community.savegift));
      break;
  }
  // A member of a local object is not moved on return by itself; without std::move the whole list
  // would be copied.
  return std::move(keys.keys);
}

}  // namespace dollvane::records
