// Registration, and the children. Text fields keep to the top of the screen, clear of an on-screen keyboard.
#include "scenes/menu/legal_page.h"
#include "scenes/parents/parents_parts.h"
#include "services/parents/panel_child_list.h"
#include "services/parents/panel_create_child.h"
#include "services/parents/panel_register.h"

namespace bawl::parents {
namespace {

using namespace widgets;

constexpr int kChildSlots = 4;
constexpr size_t kLongestName = 24;
constexpr size_t kLongestAddress = 254;
// The registration form, which the child's form opens over.
const Vec2 kFormSize{1500, 960};
constexpr float kFormMiddle = -24;

ButtonChild& ChildSlot(Node& row) {
  FlexibleUIButton& button = PictureButton(row, "Child", "card", At({0, 0}, {260, 250}));
  auto& slot = button.node().Add<ButtonChild>();
  slot.childButton = button;
  slot.childIcon = Picture(slot.node(), "Icon", "", At({0, 36}, 140));
  slot.childText = Text(slot.node(), "Name", TextStyle::Body, At({0, -66}, {216, 76}));
  slot.childText->format.fontSize = 38;
  slot.checkIcon = Picture(slot.node(), "Tick", "tick", At(kTopRight, {-40, -40}, 96));
  return slot;
}

// Answers the node that shows it.
Node& PrivacyPolicy(Node& parent, Component& owner) {
  Node& policy = Group(parent, "Policy").SetActive(false);
  Shade(policy);
  OnClick(CloseButton(menu::LegalPage(policy, menu::LegalText::Privacy, false)), owner,
          [&policy] { policy.SetActive(false); });
  return policy;
}

}  // namespace

PanelChildList& ChildList(Node& parent, const Placement& place) {
  auto& list = Sheet<PanelChildList>(parent, "ChildList");
  Node& row = Row(list.node(), "Slots", place, 10);
  for (int i = 0; i < kChildSlots; ++i) list.childrenButtons.push_back(ChildSlot(row));
  return list;
}

PanelRegister& Registration(Node& parent) {
  auto& panel = Sheet<PanelRegister>(parent, "PanelRegister");
  Node& form = Frame(panel.node(), "Form", At({0, kFormMiddle}, kFormSize));
  Ribbon(form, "RegisterTitle", 900);

  Picture(form, "Envelope", "icon_letter", At({-590, 256}, 120));
  panel.email = TextField(form, "Email", "RegisterEmail", At({70, 256}, {1160, 124}));
  panel.email->characterLimit = kLongestAddress;
  Words(form, "RegisterChildren", TextStyle::Body, At({0, 126}, {1200, 66}));
  panel.panelChildList = ChildList(form, At({0, -44}, {1080, 260}));

  // The toasts come up between the children and this row.
  const CheckBoxParts consent = CheckBox(form, "AcceptPrivacy", "RegisterPrivacy", At({-320, -345}, {680, 130}));
  panel.privacyToggle = consent.toggle;
  panel.checkPrivacy = consent.tick;
  panel.Listen(consent.toggle.onValueChanged, &PanelRegister::OnPrivacyValueChanged);

  Node& policy = PrivacyPolicy(panel.node(), panel);
  OnClick(RoundButton(form, "ReadPrivacy", "icon_page", Tint::Blue, At({100, -345}, kSmallButton)), panel,
          [&policy] { policy.SetActive(true); });
  OnClick(WideButton(form, "Register", "icon_check", "RegisterButton", Tint::Green, At({430, -345}, kWideButton)),
          panel, &PanelRegister::OnClickRegister);
  return panel;
}

PanelCreateChild& ChildForm(Node& parent) {
  auto& panel = Sheet<PanelCreateChild>(parent, "PanelCreateChild");
  // As wide as the form it opens over, and level with its top, so that its close button lies on the form's and the
  // two read as one.
  const Vec2 size(kFormSize.x, 560);
  Node& window = Dialog(panel.node(), size, "ChildTitle");
  UiRect::Of(window).Place(At({0, kFormMiddle + (kFormSize.y - size.y) / 2}, size));
  Picture(window, "Face", "btn_childrenPink", At({-490, 60}, 150));
  panel.nameInputField = TextField(window, "Name", "ChildName", At({-60, 60}, {660, 124}));
  panel.nameInputField->characterLimit = kLongestName;
  panel.ageInputField = TextField(window, "Age", "ChildAge", At({420, 60}, {260, 124}));
  panel.ageInputField->content = InputField::Content::Digits;
  panel.ageInputField->characterLimit = 2;
  OnClick(WideButton(window, "Save", "icon_check", "ChildSave", Tint::Green, At({0, -120}, kWideButton)), panel,
          &PanelCreateChild::UpdateChild);
  OnClick(CloseButton(window), panel, [&panel] { panel.Hide(); });
  return panel;
}

}  // namespace bawl::parents
