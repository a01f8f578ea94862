/*
 * Connects the controls of the settings tab to the account fields. A handler changes its field and
 * ends up in updateoptions(), which redraws the whole tab from the account, applies the volumes
 * and saves, so no control keeps a value of its own. Screen quality, layout and language also need
 * a call that makes the change visible outside the tab. The language picker and the delete-all
 * dialog are clips inside the tab, opened and closed by frame.
 */
#include "shell/options_tab.h"

#include <algorithm>

#include "records/save_store.h"
#include "shell/lifecycle.h"
#include "shell/notice.h"
#include "shell/opening.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "shell/terms.h"

namespace dollvane::shell {
namespace {

using display::Clip;

// The delete-all dialog has two open frames: 3 asks the first time, 4 asks again.
constexpr int kSecondWarning = kPopupOpen + 1;

// Multiplies before dividing, since whole-number division would otherwise give 0 for every volume
// below the maximum. Were the maximum 10, a volume of 3 would give 300 / 10 = 30%.
std::string percent(int volume) { return std::to_string(volume * 100 / kMaxVolume) + "%"; }

// Call this after the account has changed, not before: it shows and saves what the fields hold at
// that moment.
void updateoptions(GameState& game, Clip& tab) {
  const AccountFields& account = game.account;
  tab["bgmx"].setText(percent(account.musicvolume));
  tab["sfxx"].setText(percent(account.sfxvolume));
  tab["qualx"].gotoAndStop(static_cast<int>(account.lag));
  tab["layoutx"].gotoAndStop(static_cast<int>(account.layout));
  tab["ratiox"].setVisible(account.layout != ScreenLayout::portrait);
  tab["ratiox.numx"].setText(account.layout == ScreenLayout::wide ? "16:9" : "4:3");
  tab["langdisplay"].gotoAndStop(account.lang);
  applyVolumes(game);
  records::savex(game);
}

// `volume` refers to the account's own field, so the clamped result is already in place when
// updateoptions() reads it. At either end of the range the value stays put, but the press still
// sounds.
void stepVolume(GameState& game, Clip& tab, int& volume, int step) {
  volume = std::clamp(volume + step, 0, kMaxVolume);
  updateoptions(game, tab);
  playsfx(game, SoundEffect::change);
}

void chooseQuality(GameState& game, Clip& tab, QualityMode mode) {
  game.account.lag = mode;
  applyQuality(game);
  playsfx(game, SoundEffect::change);
  updateoptions(game, tab);
}

void showLayout(GameState& game, Clip& tab) {
  if (atHome(game)) game.hooks.updatelayout(game);
  updateoptions(game, tab);
}

void turnScreen(GameState& game, Clip& tab, ScreenLayout wanted) {
  // Only a change between upright and sideways counts. With the layout at wide, asking for
  // landscape does nothing, so the chosen ratio is kept.
  if ((wanted == ScreenLayout::portrait) == (game.account.layout == ScreenLayout::portrait)) return;
  game.account.layout = wanted;
  playsfx(game, SoundEffect::change);
  changelayout(game);
  showLayout(game, tab);
}

void switchRatio(GameState& game, Clip& tab) {
  ScreenLayout& layout = game.account.layout;
  // Anything but wide becomes wide, portrait included. updateoptions() hides the ratio buttons in
  // portrait, which keeps that case from arising.
  layout = layout == ScreenLayout::wide ? ScreenLayout::landscape : ScreenLayout::wide;
  showLayout(game, tab);
}

// One blocker takes the press for the whole picker, so the button that was meant is found by
// asking each in turn. The first hit wins and closes the picker; a press between the buttons
// leaves it open.
void pickLanguageUnderFinger(GameState& game, Clip& tab) {
  Clip& picker = tab["langpick"];
  for (int language = 1; language <= kLanguageCount; ++language) {
    if (!picker.numbered("langbt", language).underFinger()) continue;
    game.account.lang = language;
    updateoptions(game, tab);
    // The language has to be in the account before this call.
    if (atHome(game)) game.hooks.translate(game);
    return picker.gotoAndStop(kPopupClosed);
  }
}

void openLanguagePicker(GameState& game, Clip& tab) {
  Clip& picker = tab["langpick"];
  picker.gotoAndStop(kPopupOpen);
  playsfx(game, SoundEffect::change);
  // Each button names its language in that language.
  for (int language = 1; language <= kLanguageCount; ++language) {
    picker.numbered("langbt", language).gotoAndStop(language);
  }
  // Puts the marker on the button of the current language, so `lang` must lie between 1 and
  // kLanguageCount.
  picker["selx"].setPosition(picker.numbered("langbt", game.account.lang).position());
  picker["langblocker"].onPress([&] { pickLanguageUnderFinger(game, tab); });
  picker["closebt"].onPress([&] { picker.gotoAndStop(kPopupClosed); });
}

void openDeleteAll(GameState& game, Clip& dialog) {
  playsfx(game);
  dialog.gotoAndStop(kPopupOpen);
  const auto close = [&] {
    playsfx(game, SoundEffect::change);
    dialog.gotoAndStop(kPopupClosed);
  };
  dialog["nobt"].onPress(close);
  // `close` is copied into the handler because it is a local of this function, which has returned
  // long before the press.
  dialog["yesbt"].onPress([&game, &dialog, close] {
    // The first yes finds frame 3 and moves to 4; the second finds 4 and deletes. A no on either
    // frame closes the dialog, so the next attempt starts from the first question.
    if (dialog.frame() == kSecondWarning) {
      close();
      return deleteAllAndRestart(game);
    }
    playsfx(game);
    dialog.gotoAndStop(kSecondWarning);
  });
}

void datatransferbtx(GameState& game) {
  showNotice(game, Notice::notAvailableYet);
  playsfx(game);
}

void titlebtx(GameState& game) {
  // At the title already, the button does nothing and makes no sound.
  if (game.shell.mapx == SceneId::title) return;
  requestScene(game, SceneId::title);
  playsfx(game);
}

void exitbtx(GameState& game) {
  playsfx(game);
  exitGame(game);
}

}  // namespace

void setUpOptionsTab(GameState& game, Clip& tab) {
  tab["bgmupbt"].onPress([&] { stepVolume(game, tab, game.account.musicvolume, +1); });
  tab["bgmdownbt"].onPress([&] { stepVolume(game, tab, game.account.musicvolume, -1); });
  tab["sfxupbt"].onPress([&] { stepVolume(game, tab, game.account.sfxvolume, +1); });
  tab["sfxdownbt"].onPress([&] { stepVolume(game, tab, game.account.sfxvolume, -1); });
  tab["qualbt1"].onPress([&] { chooseQuality(game, tab, QualityMode::normal); });
  tab["qualbt2"].onPress([&] { chooseQuality(game, tab, QualityMode::low); });
  tab["layoutbt1"].onPress([&] { turnScreen(game, tab, ScreenLayout::portrait); });
  tab["layoutbt2"].onPress([&] { turnScreen(game, tab, ScreenLayout::landscape); });
  tab["ratiox.leftbt"].onPress([&] { switchRatio(game, tab); });
  tab["ratiox.rightbt"].onPress([&] { switchRatio(game, tab); });
  tab["langbt"].onPress([&] { openLanguagePicker(game, tab); });
  tab["resetbt"].onPress([&] { openDeleteAll(game, tab["deletex"]); });
  tab["termsbt"].onPress(openTerms, game);
  tab["datatransferbt"].onPress(datatransferbtx, game);
  tab["titlebt"].onPress(titlebtx, game);
  tab["exitbt"].onPress(exitbtx, game);
  // Fills the tab for its first showing; it also applies the volumes and saves, though nothing has
  // changed yet.
  updateoptions(game, tab);
}

}  // namespace dollvane::shell
