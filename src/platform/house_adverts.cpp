/*
 * Runs adverts by counting frames. Loading, showing and closing do not call the listener directly:
 * they queue notifications in the service, and `poll` counts a frame for the picture that is up,
 * then delivers the queue. At most one picture is up at a time, held in `showing_`. An advert
 * refers to its service, which must outlive it.
 */
#include "platform/house_adverts.h"

#include <utility>

namespace dollvane::platform {

class HouseAdverts::HouseAdvert final : public Advert, public std::enable_shared_from_this<HouseAdvert> {
 public:
  HouseAdvert(HouseAdverts& service, AdvertKind kind) : service_(service), kind_(kind) {}

  void setUnitId(const std::string&) override {}
  void listen(Listener listener) override { listener_ = std::move(listener); }

  void load() override {
    const int error = service_.faults.loadError;
    notify(error ? AdvertEvent::Error : AdvertEvent::Loaded, error);
  }

  void show() override {
    if (service_.faults.failToShow || service_.showing_) return notify(AdvertEvent::FailedToShow);
    service_.showing_ = shared_from_this();
    service_.framesShown_ = 0;
    notify(AdvertEvent::Show);
  }

  bool rewarded() const { return kind_ == AdvertKind::RewardedVideo; }
  int frames() const { return rewarded() ? kVideoFrames : kInterstitialFrames; }

  void notify(AdvertEvent event, int errorCode = 0) {
    service_.due_.push_back([self = shared_from_this(), event, errorCode] {
      // A copy, since the listener may replace itself.
      if (const Listener listener = self->listener_) listener(event, errorCode);
    });
  }

 private:
  HouseAdverts& service_;
  AdvertKind kind_;
  Listener listener_;
};

std::shared_ptr<Advert> HouseAdverts::create(AdvertKind kind) { return std::make_shared<HouseAdvert>(*this, kind); }

void HouseAdverts::poll() {
  if (showing_ && ++framesShown_ == showing_->frames()) {
    // Queued before the dismissal, so a listener hears of the reward first. A video gets here on
    // the 150th poll after `show`; closed sooner through `closePicture`, it gives no reward.
    if (showing_->rewarded()) showing_->notify(AdvertEvent::Reward);
    closePicture();
  }
  // The queue is emptied first, so what a listener queues waits for the next poll.
  for (const auto& notification : std::exchange(due_, {})) notification();
}

std::optional<double> HouseAdverts::pictureProgress() const {
  if (!showing_) return std::nullopt;
  return 1.0 * framesShown_ / showing_->frames();
}

void HouseAdverts::closePicture() {
  if (showing_) std::exchange(showing_, nullptr)->notify(AdvertEvent::Dismissed);
}

}  // namespace dollvane::platform
