/*
 * Turns a field's name into a reference to its storage. findField() first looks the name up among
 * the character fields; failing that, it shows a Search the members of the other groups, through
 * one offer() overload per group. The Search compares the wanted name with each member's name, and
 * for a numbered family reads the number behind the stem. It does not stop at a match, so a later
 * match replaces an earlier one. The Field that comes back points into the GameFields given and
 * must not outlive them.
 */
#include "state/fields.h"

#include <charconv>

#include "state/character_fields.h"
#include "state/game_state.h"
#include "state/text.h"

namespace dollvane {
namespace {

/// Is shown the fields one by one, and keeps the one whose name is wanted.
struct Search {
  std::string_view wanted;
  std::optional<Field> found;

  /// A numbered family goes by its stem.
  template <class T>
  void offer(std::string_view name, T& member) {
    // A prefix is enough here, as match() judges the rest: "gemsecond" also starts with "gems",
    // but the rest "econd" is not empty, so `gems` is not taken.
    if (wanted.starts_with(name)) match(wanted.substr(name.size()), member);
  }

  /// `list` is the source text of the members: "group.first, group.second".
  template <class... T>
  void offerAll(std::string_view list, T&... members) {
    const auto paths = split(list, ",");
    // The pieces and the members run in step. What follows the last dot is the name, so "g.slot"
    // gives "slot", and a blank after the comma falls away with the "g.".
    auto path = paths.begin();
    ((offer(path->substr(path->rfind('.') + 1), members), ++path), ...);
  }

 private:
  template <class T>
  void match(std::string_view rest, T& member) {
    if (rest.empty()) found = Field(member);
  }

  template <class T, int N>
  void match(std::string_view rest, Numbered<T, N>& family) {
    // Traced for "fcolor2x17": the rest "2x17" reads as 2 and leaves "x17"; the "x" is dropped and
    // "17" is matched within fcolor[2], which leaves nothing and finds fcolor[2][17].
    int number = 0;
    const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr;
    // The zero test keeps a member from having a second name: "gift01" does not reach gift[1].
    if (!family.has(number) || rest.starts_with('0')) return;
    rest.remove_prefix(end - rest.data());
    // In a family of families, an "x" stands between the two numbers.
    if constexpr (requires { T::has(1); }) {
      if (rest.starts_with('x')) match(rest.substr(1), family[number]);
    } else {
      match(rest, family[number]);
    }
  }
};

/// Offers each member under its own name.
#define FIELDS(...) search.offerAll(#__VA_ARGS__, __VA_ARGS__)

// FIELDS turns its arguments into source text, so a member's own name is its name for scripts, and
// renaming the member renames the field. It expects a local called `search`.
void offer(Search& search, AccountFields& g) {
  FIELDS(g.firsttime, g.accname, g.slot, g.slotmain, g.gems, g.stars, g.totalpulls, g.total6stars, g.tutorialx);
  FIELDS(g.lang, g.musicvolume, g.sfxvolume, g.lag, g.layout, g.studiobgslot);
  FIELDS(g.bg, g.bgmusic, g.bggrad, g.bggradalpha, g.bgcol);
  FIELDS(g.accountx, g.passx, g.secretid, g.fsmall, g.accicon, g.hax, g.gemtimer, g.gemsecond, g.gemminute, g.gemhour);
  FIELDS(g.gemplus, g.dailylogin, g.dailytotal, g.dailyday, g.dailycycle);
  // `friend` is a C++ keyword, so the member can't bear the registry's name and is offered by
  // hand.
  search.offer("friend", g.friendcode);
}

void offer(Search& search, ShellFields& g) {
  FIELDS(g.versionname, g.vver, g.phonesize, g.mapx, g.goscene, g.endopening, g.reachend);
  FIELDS(g.musicpick, g.sfx, g.typingpick, g.totalspace);
}

void offer(Search& search, RecordFields& g) {
  FIELDS(g.charstring, g.slotstring, g.posestring, g.friendstring);
  FIELDS(g.oldslot, g.chartype, g.docopy, g.copystyle, g.colorstyle, g.posepick, g.typeposecode);
}

void offer(Search& search, RenderFields& g) {
  FIELDS(g.onlyicon, g.onlycolor, g.docolor, g.doskew, g.playani, g.defaultpose, g.ii, g.loadthumbnail, g.openslots);
}

void offer(Search& search, LimitFields& g) {
  FIELDS(g.maxheight, g.maxblinkani, g.maxfhairani, g.maxbhairani, g.maxcapetailani, g.maxwingsani, g.maxskindisplay);
  FIELDS(g.maxposelayer, g.maxfacelayer, g.maxhandlayer, g.maxfeetlayer, g.maxmusic, g.maxbg);
  // substr(3) throws on a name shorter than three characters, so the prefix is tested first.
  // "maxhat" leaves "hat", whose family picks the limit.
  if (!search.wanted.starts_with("max")) return;
  if (const auto family = findFamily(search.wanted.substr(3))) search.found = Field(g.maxItem(*family));
}

void offer(Search& search, HomeFields& g) {
  FIELDS(g.zoom, g.ypos, g.zoomin, g.yposin, g.hideui, g.xplus, g.yplus, g.scaleplus, g.xplus2, g.yplus2, g.scaleplus2);
  FIELDS(g.studiopage, g.slotspage, g.specialslot, g.getgemsx, g.showad, g.adready, g.adcomplete, g.swapmode);
}

void offer(Search& search, EditorFields& g) {
  FIELDS(g.custpage, g.oldcustpage, g.zoomonce, g.changeicon, g.undostring, g.confirmgo, g.ipick);
  FIELDS(g.changex, g.changex2, g.oldchangex, g.adjustx, g.changetimer, g.changetimes);
  FIELDS(g.presettypepage, g.presetpage, g.maxpresets, g.maxpresetspage, g.changepreset);
  FIELDS(g.posetypepage, g.posepagex, g.maxposepage, g.updateposes, g.historypage, g.newText);
  FIELDS(g.itemxx, g.maxmax, g.itempage, g.maxitempage);
}

void offer(Search& search, ColourFields& g) { FIELDS(g.rcolor, g.fcolor, g.favset, g.choosecolor, g.colorpage); }

void offer(Search& search, PresetFields& g) { FIELDS(g.maxpresets, g.pdata, g.plink); }

void offer(Search& search, WenzaFields& g) {
  FIELDS(g.unitx, g.udata, g.unitstring, g.unitstype, g.totalwenza, g.restartwenza, g.firstwenza, g.wenzabest);
  FIELDS(g.wenzastars, g.wenzatype, g.gshow, g.gnew, g.wenzapreviewshow, g.wenzapart, g.wenzashow, g.timer);
  FIELDS(g.pausewenza, g.starpage, g.unitpage, g.maxunitpage, g.unitsaddnum, g.unitpick);
  FIELDS(g.wenzarnd, g.gchar, g.enoughgems);
  search.offer("wenzaget", g.gshow);  // A card always shows the unit that its pull drew.
  // The number stands in the middle of these names, as in "max1stars", where a numbered family
  // can't read it, so each is offered whole.
  for (int tier = 1; tier <= g.maxstars.size(); ++tier) {
    search.offer("max" + std::to_string(tier) + "stars", g.maxstars[tier]);
  }
}

void offer(Search& search, StudioFields& g) {
  FIELDS(g.bgstring, g.moviestring, g.sbgx, g.sgrad, g.sgradalpha, g.scol, g.studioslotshow, g.goedit);
  FIELDS(g.scharxpos, g.scharypos, g.scharscale, g.scharrot, g.scharflip, g.scharon);
  FIELDS(g.spick, g.studioname, g.movemode, g.viewmode);
}

void offer(Search& search, Gift& g) {
  FIELDS(g.giftidx, g.avatarx, g.giftgems, g.gifttitleen, g.giftdescen, g.giftdateen, g.giftlink);
}

void offer(Search& search, CommunityFields& g) {
  FIELDS(g.savedb, g.savefeat, g.savegift, g.checkdb, g.clickdb, g.featpage, g.date, g.featstring, g.glinkx);
  FIELDS(g.featshow, g.feat, g.gfeat, g.glink);
  FIELDS(g.gift, g.maxgifts, g.giftpage, g.returngems, g.giftpick);
  FIELDS(g.exportname, g.exportstring, g.typeimportid, g.typeofflinecode, g.getexportid, g.importedcode, g.datatimer);
  // These names end in the gift's place in the list, counted from 1. "giftgems13" also ends in
  // "3", but for gift 3 the stem is "giftgems1", which matches nothing; only gift 13 leaves
  // "giftgems".
  for (int number = 1; Gift & gift : g.gifts) {
    const std::string suffix = std::to_string(number++);
    if (!search.wanted.ends_with(suffix)) continue;
    Search stem;
    stem.wanted = search.wanted.substr(0, search.wanted.size() - suffix.size());
    offer(stem, gift);
    // This Field points into the vector, so adding or removing gifts can leave it dangling.
    if (stem.found) search.found = stem.found;
  }
}

}  // namespace

std::optional<Field> findField(GameFields& game, std::string_view name) {
  if (const CharacterField* field = findCharacterField(name)) {
    if (field->kind == CharacterField::Kind::number) return Field(field->number(game.character));
    return Field(field->text(game.character));
  }
  Search search;
  search.wanted = name;
  const auto offerGroups = [&](auto&... groups) { (offer(search, groups), ...); };
  offerGroups(game.account, game.shell, game.records, game.render, game.limits, game.home, game.editor, game.colour,
              game.presets, game.wenza, game.studio, game.community);
  return search.found;
}

}  // namespace dollvane
