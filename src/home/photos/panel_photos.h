// The photo booth, where the child dresses any doll, has her pull a face and takes her picture. It works on copies of
// the dolls' records, and their clothes are written back only if the child says so on leaving. A visit ends where it
// began: in the house, or on the island.
#pragma once

#include <string>
#include <vector>

#include "core/run_state.h"
#include "core/ui/panel_transitions.h"
#include "home/photos/darkroom.h"
#include "home/records/baby_info.h"

namespace bawl {

class BabySkinManager;
class Canvas;
class CharacterController;
class UiImage;
class VirtualCamera;

class PanelPhotos : public PanelTransitions {
 public:
  static inline Ref<PanelPhotos> instance;
  // Whoever opens the booth sets one of these.
  static inline RunState<bool> analyticsCameFromMakeup;
  static inline RunState<std::string> analyticAccessMethod;

  static bool IsMakeUpVisit();

  Ref<Canvas> canvasScalerPhotos;
  Ref<Node> panelPhoto, panelApplyChanges, photoHelperClick;
  Ref<BabySkinManager> babySkinManager;
  Ref<CharacterController> babyController;
  Ref<UiImage> background;
  Ref<VirtualCamera> photoCam, photoTakeCam;
  Ref<Node> dresserBabyPos, photoBabyPos;
  // Raised with each photo, so that the child can be shown it.
  Event<const Image&> onPhotoTaken;

  void Setup();
  // The booth's copy of that doll's record, or null.
  BabyInfo* GetBaby(Structs::Babies babyName);
  void SetSkin();

  void GoDresser();
  void GoPhotos();
  // 0 is a surprise, 1 a wink, and anything else a wave.
  void ChangeEmotion(int index);
  void TakePhoto();

  void FinishSession();
  void OnApplyChanges();
  void OnNoApplyChanges() { FinishSessionDone(); }
  void OnCloseApplyChanges() { panelApplyChanges->SetActive(false); }
  void ApplyChanges();

 private:
  void WhenWoken() override { instance = *this; }
  void WhenActivated() override;
  void MoveDollTo(const Node& place);
  void ClearEmotion();
  Routine DoTakePhoto();
  void Capture();
  void FinishSessionDone();

  std::vector<BabyInfo> babies;
  Darkroom darkroom;
};

}  // namespace bawl
