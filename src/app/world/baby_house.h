// One doll's house on an island. Badges over its roof show how she feels and whether a letter or new clothes are
// waiting; a tap opens the door and goes in.
#pragma once

#include <vector>

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class Canvas;
class ParticleSystem;
class TweenAnimation;
class UiImage;
class VirtualCamera;
struct BabyInfo;

class BabyHouse : public Component {
 public:
  Structs::Babies idBaby{};
  Ref<Canvas> canvas;
  Ref<VirtualCamera> houseCamera;
  Ref<UiImage> lockIcon;
  Ref<ParticleSystem> lockBreakVFX;
  int sceneIndex = 300;
  std::vector<Ref<TweenAnimation>> doorTweenAnimations;
  Ref<UiImage> moodIcon;
  Ref<Node> glow;
  Ref<UiImage> letterIcon, newIcon;
  const BabyInfo* babyInfo = nullptr;  // Her record, once the house has shown her mood.

  static Structs::Moods MoodOf(const BabyInfo& baby);

  void Setup();
  void ShowMood();
  void OnClickHouse();
  void OnClickMinigame() {}

  void UnlockHouse(Structs::Babies babyID);
  void TestLockAnim() { UnlockHouse(idBaby); }
  void PlayVideoKivvia();

 private:
  void WhenActivated() override;
};

}  // namespace bawl
