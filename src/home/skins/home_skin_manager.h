// Gives a house the look of the doll that lives there: the materials of its meshes, and which things are about.
#pragma once

#include <string>
#include <vector>

#include "app/data/structs.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace bawl {

class MeshRenderer;

// One doll's look, on a node under the HomeSkinManager.
class HomeSkinSetup : public Component {
 public:
  struct SkinSetup {
    std::string name;
    Ref<MeshRenderer> mesh;
    Ref<MeshRenderer> skinnedMesh;  // Used when there is no `mesh`.
    MaterialList materials;
  };
  struct ItemSetup {
    std::string name;
    Ref<Node> item;
    bool enable = true;
  };

  Structs::Babies baby{};
  std::vector<SkinSetup> items;
  std::vector<ItemSetup> hideItems;

  void SetSkin();
  // Names each entry after what it points at.
  void RefreshNames();
};

// When it wakes, shows the things that belong to the current doll's world and hides the others.
class ChangeSkinByWorld : public Component {
 public:
  struct WorldItem {
    Structs::Worlds world;
    Ref<Node> item;
  };

  std::vector<WorldItem> worldItems;

  void ChangeSkin();

 private:
  void WhenWoken() override { ChangeSkin(); }
};

class HomeSkinManager : public Component {
 public:
  std::vector<Ref<HomeSkinSetup>> skinSetups;
  Ref<ChangeSkinByWorld> changeSkinByWorld;

  void Setup() { SetCurrentSkin(); }
  void SetCurrentSkin();
  HomeSkinSetup* GetHomeSkinSetup(Structs::Babies idBaby) const;
  // A doll with no setup gets the house as it was built.
  void SetSkin(Structs::Babies idBaby);
};

}  // namespace bawl
