#pragma once

#include <vector>

#include "platform/adverts.h"

namespace dollvane::platform {

/// Dollvane's own adverts: a few seconds of a picture that the game draws. Nothing goes over the network.
class HouseAdverts final : public AdvertService {
 public:
  static constexpr int kVideoFrames = 150;
  static constexpr int kInterstitialFrames = 90;

  /// Ways to make it fail as a real network can.
  struct Faults {
    bool noService = false;
    bool noNetwork = false;
    bool noRewardedVideos = false;
    int loadError = 0;  ///< The code with which loading fails.
    bool failToShow = false;
  };
  Faults faults;

  bool supported() const override { return !faults.noService; }
  bool networkSupported() const override { return !faults.noNetwork; }
  bool rewardedVideosSupported() const override { return !faults.noRewardedVideos; }
  void setUpNetwork() override {}
  void initialise(std::function<void()> initialised) override { due_.push_back(std::move(initialised)); }
  std::shared_ptr<Advert> create(AdvertKind kind) override;
  void poll() override;
  std::optional<double> pictureProgress() const override;
  void closePicture() override;

 private:
  class HouseAdvert;

  std::vector<std::function<void()>> due_;
  std::shared_ptr<HouseAdvert> showing_;
  int framesShown_ = 0;
};

}  // namespace dollvane::platform
