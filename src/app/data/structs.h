// The game's vocabulary. Values are stored in the save and start the names of scenes; member names become names of
// scenes, models, sprites, terms and analytics values (ToString, ParseEnum). Never renumber or respell one: add at the
// end.
#pragma once

#include "core/enum_names.h"
#include "engine/math.h"

namespace bawl::Structs {

// clang-format off

// Places and games.
enum class Worlds { None = 0, WorldParvenne = 200, OrbelWorld = 201, WenlooWorld = 202 };
// The numbers are set by hand and leave gaps. A new game has to stay below the kEnumLimit at the
// end of the file: that is 420, and the highest value now is Party at 408.
enum class MiniGames {
  NoGame = 0, Photos = 6, Cake = 400, MakeUp = 401, Vet = 402, Jewells = 403, Garden = 404, Sculpture = 405, Mermaid = 406, Boat = 407,
  Party = 408
};
enum class MiniGameTypes { Baby, World };
enum class Zones { Room, Bedroom, Bathroom };
// None is 0 here, so a value-initialized activity means no activity. Babies and Pets differ in
// this.
enum class Activities { None, Food, Wardrobe, Bath, Sleep };

// Dolls and pets. `All` marks a costume that any doll may wear, and never names a doll.
enum class Babies {
  // With All at -1, the dolls count from 0: Pimbra is 0 and Tumbery is 49. A value-initialized
  // Babies is therefore Pimbra and not All, which is why CostumeItemInfo sets All explicitly.
  All = -1, Pimbra, Tusselle, Zibbet, Oswinka, Tevra, Quinzy, Freyvel, Cashimo, Veshka, Sorbeth, Nivsie, Ruvvie,
  Brimmory, Glimmet, Jorrin, Hoppetta, Oblotta, Orlissa, Dulcibee, Ferrow, Bilvie, Wistabel, Thimbo, Glossara,
  Obrina, Ismerel, Quaffy, Yolpa, Vabi, Moshka, Wrenaby, Nuki, Fluvette, Dobbelin, Tizbel, Umbri, Vorna, Plumsy,
  Crispel, Yubble, Zinnet, Selkwyn, Kivvia, Fezzi, Quorbi, Juppa, Brumo, Inkabel, Gravlin, Tumbery
};
enum class Pets {
  // None is -1, so the pets start at 0 with Fuzzwick. An empty initializer, as in BabyData, gives
  // Fuzzwick and not None.
  None = -1, Fuzzwick, Pebbo, Harrup, Ramsel, Yarla, Dunmop, Trumlet, Kibbo, Zelph, Pudlow, Gomble, Whimbo, Ploof,
  Yipsa, Vrim, Hazzle, Nibbet, Quiblet, Wuffa, Chompel
};
enum class PetGames { Ball, Dance };
enum class Stats { DirtyLevel, HungryLevel, SleepLevel, BoringLevel };
// Runs from worst to best, so a greater value is a better mood.
enum class Moods { Sad, Notgreat, Happy, Superhappy };

// Items.
enum class ItemTypes { Clothes, Food, Decoration };
// VisitItems switches over these. A new category of items needs a case there, and a list of the
// same name in each type that is passed as its tables. Gifts also refer to a category by its
// spelling here.
enum class CategoryTypes { Costume, Body, Top, Shoes, MiscAccesory, HandsAccesory, Backgrounds, Babies, Food };
enum class FoodType { Drink, Eat };
enum class FoodItems {
  Bottle, Avocado, Cherry, Coconut, Cupcake, Donut, Berry, Strawberry, Macaron, Mango, Papaya, Cake, Pineapple,
  Banana, Watermelon, MarshmallowDish, BiscuitDish, IceCreamSurprise, TiloPot
};
// Has no members yet, so no decoration can be named; a value-initialized one simply holds 0.
enum class DecorationItems {};
// Values follow the order of the list, not the doll or the number in the name: CostumePimbra003 is
// 3, but CostumePimbra004 is 28. Placing a costume beside its relatives would shift all those
// after it.
enum class CostumeItems {
  CostumePimbra000, CostumePimbra001, CostumePimbra002, CostumePimbra003, CostumeTusselle000, CostumeTusselle001,
  CostumeTusselle002, CostumeTusselle003, CostumeZibbet000, CostumeZibbet001, CostumeZibbet002, CostumeZibbet003,
  CostumeAngelPimbra, CostumeWrenaby000, CostumeWrenaby001, CostumeYolpa000, CostumeYolpa001, CostumeBrimmory000,
  CostumeBrimmory001, CostumeAngelTusselle, CostumeAngelZibbet, CostumePimbraMusic000, CostumeTusselleMusic000,
  CostumeZibbetMusic000, CostumeZibbet004, CostumeZibbet005, CostumeTusselle004, CostumeTusselle005,
  CostumePimbra004, CostumePimbra005, CostumeYolpa002, CostumeYolpa003, CostumeYolpa004, CostumeWrenaby002,
  CostumeWrenaby003, CostumeWrenaby004, CostumeBrimmory002, CostumeKivvia000, CostumeSelkwyn000
};
enum class AddonTypes { None, Halo, Wings, PartiturePimbra, PartitureZibbet, PartitureTusselle };
// Names count from 1 and values from 0, so Body001 is 0 and Body015 is 14. Tops and shoes are
// offset in the same way.
enum class BodyItems {
  Body001, Body002, Body003, Body004, Body005, Body006, Body007, Body008, Body009, Body010, Body011, Body012,
  Body013, Body014, Body015
};
enum class TopItems {
  Top001, Top002, Top003, Top004, Top005, Top006, Top007, Top008, Top009, Top010, Top011, Top012, Top013, Top014,
  Top015
};
enum class ShoesItems {
  Shoes001, Shoes002, Shoes003, Shoes004, Shoes005, Shoes006, Shoes007, Shoes008, Shoes009, Shoes010, Shoes011,
  Shoes012, Shoes013, Shoes014, Shoes015
};
// The start of a name does not settle where the item is worn: GlassesHeart001 names no place at
// all. The place comes from the separate field in MiscItemInfo.
enum class MiscItems {
  FacePacifier001, NeckBowtie001, FacePacifier002, NeckBowtie002, FacePacifier003, NeckBowtie003, FacePacifier004,
  NeckBowtie004, NeckCollar001, LowArmRBracelet001, GlassesHeart001, NeckFlowers001, NeckFlowers002, NeckFlowers003,
  NeckFlowers004, NeckFlowers005, NeckPimbra001, NeckTusselle001, NeckZibbet001, LowArmRBracelet002,
  LowArmRBracelet003, FaceEyePatch, FaceGlasses002, NeckCollar002, FaceGlasses000, FaceGlasses001,
  FaceGlassesTrizzle, NeckCollarWrenaby, NeckCollarYolpa, FacePacifier005
};
enum class MiscPlaces { Face, Neck, LowArm };
// As with MiscItems, the hand is a field of its own, HandsItemInfo::place, and is not worked out
// from the LH or RH in the name.
enum class HandsItems {
  LH_MetalWand, LH_MirrorEyes, RH_Cupcake, RH_FirstAid, RH_MirrorAntenna, LH_MicrophoneCat, RH_Tablet,
  RH_Smartphone, LH_CupQuendra
};
enum class HandsPlaces { Left, Right };
// Some names also occur in Worlds and MiniGames, but the numbers differ: OrbelWorld is 4 here and
// 201 in Worlds. Convert between them by name, never by value.
enum class BackgroundItems { Zanzaro, Gorrimund, Quibbleton, VorluneWorld, OrbelWorld, Castle, WenlooWorld, Boat };

// Interface.
enum class AtlasTypes { UI };
enum class ResourcesAnimated { TearsBurst, HappyBurst, BarrelBurst };
enum class ResourcesAnimation { Linear, Curve };
enum class RateUsStates { NotShown, LikeGameShown, RewardShown, RateUsLater, RateUsCompleted };

// Minigames.
enum class VfxTypes { ActionSuccesful };
enum class CakePhases {
  None, Eggs, Ingredients, Mix, Bake, Floors, Colors, Syrup, Decoration, BabyDecoration, Topping, Candles, Blow, End
};
enum class CakeElementTypes {
  Eggs, Ingredients, Base, CylindricalDecorations, PointDecorations, Topping, Sirope, Color, Vela
};
enum class JewellTypes { Cube, Sphere, Triangle, Rectangle, Pentagon, Star };
enum class JewellPhases { None, OpenBox, CloseBox };
enum class SculptPhases { None, Hammer, Chisel, Tear, End };
enum class FlowerColors { ColorA, ColorB, ColorC };
enum class MusicalNotes { Do, Re, Mi, Fa, Sol, La, Si, DoMajor };
enum class BoatPositions { Bot, Mid, Top };
enum class Operations { Sum, Subtract, Multiply, Divide };
enum class PartyPhases { None, Garland, DecorateTables, Balloons, Balloons2, Sandcastle, Sandcastle2, End };

// clang-format on

// How often a failed request to the web service is tried again.
inline constexpr int trysWS = 1;
// Being inline, this is one object shared by all source files that include the header.
inline const Color colorButtonGame = Rgb(0xFF2E90);

}  // namespace bawl::Structs

namespace bawl {

// Specialized out here because a template can't be specialized from inside a namespace nested in
// its own. The limit must stay above the highest world, now 202.
template <>
inline constexpr int kEnumLimit<Structs::Worlds> = 210;
// Raise this before adding a game numbered 420 or more.
template <>
inline constexpr int kEnumLimit<Structs::MiniGames> = 420;

}  // namespace bawl
