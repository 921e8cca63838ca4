/*
 * Builds the framed terms or privacy page that the first-run panels and the settings share.
 */
#include "scenes/menu/legal_page.h"

#include "core/enum_names.h"
#include "scenes/widgets/widgets.h"

namespace bawl::menu {

Node& LegalPage(Node& parent, LegalText text, bool roomForButtons) {
  using namespace widgets;
  // The enumerator's name also forms the title and text terms, so renaming it changes which words
  // are looked up.
  const std::string name = ToString(text);
  Node& page = Frame(parent, name, At({0, -24}, {1600, roomForButtons ? 940 : 800}));
  page.Add<PopIn>(0.7f);
  Ribbon(page, name + "Title", 1000);

  // The sheet stays nearly the same height either way: 940 - 240 - 136 = 564 with buttons, 800 -
  // 94 - 136 = 570 without.
  Node& sheet = Picture(page, "Sheet", "well", Fill({84, roomForButtons ? 240.0f : 94.0f, 84, 136})).node();
  const bool terms = text == LegalText::Terms;
  Alive(Portrait(sheet, "Emblem", terms ? "icon_page" : "icon_shield", terms ? Tint::Yellow : Tint::Blue,
                 At(kMiddleLeft, {144, 0}, 240)),
        {.rock = 5})
      .rect()
      .Place(Fill(52));
  Label& body = Words(sheet, name + "Text", TextStyle::Body, Fill({290, 20, 40, 24}));
  body.format.alignment = kMiddleLeft;
  body.format.fontSize = 38;
  return page;
}

}  // namespace bawl::menu
