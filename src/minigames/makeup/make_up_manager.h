// Runs the make-up game: Tusselle sits in her dressing corner, and the child pulls masks and stickers from the two bars
// onto her face. A mask is laid over her whole face, each new one in place of the last; a sticker hangs under the
// finger and is stamped where the finger lifts. The camera button takes her, painted, to the photo booth.
//
// A visit paints into two textures of its own, made once: one for the masks and one for the stickers. Every way out,
// through the exit popup or out of the photo booth, cleans her face, so the booth shows only what this visit painted.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/pool/pool.h"
#include "engine/render/image.h"
#include "engine/scene/layer.h"
#include "engine/ui/sprite.h"
#include "minigames/makeup/make_up_dragged_prop.h"

namespace bawl {

class BabySkinManager;
class Camera;
class MergeTextures;
class PanelMakeUpGame;
class Texture;
struct MakeUpInfo;

class MakeUpManager : public Component {
 public:
  // The newest scene's.
  static inline Ref<MakeUpManager> instance;

  const MakeUpInfo* makeUpInfo = nullptr;
  Ref<BabySkinManager> babySkinManager;
  std::optional<TolvanePool::Pool<MakeUpDraggedProp>> pool;
  Ref<MakeUpDraggedProp> prefab;
  int poolSize = 5;
  Ref<PanelMakeUpGame> panelMakeUp;
  Ref<MergeTextures> merge;
  Ref<Node> decalPrefab;
  bool _locutionPlayed = false;
  float _soundWait = 60;
  // The blank layer of stickers, which the doll's skin puts back when the make-up is reset or cleaned.
  std::shared_ptr<Texture> alphaTex;
  Ref<Camera> cam;
  // Her face, and nothing else: only a drop on it paints.
  LayerMask faceLayers = 0;

  // What the bars offer, loaded before the first frame. The clean face is as large as the masks.
  std::shared_ptr<Texture> faceBase;
  std::vector<SpritePtr> fullFace, draggable;

  // How much has been painted in this visit, for the play driver.
  int itemsPulled = 0;
  int masksApplied = 0;
  int stickersStamped = 0;

  void InitGame();
  void Setup();
  MakeUpDraggedProp* Take();
  void Release(MakeUpDraggedProp& makeUpDraggedProp);
  void MakeUpInstanceListener(bool draggable, int id);
  void DraggableInstance(int id);
  void NoDraggableInstance(int id);
  void ResetTextures();
  void OnClickCamera();

  // Stamps the sticker into this visit's layer, centred on the texture coordinate `uv` of her face.
  void StampSticker(const Sprite& sticker, Vec2 uv);
  // The layer that this visit stamps into; empty until the first sticker.
  const std::shared_ptr<Texture>& stickerLayer() const { return _stickerLayer; }

 private:
  void WhenWoken() override;
  void WhenActivated() override;
  void WhenStarted() override;

  void GeneratePool();
  void HintStep();
  Routine ShowInteractions();
  Routine DoPlayLocution85();

  std::shared_ptr<Texture> _stickerLayer;
  std::map<const Sprite*, Image> _stickerPixels;
};

}  // namespace bawl
