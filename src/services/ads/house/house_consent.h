#pragma once

#include "engine/scene/node.h"
#include "platform/outside/consent.h"

namespace bawl {

// The game's own consent form: asked once, and remembered in the preferences.
class HouseConsent final : public platform::Consent, public Object {
 public:
  static constexpr const char* kKey = "ADS_CONSENT";

  // `form` is shown while the question is open; its buttons call Answer.
  explicit HouseConsent(Node& form) : form(form) {}

  void Update(Done done) override { done(""); }
  void ShowFormIfRequired(Done done) override;
  bool CanRequestAds() const override;

  void Answer(bool allowed);

 private:
  Ref<Node> form;
  Done answered;
};

}  // namespace bawl
