/*
 * Empty page hooks: a page given these still turns to its frame and gets the steps common to all
 * pages, but writes and wires nothing itself.
 */
#include "editor/pages.h"

namespace dollvane::editor {

void setUpPresetsPage(GameState&) {}
void drawPresetsPage(GameState&) {}
void setUpBodyPage(GameState&) {}
void drawBodyPage(GameState&) {}
void setUpPosePage(GameState&) {}
void drawPosePage(GameState&) {}
void setUpMorePage(GameState&) {}
void drawMorePage(GameState&) {}
void setUpProfilePage(GameState&) {}
void drawProfilePage(GameState&) {}
void setUpAdjustPage(GameState&) {}
void drawAdjustPage(GameState&) {}
void setUpExchangePage(GameState&) {}
void drawExchangePage(GameState&) {}

}  // namespace dollvane::editor
