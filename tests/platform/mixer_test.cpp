/*
 * Plays sounds through the real mixer into SDL's disk driver and judges them by the samples
 * written to a file. energyOf sets up the driver, starts a mixer, lets the caller play something
 * and sums the squares of two seconds of samples. The tests compare such sums with one another, so
 * they need no reference recording. The last test asks for a driver that does not exist and looks
 * at the log instead.
 */
#include "platform/desktop/mixer.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/folders.h"
#include "support/files.h"

namespace dollvane::platform {
namespace {

std::string soundFile(const std::string& name) { return artFolder() + "/sound/" + name + ".ogg"; }

/// The energy of the first two seconds from where SDL's disk driver first hears something, or 0 for six of silence.
/// It counts samples, not time, so a busy machine changes nothing.
double energyOf(const std::function<void(Sound&)>& play) {
  // Bytes in a second of 16-bit stereo at 44,100 Hz: 176,400.
  constexpr std::size_t kSecond = 44'100 * 2 * sizeof(std::int16_t);
  const TemporaryFolder folder;
  const std::string file = folder.path() + "/heard.raw";
  // SDL reads these when the device is opened, so they must be set before the mixer is made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "3", 1);

  const auto mixer = makeMixer([](const std::string& line) { ADD_FAILURE() << line; });
  play(*mixer);
  // Waits until the file has grown by 529,200 bytes since `play` returned, more than the two
  // seconds that are summed.
  for (const auto played = std::filesystem::file_size(file); std::filesystem::file_size(file) < played + 3 * kSecond;) {
    usleep(2000);
  }

  const std::string bytes = tests::readFile(file);
  // Rounds down to a whole frame of two samples, 4 bytes, so that a first sound at byte 1001 is
  // read from 1000. In pure silence the search gives npos, the loop below does not run, and the
  // energy is 0.
  const std::size_t start = bytes.find_first_not_of('\0') & ~std::size_t{3};
  double energy = 0;
  for (std::size_t at = start; at < bytes.size() && at < start + 2 * kSecond; at += sizeof(std::int16_t)) {
    std::int16_t sample = 0;
    std::memcpy(&sample, &bytes[at], sizeof sample);
    energy += std::pow(sample, 2);
  }
  return energy;
}

TEST(Mixer, MusicIsAsLoudAsItsVolumeAndLoops) {
  const auto music = [](const char* name, double volume) {
    return energyOf([&](Sound& sound) {
      sound.setMusicVolume(volume);
      sound.playMusic(soundFile(name));
    });
  };
  const double full = music("bgm_1", 1);
  ASSERT_GT(full, 0);
  // Energy grows with the square of the volume: half the volume gives a quarter of the energy, and
  // the root turns that back into 0.5.
  EXPECT_NEAR(std::sqrt(music("bgm_1", 0.5) / full), 0.5, 0.05);
  EXPECT_EQ(music("bgm_1", 0), 0);

  const double oneClick = energyOf([](Sound& sound) { sound.playEffect(soundFile("ui_07"), 1); });
  // Played as music, the short click repeats within the two seconds and so carries several times
  // its own energy.
  EXPECT_GT(music("ui_07", 1), 2 * oneClick);
}

TEST(Mixer, EffectsOverlapAndOnlyTheNewestIsStopped) {
  const auto fanfareUnder = [](int silentOthers) {
    return energyOf([&](Sound& sound) {
      sound.playEffect(soundFile("star_6"), 0.5);
      for (int other = 0; other < silentOthers; ++other) sound.playEffect(soundFile("star_6"), 0);
      // This must stop the last silent effect and leave the audible one, which was started first,
      // playing.
      if (silentOthers > 0) sound.stopEffect();
    });
  };
  const double alone = fanfareUnder(0);
  ASSERT_GT(alone, 0);
  // The sums can be compared exactly, because effects at volume 0 add nothing to any sample.
  EXPECT_EQ(fanfareUnder(30), alone);
}

TEST(Mixer, WithoutADeviceItSaysSoOnceAndStaysSilent) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  std::vector<std::string> log;
  const auto mixer = makeMixer([&](const std::string& line) { log.push_back(line); });
  mixer->playMusic(soundFile("bgm_1"));
  mixer->setMusicVolume(0.5);
  mixer->playEffect(soundFile("ui_07"), 1);
  mixer->stopEffect();
  mixer->stopMusic();
  // The calls after the failed start must neither crash nor add lines of their own.
  EXPECT_THAT(log, testing::SizeIs(1));
}

}  // namespace
}  // namespace dollvane::platform
