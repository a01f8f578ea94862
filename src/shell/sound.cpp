/*
 * Turns effects and track numbers into files of the art folder's sound directory and plays them at
 * the account's volumes. Effects go through a table of names, while a track's number is itself
 * part of its file name.
 */
#include "shell/sound.h"

#include "display/art_library.h"
#include "display/stage.h"
#include "platform/platform.h"
#include "platform/sound.h"

namespace dollvane::shell {
namespace {

/// In the order of SoundEffect.
const Numbered<std::string, 10> kEffectNames = {"ui_07",       "ui_06",  "shinefx", "uisound", "reveal_wenza",
                                                "star_normal", "star_5", "star_6",  "lucky5",  "lucky6"};

std::string soundFile(const GameState& game, const std::string& name) {
  return game.stage.art().folder() + "/sound/" + name + ".ogg";
}

// The cast makes this a division of reals, so a volume between 0 and the maximum keeps its
// fraction.
double loudness(int volume) { return static_cast<double>(volume) / kMaxVolume; }

}  // namespace

void playsfx(GameState& game, SoundEffect effect) {
  game.shell.sfx = effect;
  const std::string& name = kEffectNames[static_cast<int>(effect)];
  if (!name.empty()) game.platform.sound().playEffect(soundFile(game, name), loudness(game.account.sfxvolume));
}

void playMusic(GameState& game, int track) {
  game.shell.musicpick = track;
  platform::Sound& sound = game.platform.sound();
  sound.stopMusic();
  sound.setMusicVolume(loudness(game.account.musicvolume));
  // The old track has already been stopped, so a number outside 1 to maxmusic leaves silence,
  // though musicpick still records it.
  if (track >= 1 && track <= game.limits.maxmusic) sound.playMusic(soundFile(game, "bgm_" + std::to_string(track)));
}

void applyVolumes(GameState& game) {
  game.platform.sound().setMusicVolume(loudness(game.account.musicvolume));
  game.platform.sound().setEffectVolume(loudness(game.account.sfxvolume));
}

}  // namespace dollvane::shell
