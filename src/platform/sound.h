#pragma once

#include <string>

namespace dollvane::platform {

/// One looping track and any number of overlapping effects. Volumes run from 0 to 1; files are Ogg Vorbis.
class Sound {
 public:
  virtual ~Sound() = default;

  virtual void playMusic(const std::string& file) = 0;
  virtual void stopMusic() = 0;
  virtual void setMusicVolume(double volume) = 0;

  virtual void playEffect(const std::string& file, double volume) = 0;
  /// These two act on the newest effect only.
  virtual void setEffectVolume(double volume) = 0;
  virtual void stopEffect() = 0;
};

}  // namespace dollvane::platform
