#pragma once

#include <deque>
#include <string>

#include "platform/headless/tail.h"
#include "platform/sound.h"

namespace dollvane::platform {

/// Plays nothing, and remembers what it was asked to play.
class RecordedSound final : public Sound {
 public:
  struct Effect {
    std::string file;
    double volume = 1;
    bool stopped = false;
  };

  void playMusic(const std::string& file) override {
    music = file;
    ++musicStarts;
  }
  void stopMusic() override { music.clear(); }
  void setMusicVolume(double volume) override { musicVolume = volume; }

  void playEffect(const std::string& file, double volume) override { keepTail(effects, {file, volume}, kEffectsKept); }
  void setEffectVolume(double volume) override {
    if (!effects.empty()) effects.back().volume = volume;
  }
  void stopEffect() override {
    if (!effects.empty()) effects.back().stopped = true;
  }

  /// The file of the track that is playing; empty in silence.
  std::string music;
  int musicStarts = 0;
  double musicVolume = 1;
  static constexpr std::size_t kEffectsKept = 100;
  /// The effects played last, the newest last.
  std::deque<Effect> effects;
};

}  // namespace dollvane::platform
