/*
 * Runs a photo session from dressing the doll to leaving the booth. Setup clones the records and
 * opens the dresser; GoDresser and GoPhotos move between dressing and shooting, and each shot goes
 * through Capture to the listeners and the darkroom. FinishSession ends a make-up visit at once
 * and otherwise brings up panelApplyChanges. Outfits return to the player's records through
 * ApplyChanges alone, and FinishSessionDone loads the house or the island.
 */
#include "home/photos/panel_photos.h"

#include "app/menu/panel_loading.h"
#include "app/menu/panel_main.h"
#include "app/player/player_manager.h"
#include "app/shell/menu_director.h"
#include "app/shell/scene_loader.h"
#include "app/sound/sound_manager.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweener.h"
#include "home/cameras/camera_manager.h"
#include "home/doll/anim_handler.h"
#include "home/doll/baby_skin_manager.h"
#include "home/doll/character_controller.h"
#include "home/doll/vfx_handler.h"
#include "home/dresser/dresser_baby.h"
#include "home/dresser/outfit.h"
#include "home/photos/panel_dresser_photos.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"

namespace bawl {
namespace {

using Structs::Babies;
using Structs::MiniGames;

constexpr float kTimeToSetSkin = 0.5f;
constexpr float kTimeToCrossStage = 1;

}  // namespace

// FinishSession resets currentMinigame, so this turns false during the exit; FinishSessionDone
// relies on analyticsCameFromMakeup instead.
bool PanelPhotos::IsMakeUpVisit() { return GameDirector::instance->currentMinigame == MiniGames::MakeUp; }

void PanelPhotos::WhenActivated() {
  PanelTransitions::WhenActivated();
  Setup();
}

void PanelPhotos::Setup() {
  const PlayerManager& player = *PlayerManager::instance;
  // The doll is dressed from the copies, so they come first.
  babies.clear();
  for (const BabyInfo& record : player.babyManager->babies) babies.push_back(record.Clone());
  // The skin manager is given a lookup into the copies, and this must be in place before its Setup
  // below.
  BabySkinManager::boothRecords = {*this, [this](Babies doll) { return GetBaby(doll); }};

  photoHelperClick->SetActive(!player.tutorialPhotoDone);
  babySkinManager->Setup();
  babyController->anim().SetAnimatorDresser();
  GoDresser();
  babySkinManager->ApplyMakeUp(false);
  // A visit that came from make-up logs no opening, and FinishSessionDone logs no closing for it,
  // so the two events stay paired.
  if (!analyticsCameFromMakeup) PhotoboothOpened(DresserBaby::instance->idBaby, *analyticAccessMethod).Log();
  Delay(kTimeToSetSkin, &PanelPhotos::SetSkin);
}

// The pointer leads into `babies`, so it must not be kept across Setup, which fills that list
// anew.
BabyInfo* PanelPhotos::GetBaby(Babies babyName) { return FindRecord(babies, babyName, &BabyInfo::babyName); }

void PanelPhotos::SetSkin() {
  babySkinManager->SetSkin(DresserBaby::instance->idBaby, IsMakeUpVisit());
  babyController->vfx().SetDirty(1);
}

void PanelPhotos::GoDresser() {
  PanelDresserPhotos::instance().Show(0);
  panelPhoto->SetActive(false);
  MoveDollTo(*dresserBabyPos);
}

void PanelPhotos::GoPhotos() {
  PanelDresserPhotos::instance().Hide();
  panelPhoto->SetActive(true);
  MoveDollTo(*photoBabyPos);
}

void PanelPhotos::MoveDollTo(const Node& place) {
  // Local positions are used on both sides, so the marks have to be placed in the same parent
  // space as the doll.
  Tweens().MoveLocal(babyController->node(), place.LocalPosition(), kTimeToCrossStage);
}

void PanelPhotos::ClearEmotion() {
  AnimHandler& anim = babyController->anim();
  anim.SetSurpriseDresser(false);
  anim.SetGuignoDresser(false);
  anim.SetSaludoDresser(false);
}

void PanelPhotos::ChangeEmotion(int index) {
  AnimHandler& anim = babyController->anim();
  anim.SetSurpriseDresser(index == 0);
  anim.SetGuignoDresser(index == 1);
  // Any index but 0 and 1 means this one, so exactly one of the three is on: 2 sets Saludo and
  // clears the others.
  anim.SetSaludoDresser(index != 0 && index != 1);
}

void PanelPhotos::TakePhoto() {
  photoHelperClick->SetActive(false);
  PlayerManager::instance->TutorialPhotoDone();
  StartRoutine(DoTakePhoto());
}

Routine PanelPhotos::DoTakePhoto() {
  PlaySound(SoundBank::photo);
  // The controls go and the camera changes before the wait for the frame's end, so the captured
  // screen is drawn without the panel and from photoTakeCam.
  panelPhoto->SetActive(false);
  CameraManager::instance->SetCamera(photoTakeCam);
  co_await EndOfFrame();

  // The controls must come back even if the device has no picture to give.
  Guarded("taking a photo", [this] { Capture(); });
  CameraManager::instance->SetCamera(photoCam);
  co_await EndOfFrame();

  panelPhoto->SetActive(true);
  // The pose is dropped only after the shot, so the picture still has it and the next one starts
  // without.
  ClearEmotion();
  AnalyticsManager::instance->PhotoTaken();
}

void PanelPhotos::Capture() {
  Image photo = engine().renderer().CaptureScreen();
  // The listeners get the photo before it is moved into the darkroom; afterwards this variable no
  // longer holds it.
  onPhotoTaken.Raise(photo);
  darkroom.Develop(std::move(photo), PlayerManager::instance->LocalNow(), engine().platform().gallery);
}

void PanelPhotos::FinishSession() {
  if (SceneLoader::instance->IsSwitching()) return;
  if (IsMakeUpVisit()) {
    // A make-up visit ends without ApplyChanges, so changes to its copies are not carried over.
    GameDirector::instance->currentMinigame = MiniGames::NoGame;
    FinishSessionDone();
  } else {
    panelApplyChanges->SetActive(true);
  }
}

void PanelPhotos::OnApplyChanges() {
  if (SceneLoader::instance->IsSwitching()) return;
  ApplyChanges();
  FinishSessionDone();
}

void PanelPhotos::ApplyChanges() {
  for (const BabyInfo& copy : babies) {
    BabyInfo& record = PlayerManager::instance->babyManager->RecordOf(copy.babyName);
    // The report compares the two outfits, so it must come before the copy makes them equal.
    outfit::ReportChanges(record, copy);
    outfit::Copy(copy, record);
  }
  // One save after the loop stores all the dolls together.
  PlayerManager::Save();
}

void PanelPhotos::FinishSessionDone() {
  SceneLoader& loader = *SceneLoader::instance;
  if (loader.IsSwitching()) return;
  // The flag is read and cleared in one step, so the next session counts as an ordinary one unless
  // it is set again.
  const bool cameFromMakeup = std::exchange(*analyticsCameFromMakeup, false);
  if (!cameFromMakeup) {
    PhotoboothClosed().Log();
    // Cleared after the session, so that the next opening does not report this one's way in.
    analyticAccessMethod->clear();
  }
  MenuDirector::instance->panelLoading->ShowDefaultPanel(0);
  babySkinManager->CleanMakeUp();

  GameDirector& game = *GameDirector::instance;
  game.inPhotoSession = false;
  // This too is cleared as it is read. It decides where the child goes: back to the house with its
  // scene and doll, or to the last world.
  if (std::exchange(game.fromHome, false)) {
    // The make-up's song has played on in the booth. The island brings its own back; a house has none, so it is put
    // back here, as leaving any game for the house does.
    if (cameFromMakeup) PanelMain::PlayIslandMusic();
    loader.LoadHome(false, game.sceneIndex, game.idBaby, SceneLoader::kPhotosScene);
  } else {
    loader.LoadWorld(PlayerManager::instance->lastWorld(), SceneLoader::kPhotosScene);
  }
  PlayVoice(SoundBank::voiceCool);
}

}  // namespace bawl
