// The character's texts and slot icon.
#include "editor/pages.h"
#include "editor/panel.h"
#include "editor/stepper.h"
#include "editor/touch_layer.h"
#include "records/current_character.h"
#include "render/slot_icons.h"
#include "shell/popup.h"
#include "shell/text_entry.h"
#include "state/numbered.h"

namespace dollvane::editor {
namespace {

// The highest value that the arrows give iconx; the lowest is 1.
constexpr int kIconCount = 31;

/// A text that is typed. It and its button are named after its stem.
struct Entry {
  // The button adds "bt" to the stem and the text clip adds "x": "name" gives "namebt" and
  // "namex".
  std::string stem;
  // A pointer to a member and not to a text, so that one table serves whichever character is
  // drawn.
  std::string Character::*field;
  TextEntryPurpose purpose;
};

const Entry kEntries[] = {
    {"name", &Character::namex, TextEntryPurpose::characterName},
    {"creator", &Character::creatorx, TextEntryPurpose::creatorName},
    {"birthday", &Character::birthdayx, TextEntryPurpose::birthday},
    {"age", &Character::agex, TextEntryPurpose::age},
    {"profile", &Character::profilex, TextEntryPurpose::profile},
};

// Counted from 1, in the order of the buttons genderbt1 to genderbt3. The button genderbt4 leads
// to typing instead.
const Numbered<std::string, 3> kPronouns = {"He/Him", "She/Her", "They/Them"};

void closePronouns(GameState& game) { panel(game)["pronounsgo"].gotoAndStop(shell::kPopupClosed); }

void choosePronouns(GameState& game, int choice) {
  game.character.pronounsx = kPronouns[choice];
  updatecustinfo(game);
  records::saveplayerstring(game);
  closePronouns(game);
}

void typePronouns(GameState& game) {
  shell::openTextEntry(game, TextEntryPurpose::pronouns);
  closePronouns(game);
}

/// The button acts when the finger is lifted, but not when it is the finger that opened the chooser over it.
void onTap(display::Clip& button, display::Clip::Handler act) {
  // The press is what sets the release handler. The handler is copied into it and not moved, so
  // that the next press still finds it whole.
  button.onPress([&button, act = std::move(act)] { button.onRelease(act); });
}

void openPronouns(GameState& game) {
  display::Clip& chooser = panel(game)["pronounsgo"];
  // The chooser goes to its open frame before its buttons are looked up and given their handlers.
  chooser.gotoAndStop(shell::kPopupOpen);
  for (int choice = 1; choice <= kPronouns.size(); ++choice) {
    onTap(chooser.numbered("genderbt", choice), [&game, choice] { choosePronouns(game, choice); });
  }
  onTap(chooser["genderbt4"], [&game] { typePronouns(game); });
  onTap(chooser["closebt"], [&game] { closePronouns(game); });
}

}  // namespace

void setUpProfilePage(GameState& game) {
  TouchLayer buttons(panel(game), "touchprofilebt");
  buttons.add("importexportbt", showPage, game, CustomizerPage::importExport);
  // The passes are set once, when the arrow is pressed, but changeicon after every step: changego
  // runs the second function between changing iconx and redrawing, so the redraw finds both up to
  // date.
  addArrows(buttons, "icon", 1, game, [&game](int by) {
    setPasses(game, Flag::off, Flag::off);
    changego(game, "icon", {{&game.character.iconx, by, 1, kIconCount}},
             [&game] { game.editor.changeicon = Flag::on; });
  });
  for (const Entry& entry : kEntries) buttons.add(entry.stem + "bt", shell::openTextEntry, game, entry.purpose);
  // Pronouns are not in the table of entries, because their button opens the chooser and only one
  // of its choices leads to typing.
  buttons.add("pronounsbt", openPronouns, game);
  buttons.add("fontbt", notAvailableYet, game);
}

void drawProfilePage(GameState& game) {
  display::Clip& page = panel(game);
  const Character& character = game.character;
  // The table's member pointer is applied to the working character here, so each draw shows the
  // current texts.
  for (const Entry& entry : kEntries) page[entry.stem + 'x'].setText(character.*entry.field);
  page["pronounsx"].setText(character.pronounsx);
  page["iconxx"].setText(std::to_string(character.iconx));
  render::drawSlotIcon(page["iconxp.iconx"], character);
}

}  // namespace dollvane::editor
