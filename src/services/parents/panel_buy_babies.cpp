/*
 * Hands the shops of the current language to the buttons in order, hiding each button first, so
 * that those beyond the last shop stay hidden.
 */
#include "services/parents/panel_buy_babies.h"

#include "core/util/tolvane_utils.h"
#include "services/parents/button_shop_url.h"

namespace bawl {

void PanelBuyBabies::Setup() {
  Show(0);
  const auto& shops = shopsSettings.GetLanguageShops(TolvaneUtils::GetLanguagueCode());
  for (size_t i = 0; i < buttonShops.size(); ++i) {
    buttonShops[i]->node().SetActive(false);
    if (i < shops.size()) buttonShops[i]->Setup(shops[i]);
  }
}

}  // namespace bawl
