// Every sound of the game by name: music, effects, lists of interchangeable effects, and the voice lines.
#pragma once

#include <span>

#include "app/sound/voice_lines.h"

namespace bawl {

// Everything here is static, so code can write SoundBank::tapButton without an object, and the
// base class adds the voice lines under the same prefix. A clip is only a name: declaring one
// loads nothing, and a name without a recording shows itself only when it is played.
class SoundBank : public VoiceLines {
 public:
  // Music.
  static constexpr SoundClip introSplashSong{"introSplashSong"};
  // The string becomes the file name, here "audio/mainThemeSong.ogg". Renaming the constant alone
  // is harmless to playback, but changing the string needs the asset renamed too.
  static constexpr SoundClip mainThemeSong{"mainThemeSong"};
  static constexpr SoundClip cakeMiniGameSong{"cakeMiniGameSong"};
  static constexpr SoundClip makeUpMiniGameSong{"makeUpMiniGameSong"};
  // The capital first letter is part of the asset's name, here and in the next two, so it must
  // stay as the file has it.
  static constexpr SoundClip VeterinaryMiniGameSong{"VeterinaryMiniGameSong"};
  static constexpr SoundClip CardsMiniGameSong{"CardsMiniGameSong"};
  static constexpr SoundClip DresserSong{"DresserSong"};
  static constexpr SoundClip speakerPetSong{"speakerPetSong"};
  static constexpr SoundClip tropicalThemeSong{"tropicalThemeSong"};
  // Nothing in the type marks a clip as music. The caller decides by using PlayMusic, which takes
  // a music channel and obeys the music switch, or PlaySfx, which does neither.
  static constexpr SoundClip endPartyMiniGameSong{"endPartyMiniGameSong"};

  // The piano.
  static constexpr SoundClip noteC{"noteC"};
  static constexpr SoundClip noteD{"noteD"};
  static constexpr SoundClip noteE{"noteE"};
  static constexpr SoundClip noteF{"noteF"};
  static constexpr SoundClip noteG{"noteG"};
  static constexpr SoundClip noteA{"noteA"};
  static constexpr SoundClip noteB{"noteB"};
  // A recording of its own, played on one channel, and not put together from the single notes
  // above.
  static constexpr SoundClip noteCmajor{"noteCmajor"};

  // Effects.
  static constexpr SoundClip onBuy{"onBuy"};
  static constexpr SoundClip openDoor{"openDoor"};
  static constexpr SoundClip openMap{"openMap"};
  // The name does not make it repeat; the loop argument of the play call does.
  static constexpr SoundClip wateringCanLoop{"wateringCanLoop"};
  static constexpr SoundClip closeDoor{"closeDoor"};
  static constexpr SoundClip grabObject{"grabObject"};
  static constexpr SoundClip grabObjectFood{"grabObjectFood"};
  static constexpr SoundClip dropStoneSuccess{"dropStoneSuccess"};
  static constexpr SoundClip dropStoneFail{"dropStoneFail"};
  static constexpr SoundClip iceChisel{"iceChisel"};
  static constexpr SoundClip iceHammer{"iceHammer"};
  static constexpr SoundClip icePolishStatue{"icePolishStatue"};
  static constexpr SoundClip glowStone{"glowStone"};
  static constexpr SoundClip jewelClose{"jewelClose"};
  static constexpr SoundClip jewelOpen{"jewelOpen"};
  static constexpr SoundClip jingleTrumpets{"jingleTrumpets"};
  static constexpr SoundClip flowerPop{"flowerPop"};
  static constexpr SoundClip flowerMove{"flowerMove"};
  // SoundManager::kBlizzardVolume is the quiet level meant for this clip; the clip itself carries
  // no volume.
  static constexpr SoundClip blizzardAmbient{"blizzardAmbient"};
  static constexpr SoundClip breakBarrel{"breakBarrel"};
  static constexpr SoundClip footStepLeftSand{"footStepLeftSand"};
  static constexpr SoundClip footStepRightSand{"footStepRightSand"};
  static constexpr SoundClip getPacifiers{"getPacifiers"};
  static constexpr SoundClip footStepLeft{"footStepLeft"};
  static constexpr SoundClip footStepRight{"footStepRight"};
  static constexpr SoundClip tapButton{"tapButton"};
  static constexpr SoundClip tapClose{"tapClose"};
  static constexpr SoundClip wonStar{"wonStar"};
  static constexpr SoundClip buttonSimple{"buttonSimple"};
  static constexpr SoundClip buttonSwitch{"buttonSwitch"};
  static constexpr SoundClip buttonBoing{"buttonBoing"};
  static constexpr SoundClip tutorialSlide{"tutorialSlide"};
  static constexpr SoundClip favoriteCoin{"favoriteCoin"};
  // Spelled as the asset is, since the path is built from this string.
  static constexpr SoundClip favoriteSucces{"favoriteSucces"};
  static constexpr SoundClip boing{"boing"};
  static constexpr SoundClip eat{"eat"};
  static constexpr SoundClip throwBall{"throwBall"};
  static constexpr SoundClip magicAppearance{"magicAppearance"};
  static constexpr SoundClip shower{"shower"};
  static constexpr SoundClip birdChirp{"birdChirp"};
  static constexpr SoundClip bubbleExplosion{"bubbleExplosion"};
  static constexpr SoundClip bubbleBirth{"bubbleBirth"};
  static constexpr SoundClip photo{"photo"};
  static constexpr SoundClip eggCrack{"eggCrack"};
  static constexpr SoundClip click{"click"};
  // This and boing stand alone: boingMultiple() draws only from listBoing.
  static constexpr SoundClip boingTwo{"boingTwo"};
  static constexpr SoundClip brushHard{"brushHard"};
  static constexpr SoundClip brushSoft{"brushSoft"};
  static constexpr SoundClip chof{"chof"};
  static constexpr SoundClip spray{"spray"};
  static constexpr SoundClip tearLevel{"tearLevel"};
  static constexpr SoundClip buyFood{"buyFood"};
  static constexpr SoundClip buyProp{"buyProp"};
  static constexpr SoundClip cantBuySimple{"cantBuySimple"};
  static constexpr SoundClip cantBuyLong{"cantBuyLong"};
  static constexpr SoundClip clappingAndCheering{"clappingAndCheering"};
  static constexpr SoundClip glitter{"glitter"};
  static constexpr SoundClip sparkle{"sparkle"};
  static constexpr SoundClip spin{"spin"};

  // Each entry is a full clip with its own file, such as "audio/listBoing1.ogg". A further variant
  // needs only an entry here and its recording, because the array's length travels with the span.
  static constexpr SoundClip listBoing[] = {{"listBoing1"}, {"listBoing2"}, {"listBoing3"}};
  static constexpr SoundClip listGlowdropDrop[] = {{"listGlowdropDrop1"}, {"listGlowdropDrop2"}, {"listGlowdropDrop3"}};
  static constexpr SoundClip listClothesEffect[] = {
      {"listClothesEffect1"}, {"listClothesEffect2"}, {"listClothesEffect3"}};
  static constexpr SoundClip listVestimentSelect[] = {
      {"listVestimentSelect1"}, {"listVestimentSelect2"}, {"listVestimentSelect3"}};

  // Keeps no record of the last pick, unlike the praise methods below, so nothing here prevents
  // the same clip from coming twice in a row.
  static SoundClip GetRandom(std::span<const SoundClip> audioList);
  static SoundClip boingMultiple() { return GetRandom(listBoing); }
  static SoundClip glowdropDropMultiple() { return GetRandom(listGlowdropDrop); }
  static SoundClip clothesEffectMultiple() { return GetRandom(listClothesEffect); }
  static SoundClip vestimentSelectMultiple() { return GetRandom(listVestimentSelect); }

  // Praise: the first of a run is random, and the rest follow in turn, so that none is heard twice running.
  static SoundClip GetRandomNiceClip();
  // Keeps its place apart from GetRandomNiceClip, so a call to one does not move the other on.
  // Some lines are in both lists.
  static SoundClip GetRandomCoolClip();

  // Call it before asking for a random clip or for a voice line's clip; the constants themselves
  // need no engine.
  static void Attach(Engine& running);
};

}  // namespace bawl
