#pragma once

#include "engine/scene/object.h"
#include "platform/outside/ad_network.h"
#include "platform/outside/consent.h"

namespace bawl {

class AdCard;

// An ad network with no network: every ad is the card of one of our own dolls. Without consent every load fails.
class HouseAdNetwork final : public platform::AdNetwork {
 public:
  HouseAdNetwork(std::shared_ptr<const platform::Consent> consent, Ref<AdCard> card)
      : consent(std::move(consent)), card(std::move(card)) {}

  void Initialize(std::function<void()> started) override { started(); }
  void Load(platform::AdFormat format, const std::string& unitId, Loaded loaded) override;

 private:
  std::shared_ptr<const platform::Consent> consent;
  Ref<AdCard> card;
};

}  // namespace bawl
