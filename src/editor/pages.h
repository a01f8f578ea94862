#pragma once

#include <string_view>

#include "state/game_state.h"

namespace dollvane::editor {

/// A frame of the panel, and the code of the page or pages that it shows.
struct PageFrame {
  std::string_view label;
  /// The clip that lights the button being held. Its frame "none" lights nothing.
  std::string_view marker;
  /// Runs when the panel arrives from another frame, before `draw`. By then the marker is clear, the next request asks
  /// for confirmation, and on a main page the undo snapshot is taken.
  void (*setUp)(GameState&);
  /// Writes everything that the page shows. Runs after every edit.
  void (*draw)(GameState&);
};

/// Steps of the home camera.
struct PageCamera {
  int zoom;
  int ypos;
};

struct Page {
  const PageFrame& frame;
  /// Empty for a page that writes its own.
  std::string_view title = {};
  /// By screen layout. Sub-pages leave the camera alone.
  Numbered<PageCamera, 3> cameras = {};
  /// In landscape the camera frames the head where the character's pose puts it, in the room beside the panel, as
  /// large as the steps ask or as fits there.
  bool closeUp = false;
};

/// For any page but `closed`.
const Page& pageInfo(CustomizerPage page);

/// The pages that the page bar reaches. The others are sub-pages, with a back button.
constexpr bool isMainPage(CustomizerPage page) {
  return page >= CustomizerPage::presets && page <= CustomizerPage::profile;
}

void addPageScripts(GameState& game);

// Each pair is in the file named for its page.

void setUpPresetsPage(GameState& game);
void drawPresetsPage(GameState& game);
/// At home but on the presets page, places the cards of the presets page's screen that it opens on, whose busts are
/// the costliest part of opening it, under the stage's `ahead()`.
void placePresetsAhead(GameState& game);
void setUpBodyPage(GameState& game);
void drawBodyPage(GameState& game);
void setUpPosePage(GameState& game);
void drawPosePage(GameState& game);
void setUpMorePage(GameState& game);
void drawMorePage(GameState& game);
void setUpAssetPage(GameState& game);
void drawAssetPage(GameState& game);
void setUpProfilePage(GameState& game);
void drawProfilePage(GameState& game);
void setUpPickerPage(GameState& game);
void drawPickerPage(GameState& game);
void setUpAdjustPage(GameState& game);
void drawAdjustPage(GameState& game);
void setUpExchangePage(GameState& game);
void drawExchangePage(GameState& game);

}  // namespace dollvane::editor
