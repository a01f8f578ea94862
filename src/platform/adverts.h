#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dollvane::platform {

enum class AdvertKind { RewardedVideo, Interstitial };
enum class AdvertEvent { Loaded, Error, Show, Dismissed, FailedToShow, Reward };

/// A rewarded video or an interstitial. It can be loaded and shown again once it has been dismissed.
class Advert {
 public:
  /// The code is that of an Error, and otherwise 0.
  using Listener = std::function<void(AdvertEvent, int errorCode)>;

  virtual ~Advert() = default;

  virtual void setUnitId(const std::string& id) = 0;
  /// Replaces the listener; with null nobody listens. A listener may do this itself.
  virtual void listen(Listener listener) = 0;
  /// Answered by Loaded or Error.
  virtual void load() = 0;
  /// Answered by FailedToShow, or by Show and later Dismissed. A video watched to its end sends Reward before that.
  virtual void show() = 0;
};

/// Where adverts come from. No call waits, and every notification arrives in `poll`.
class AdvertService {
 public:
  virtual ~AdvertService() = default;

  virtual bool supported() const = 0;
  virtual bool networkSupported() const = 0;
  virtual bool rewardedVideosSupported() const = 0;
  virtual void setUpNetwork() = 0;
  virtual void initialise(std::function<void()> initialised) = 0;
  virtual std::shared_ptr<Advert> create(AdvertKind kind) = 0;

  /// Called before every frame.
  virtual void poll() = 0;

  /// For a service that has no screen of its own and leaves the picture to the game: how far the advert on show has
  /// run, from 0 to 1, and the way for the player to end it early.
  virtual std::optional<double> pictureProgress() const { return std::nullopt; }
  virtual void closePicture() {}
};

}  // namespace dollvane::platform
