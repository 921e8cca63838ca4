/*
 * Fills a letter with a random title and text, signs it with the doll's name and puts it on that
 * doll's paper before showing it.
 */
#include "home/rewards/panel_letter.h"

#include <fmt/format.h>

#include "app/player/player_manager.h"
#include "core/ui/mesh_image.h"
#include "engine/random.h"
#include "engine/ui/label.h"
#include "home/directors/visit.h"
#include "home/hud/panel_game.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

constexpr int kTitles = 3;
constexpr int kTexts = 4;

}  // namespace

void PanelLetter::Setup(Structs::Babies babyId, float delay) {
  // Terms are numbered from 1 with two digits, so a draw of 0 gives LetterTitle_01.
  title->SetTerm(fmt::format("LetterTitle_{:02}", 1 + random().Range(0, kTitles)));
  msg->SetTerm(fmt::format("LetterText_{:02}", 1 + random().Range(0, kTexts)));
  sign->SetText(ToString(babyId));
  icon->SetSprite(ToString(babyId) + "Button");
  // A doll without a setup leaves the colours and pattern as the panel last had them.
  if (const auto* setup = lettersSetup.GetLetterSetup(babyId)) UsePaper(*setup);
  Show(delay);
  PlayerManager::instance->happinessManager->ReadLetter(visit::Baby());
}

void PanelLetter::UsePaper(const LettersSetupInfo::BabyLetterSetup& setup) {
  colorTop->color = setup.colorTop;
  colorBot->color = setup.colorBot;
  colorBorder->color = setup.colorBorder;
  pattern->SetSprite(setup.pattern);
  meshImageColor->colDL = setup.botLeft;
  meshImageColor->colUL = setup.topLeft;
  meshImageColor->colUR = setup.topRight;
  meshImageColor->colDR = setup.botRight;
  // Refresh comes last, once all four corners hold their new colours.
  meshImageColor->Refresh();
}

void PanelLetter::AcceptButton() {
  visit::Hud().GainAndCheckHappinessGift();
  AnalyticsManager::ReportInteraction("accept_letter");
  Hide();
}

}  // namespace bawl
