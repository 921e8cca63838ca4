// The cards of the album: a doll's or a pet's picture and name, and a heart that marks her as a favourite.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bawl {

class Label;
class UiImage;
struct BabyData;
struct PetData;

class FavouriteCharacter : public Component {
 public:
  Ref<UiImage> characterIcon, buttonIcon, newTag;
  Ref<Label> characterName;

  // Turns the mark over, and saves.
  void OnClickFavourite();

 protected:
  void Present(const std::string& name, bool isNew);
  // The flag in the character's saved record.
  virtual bool& Favourite() const = 0;
  virtual void ReportFavourite() const;

 private:
  void ShowHeart();
};

class FavouriteBaby : public FavouriteCharacter {
 public:
  void Setup(const BabyData& data);

 private:
  bool& Favourite() const override;
  void ReportFavourite() const override;

  const BabyData* babyData = nullptr;
};

class FavouritePet : public FavouriteCharacter {
 public:
  void Setup(const PetData& data);

 private:
  bool& Favourite() const override;

  const PetData* petData = nullptr;
};

}  // namespace bawl
