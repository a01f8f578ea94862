/*
 * Wires the options window and its tabs as their clips reach the frames registered at the end. The
 * window's script sets up closing, and the tab clip's first frame wires the four tab buttons and
 * hands the settings themselves to setUpOptionsTab(). The credits and assets frames each add a
 * link button; the translators frame has no script here.
 */
#include "shell/options.h"

#include "display/stage.h"
#include "platform/platform.h"
#include "shell/options_tab.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "shell/sound.h"

namespace dollvane::shell {
namespace {

using display::Clip;

/// The frames of the tab clip.
enum Tab { kOptions = 1, kCredits, kTranslators, kAssets };

void setUpWindow(GameState& game, Clip& window) {
  // Undoes the quickhide below, so at home the two have to stay paired.
  const auto close = [&] {
    if (atHome(game)) game.hooks.quickshow(game);
    window.gotoAndStop(kPopupClosed);
  };
  window["closebt"].onPress(close);
  window["closebt2"].onPress(close);
  if (atHome(game)) game.hooks.quickhide(game);
}

void wireTab(GameState& game, Clip& tabs, std::string_view button, Tab tab) {
  tabs[button].onPress([&game, &tabs, tab] {
    // A tap on the tab already showing is ignored, without a sound.
    if (tabs.frame() == tab) return;
    playsfx(game);
    tabs.gotoAndStop(tab);
  });
}

void showOptions(GameState& game, Clip& tabs) {
  wireTab(game, tabs, "optionsbt", kOptions);
  wireTab(game, tabs, "creditsbt", kCredits);
  wireTab(game, tabs, "translatorsbt", kTranslators);
  wireTab(game, tabs, "assetsbt", kAssets);
  setUpOptionsTab(game, tabs["optx"]);
}

void golink(GameState& game, const std::string& address) { game.platform.openLink(address); }

// The link button is wired when its own frame is reached, not with the tab buttons.
void showCredits(GameState& game, Clip& tabs) { tabs["discordbt"].onPress(golink, game, game.settings.communityLink); }
void showAssets(GameState& game, Clip& tabs) { tabs["drivebt"].onPress(golink, game, game.settings.assetFolderLink); }

}  // namespace

void addOptionsScripts(GameState& game) {
  display::FrameScripts& scripts = game.stage.scripts();
  scripts.add("options", kPopupOpen, setUpWindow, game);
  scripts.add("options-tabs", kOptions, showOptions, game);
  scripts.add("options-tabs", kCredits, showCredits, game);
  scripts.add("options-tabs", kAssets, showAssets, game);
}

}  // namespace dollvane::shell
