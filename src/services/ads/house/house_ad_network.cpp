/*
 * Wraps the network's card in a new ad on each load that has consent. Showing the ad hands the
 * listener over to that card.
 */
#include "services/ads/house/house_ad_network.h"

#include "services/ads/house/ad_card.h"

namespace bawl {
namespace {

class HouseAd final : public platform::Ad {
 public:
  HouseAd(platform::AdFormat format, Ref<AdCard> card) : format(format), card(std::move(card)) {}

  bool CanShow() const override { return static_cast<bool>(card); }
  // Show takes the card out of the ad, so CanShow is false from then on and must be checked before
  // calling.
  void Show(Listener listener) override { std::exchange(card, nullptr)->Show(format, std::move(listener)); }

 private:
  platform::AdFormat format;
  Ref<AdCard> card;  // Until it has been shown.
};

}  // namespace

void HouseAdNetwork::Load(platform::AdFormat format, const std::string&, Loaded loaded) {
  if (!consent->CanRequestAds()) return loaded(nullptr, "there is no consent");
  loaded(std::make_shared<HouseAd>(format, card), "");
}

}  // namespace bawl
