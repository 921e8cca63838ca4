#include "home/doll/baby_skin_manager.h"

#include <map>
#include <stdexcept>

#include "app/data/game_info_manager.h"
#include "app/player/player_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "home/directors/game_director.h"
#include "home/doll/addon_item.h"
#include "home/doll/character_controller.h"
#include "home/dresser/dresser_baby.h"
#include "platform/log.h"

namespace bawl {
namespace {

using Structs::AddonTypes;
using Structs::Babies;

// Notes for each unit that the doll moves.
constexpr float kNotesInPhotos = 0.25f, kNotesElsewhere = 3;

template <class Info>
const Info& Require(const Info* info) {
  return info ? *info : throw std::runtime_error("the game's data lacks something that she wears");
}

template <class Info>
const Info& Item(const std::vector<Info>& table, int id) {
  return Require(FindItem(table, static_cast<decltype(Info::item)>(id)));
}

MaterialList LoadMaterials(Resources& resources, const std::vector<std::string>& paths) {
  MaterialList materials;
  for (const std::string& path : paths) materials.push_back(resources.Load<Material>(path));
  return materials;
}

bool Wears(int id) { return id != BabyInfo::kNothing; }

bool IsMusic(AddonTypes type) { return type >= AddonTypes::PartiturePimbra && type <= AddonTypes::PartitureTusselle; }

}  // namespace

void BabySkinManager::Setup() {
  const GameDirector& director = *GameDirector::instance;
  const bool showsMakeUp =
      director.currentMinigame == Structs::MiniGames::MakeUp || director.currentMinigame == Structs::MiniGames::Photos;
  SetSkin(director.idBaby, showsMakeUp && _tusselleMinigame);
}

void BabySkinManager::SetSkin(Babies newSkin, bool tusselleMinigame) {
  skin = newSkin;
  _tusselleMinigame = tusselleMinigame;
  try {
    Dress();
  } catch (const std::exception& failure) {
    log::Error("Could not dress doll {}: {}", static_cast<int>(skin), failure.what());
  }
}

void BabySkinManager::RefreshSkin() {
  SetSkin(skin, _tusselleMinigame);
  auto& character = node().Require<CharacterController>();
  if (DresserBaby::instance && DresserBaby::instance->photo) {
    character.SetDirtyLevel(1);
  } else {
    character.UpdateDirty();
  }
}

void BabySkinManager::Dress() {
  baby = &Require(GameInfoManager::Instance()->GetBaby(skin));
  const BabyInfo& record = Record();
  ShowDoll();
  TakeOffExtras();
  PutOnCostume(record);
  PutOnExtras(record);
}

const BabyInfo& BabySkinManager::Record() const {
  if (GameDirector::instance->inPhotoSession && boothRecords->lender) return Require(boothRecords->value(skin));
  return PlayerManager::instance->babyManager->RecordOf(skin);
}

void BabySkinManager::ShowDoll() {
  faceRenderer->SetSharedMaterials(LoadMaterials(resources(), {baby->skinMat, baby->eyebrowsMat}));
  if (_tusselleMinigame) ApplyMakeUp(false);
  for (const auto& hand : {handLeftRenderer, handRightRenderer})
    hand->SetSharedMaterial(resources().Load<Material>(baby->skinMat));
  hairRenderer->SetMesh(resources().Load<Mesh>(baby->hair));
  hairRenderer->SetSharedMaterial(resources().Load<Material>(Require(baby->GetCostumeBase()).materials.at(0)));
}

void BabySkinManager::TakeOffExtras() {
  for (const auto& slot :
       {bodyCostume, topCostume, shoes, faceItem, neckItem, lowArmRItem, leftHandItem, rightHandItem}) {
    slot->node().SetActive(false);
  }
  for (const Ref<AddonItem>& addon : addons) addon->node().SetActive(false);
}

void BabySkinManager::PutOnCostume(const BabyInfo& record) {
  const CostumeItemInfo& worn = Item(GameInfoManager::Instance()->costumes, record.costumeId);
  // A costume for every doll is only colours, over the cut of her own.
  const CostumeItemInfo& cut = worn.baby == Babies::All ? Require(baby->GetCostumeBase()) : worn;
  const bool covered = Wears(record.bodyId) || Wears(record.topId);
  // Its parts that would poke through other garments, or another doll's hair, by the joints that carry them.
  const std::map<std::string_view, bool> leftOff{{"Headwear", cut.baby != skin},
                                                 {"Bib", covered},
                                                 {"Skirt", Wears(record.bodyId)},
                                                 {"SlipperL", Wears(record.shoesId)},
                                                 {"SlipperR", Wears(record.shoesId)}};

  const std::shared_ptr<Mesh> mesh = resources().Load<Mesh>(cut.mesh);
  if (!mesh) throw std::runtime_error("there is no model " + cut.mesh);
  MaterialList materials = LoadMaterials(resources(), worn.materials);
  if (skin == Babies::Brimmory && covered && materials.size() > 1) materials[1] = nullptr;  // Leaves off her scarf.
  // The sections of the costume's finishes come first, each in its own material; after them, each part that may be
  // left off is a section of its own, drawn in the first material. A section with no material is not drawn at all.
  const std::shared_ptr<Material> outfit = materials.empty() ? nullptr : materials.front();
  materials.resize(mesh->sections().size());
  for (size_t section = 0; section < materials.size(); ++section) {
    const Joint* joint = mesh->SoleJoint(section);
    const auto part = joint ? leftOff.find(joint->name) : leftOff.end();
    if (part != leftOff.end()) materials[section] = part->second ? nullptr : outfit;
  }
  costume->SetSharedMaterials(std::move(materials));
  costume->SetMesh(mesh);
  ShowAddons(worn);
}

void BabySkinManager::ShowAddons(const CostumeItemInfo& worn) {
  for (const Ref<AddonItem>& addon : addons) {
    if (std::ranges::count(worn.addons, addon->addonType) == 0) continue;
    addon->node().SetActive(true);
    if (IsMusic(addon->addonType)) {
      const float notes = GameDirector::instance->inPhotoSession ? kNotesInPhotos : kNotesElsewhere;
      addon->node().Require<VFXConfig>().ChangeEmissionOverDistance(notes);
    }
  }
}

void BabySkinManager::PutOnExtras(const BabyInfo& record) {
  const GameInfoManager& info = *GameInfoManager::Instance();
  const auto wear = [this](const Ref<MeshRenderer>& slot, const auto& table, int id) {
    if (Wears(id)) Wear(*slot, Item(table, id));
  };
  wear(bodyCostume, info.bodies, record.bodyId);
  wear(topCostume, info.tops, record.topId);
  wear(shoes, info.shoes, record.shoesId);
  // These would be in the way while her face is being painted.
  if (!_tusselleMinigame || boothRecords->lender) {
    wear(faceItem, info.miscAccesories, record.faceAccesoryId);
    wear(neckItem, info.miscAccesories, record.neckAccesoryId);
  }
  wear(lowArmRItem, info.miscAccesories, record.lowArmRAccesoryId);
  wear(leftHandItem, info.handsAccesories, record.leftHandAccesoryId);
  wear(rightHandItem, info.handsAccesories, record.rightHandAccesoryId);
}

void BabySkinManager::Wear(MeshRenderer& slot, const ItemInfo& item) {
  slot.SetMesh(resources().Load<Mesh>(item.mesh));
  slot.SetSharedMaterials(LoadMaterials(resources(), item.materials));
  slot.node().SetActive(true);
}

void BabySkinManager::ApplyMakeUp(bool reset) {
  if (*makeUpTexture) {
    makeupTex = *makeUpTexture;
    faceRenderer->material().SetTexture("_MainTex", makeupTex);
  }
  if (!*makeUpTextureDetailed && !reset) return;
  detailedTex = reset ? alphaTex->value : *makeUpTextureDetailed;
  faceRenderer->material().SetTexture("_PlanarMapTex", detailedTex);
  faceRenderer->material().SetFloat("_PlanarMapIntensity", 1);
}

void BabySkinManager::CleanMakeUp() {
  Material& face = faceRenderer->material();
  makeUpTexture = nullptr;
  const auto bareSkin = baby ? resources().Load<Material>(baby->skinMat) : nullptr;
  face.SetTexture("_MainTex", bareSkin ? bareSkin->GetTexture("_MainTex") : nullptr);
  // The blank layer while the make-up game is there to lend it; after it has gone, as in the photo booth, no layer at
  // all. Either way the painted layer is let go, or the next face that puts on what is held would wear its stickers.
  const std::shared_ptr<Texture> blank = alphaTex->lender ? alphaTex->value : nullptr;
  makeUpTextureDetailed = blank;
  face.SetTexture("_PlanarMapTex", blank);
}

}  // namespace bawl
