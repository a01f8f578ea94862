/*
 * Plays one endlessly repeated piece of music and overlapping effects through SDL_mixer. The
 * device is tried once, by the first play call, and `device_` remembers the outcome, so a missing
 * device is reported a single time. Loaded effects stay cached by file name until destruction.
 * Effect volume and stopping reach only the channel that was started last.
 */
#include "platform/desktop/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace dollvane::platform {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kForEver = -1;
constexpr int kAllChannels = -1;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64 and 1.7 is held at 128. The clamp matters
// below zero too, since SDL_mixer takes a negative volume as a question and changes nothing.
int levelOf(double volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)); }

class Mixer final : public Sound {
 public:
  explicit Mixer(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

  ~Mixer() override {
    // If the device never opened, nothing was loaded. Otherwise music and chunks must go before
    // the mixer that plays them is closed.
    if (device_ != Device::Open) return;
    stopMusic();
    for (const auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playMusic(const std::string& file) override {
    if (!open()) return;
    stopMusic();
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_) return complain(file);
    // The level may have been set while no music was loaded, so it is kept in `musicLevel_` and
    // applied to each new piece.
    Mix_VolumeMusic(musicLevel_);
    Mix_PlayMusic(music_, kForEver);
  }

  void stopMusic() override {
    // Clearing the pointer along with the freeing makes a second stop harmless.
    if (music_) Mix_FreeMusic(std::exchange(music_, nullptr));
  }

  void setMusicVolume(double volume) override {
    musicLevel_ = levelOf(volume);
    if (music_) Mix_VolumeMusic(musicLevel_);
  }

  void playEffect(const std::string& file, double volume) override {
    if (!open()) return;
    // The reference points into the cache, so the load below fills the entry itself. After a
    // failed load the entry stays null, and the next call tries the file again.
    Mix_Chunk*& chunk = effects_[file];
    if (!chunk) chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return complain(file);
    newestChannel_ = freeChannel();
    // A channel keeps the volume of its previous effect, so the new one is set before the first
    // sample plays.
    setEffectVolume(volume);
    Mix_PlayChannel(*newestChannel_, chunk, 0);
  }

  void setEffectVolume(double volume) override {
    if (newestChannel_) Mix_Volume(*newestChannel_, levelOf(volume));
  }

  void stopEffect() override {
    if (newestChannel_) Mix_HaltChannel(*newestChannel_);
  }

 private:
  enum class Device { Untried, Open, Missing };

  bool open() {
    if (device_ == Device::Untried) {
      const bool opened = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
      device_ = opened ? Device::Open : Device::Missing;
      if (!opened) complain("any sound");
    }
    return device_ == Device::Open;
  }

  static int freeChannel() {
    const int channel = Mix_GroupAvailable(kAllChannels);
    // Asked with -1, Mix_AllocateChannels only returns the count. With 8 channels all busy, the
    // inner call gives 8, the outer one makes it 9, and the new channel has index 8.
    return channel >= 0 ? channel : Mix_AllocateChannels(Mix_AllocateChannels(kAllChannels) + 1) - 1;
  }

  void complain(const std::string& what) const { log_("Cannot play " + what + ": " + Mix_GetError()); }

  std::function<void(const std::string&)> log_;
  Device device_ = Device::Untried;
  Mix_Music* music_ = nullptr;
  int musicLevel_ = MIX_MAX_VOLUME;
  std::map<std::string, Mix_Chunk*> effects_;
  std::optional<int> newestChannel_;
};

}  // namespace

std::unique_ptr<Sound> makeMixer(std::function<void(const std::string&)> log) {
  return std::make_unique<Mixer>(std::move(log));
}

}  // namespace dollvane::platform
