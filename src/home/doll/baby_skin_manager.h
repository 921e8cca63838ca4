// Dresses the one doll model as any of the fifty: skin, face and hair from the game's data, clothes from her saved
// record, and over her face the make-up that the child painted.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/data/structs.h"
#include "core/run_state.h"
#include "engine/scene/component.h"

namespace bawl {

class AddonItem;
class MeshRenderer;
class Model;
class Texture;
struct BabyData;
struct BabyInfo;
struct CostumeItemInfo;
struct ItemInfo;

class BabySkinManager : public Component {
 public:
  // What the make-up game leaves behind outlives its scene. The flag is that of the last SetSkin.
  static inline RunState<bool> _tusselleMinigame;
  static inline RunState<std::shared_ptr<Texture>> makeUpTexture;
  static inline RunState<std::shared_ptr<Texture>> makeUpTextureDetailed;

  // What two other screens lend for as long as they live: the photo booth its own copies of the dolls' records, and
  // the make-up game its blank layer of stickers.
  template <class T>
  struct Loan {
    Ref<Component> lender;
    T value;
  };
  static inline RunState<Loan<std::function<BabyInfo*(Structs::Babies)>>> boothRecords;
  static inline RunState<Loan<std::shared_ptr<Texture>>> alphaTex;

  Ref<Model> model;
  Ref<MeshRenderer> costume, bodyCostume, topCostume, shoes;
  // The eyes and brows are drawn by the face's second material.
  Ref<MeshRenderer> faceRenderer, handLeftRenderer, handRightRenderer;
  Ref<MeshRenderer> faceItem, neckItem, lowArmRItem, leftHandItem, rightHandItem;
  Ref<MeshRenderer> hairRenderer;
  std::vector<Ref<AddonItem>> addons;

  Structs::Babies skin{};
  const BabyData* baby = nullptr;
  std::shared_ptr<Texture> makeupTex, detailedTex;

  // Dresses the model as the doll being played with.
  void Setup();
  // An item that the data lacks is logged, and leaves the model as far as it was dressed.
  void SetSkin(Structs::Babies newSkin, bool tusselleMinigame);
  // After a change of clothes.
  void RefreshSkin();

  // `reset` starts from a blank layer of stickers.
  void ApplyMakeUp(bool reset);
  void CleanMakeUp();

 private:
  void Dress();
  const BabyInfo& Record() const;
  void ShowDoll();
  void TakeOffExtras();
  void PutOnCostume(const BabyInfo& record);
  void ShowAddons(const CostumeItemInfo& worn);
  void PutOnExtras(const BabyInfo& record);
  void Wear(MeshRenderer& slot, const ItemInfo& item);
};

}  // namespace bawl
