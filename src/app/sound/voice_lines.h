// The spoken lines of SoundBank.
#pragma once

#include "app/sound/sound_clip.h"

namespace bawl {

// Names the spoken lines and leaves the choice of language to the moment of playing. A line holds
// only a name; GetClip asks for the device's language, adds it to the name and returns a SoundClip
// that SoundManager can play. PlayVoice does both steps in one call. Voices therefore share the
// effect channels and the sound switch with the other effects.
class Engine;

// A base of SoundBank, which is why callers can write SoundBank::voiceMap. It has no data of its
// own beyond these constants.
struct VoiceLines {
  // One line, recorded in German, English, Spanish, French and Italian, or in only some of them.
  struct LocalizeAudioClip {
    // The file name without folder, language or extension. It is a view, so the text must outlive
    // the line and the clips made from it; the literals below do.
    std::string_view name;

    // In the device's language, failing that in English, and failing that empty.
    SoundClip GetClip() const;
  };

  // On a French device this gives "audio/voice/fr/voiceWelcome.ogg" if that asset exists, and
  // otherwise the one under "audio/voice/en/". A device set to a language outside the five goes
  // straight to English.
  static constexpr LocalizeAudioClip voiceWelcome{"voiceWelcome"};
  static constexpr LocalizeAudioClip voiceMap{"voiceMap"};
  static constexpr LocalizeAudioClip voiceMiniGames{"voiceMiniGames"};
  static constexpr LocalizeAudioClip voiceCinema{"voiceCinema"};
  static constexpr LocalizeAudioClip voiceFavoritesBabies{"voiceFavoritesBabies"};
  // A line does not convert to a SoundClip, so it cannot be handed to PlaySfx or PlaySound by
  // mistake; it has to go through GetClip or PlayVoice.
  static constexpr LocalizeAudioClip voiceComingSoon{"voiceComingSoon"};
  static constexpr LocalizeAudioClip voiceHome{"voiceHome"};
  static constexpr LocalizeAudioClip voiceUnlockGame{"voiceUnlockGame"};
  // Part of both praise lists, the nice one and the cool one.
  static constexpr LocalizeAudioClip voiceWowAmazing{"voiceWowAmazing"};
  static constexpr LocalizeAudioClip voiceGoodNight{"voiceGoodNight"};
  static constexpr LocalizeAudioClip voiceGoldenPacifier{"voiceGoldenPacifier"};
  // A number at the end marks a separate line with its own files. Nothing switches between it and
  // the unnumbered one; the caller names the one it wants.
  static constexpr LocalizeAudioClip voiceComingSoon2{"voiceComingSoon2"};
  static constexpr LocalizeAudioClip voiceLockedZone{"voiceLockedZone"};
  static constexpr LocalizeAudioClip voiceFavoriteEpisode{"voiceFavoriteEpisode"};
  static constexpr LocalizeAudioClip voiceNewAdventure{"voiceNewAdventure"};
  static constexpr LocalizeAudioClip voiceFavoritesBabies2{"voiceFavoritesBabies2"};
  static constexpr LocalizeAudioClip voiceHaveAccessory{"voiceHaveAccessory"};
  // The five numbered and unnumbered voiceNice lines are all in the list of GetRandomNiceClip,
  // where they follow each other in this order.
  static constexpr LocalizeAudioClip voiceNice{"voiceNice"};
  // Not among the lines of GetRandomCoolClip, whatever the name suggests; it is heard only when
  // asked for by name.
  static constexpr LocalizeAudioClip voiceCool{"voiceCool"};
  static constexpr LocalizeAudioClip voiceLockedElement{"voiceLockedElement"};
  // The spelling is part of the path. To change it, change the string together with the recording
  // in every language folder that has one.
  static constexpr LocalizeAudioClip voiceNotEnoughtGoldenPacifiers{"voiceNotEnoughtGoldenPacifiers"};
  static constexpr LocalizeAudioClip voiceNotEnoughtStars{"voiceNotEnoughtStars"};
  static constexpr LocalizeAudioClip voiceToPlay{"voiceToPlay"};
  static constexpr LocalizeAudioClip voiceDance{"voiceDance"};
  static constexpr LocalizeAudioClip voiceGoodNight2{"voiceGoodNight2"};
  static constexpr LocalizeAudioClip voiceLoveIt{"voiceLoveIt"};
  static constexpr LocalizeAudioClip voiceHappy{"voiceHappy"};
  static constexpr LocalizeAudioClip voiceTimeToEat{"voiceTimeToEat"};
  static constexpr LocalizeAudioClip voiceDreamToday{"voiceDreamToday"};
  // When neither the device's language nor English has the recording, GetClip returns an empty
  // clip. Playing that is silent, and no missing asset is logged, because the manager turns an
  // empty clip away before it looks for a file.
  static constexpr LocalizeAudioClip voiceTasty{"voiceTasty"};
  static constexpr LocalizeAudioClip voiceTasty2{"voiceTasty2"};
  static constexpr LocalizeAudioClip voiceNice2{"voiceNice2"};
  static constexpr LocalizeAudioClip voiceNice3{"voiceNice3"};
  static constexpr LocalizeAudioClip voiceLookCool{"voiceLookCool"};
  static constexpr LocalizeAudioClip voiceLoveIt2{"voiceLoveIt2"};
  static constexpr LocalizeAudioClip voiceToShower{"voiceToShower"};
  static constexpr LocalizeAudioClip voiceLaLaLa{"voiceLaLaLa"};
  static constexpr LocalizeAudioClip voiceSponge{"voiceSponge"};
  static constexpr LocalizeAudioClip voiceFaucet{"voiceFaucet"};
  static constexpr LocalizeAudioClip voiceHungry{"voiceHungry"};
  static constexpr LocalizeAudioClip voicePacifier{"voicePacifier"};
  // The language is looked up anew at each GetClip, so a clip that is kept stays in the language
  // it was made with, while the line itself does not.
  static constexpr LocalizeAudioClip voiceTired{"voiceTired"};
  static constexpr LocalizeAudioClip voiceNeedShower{"voiceNeedShower"};
  static constexpr LocalizeAudioClip voiceSad{"voiceSad"};
  static constexpr LocalizeAudioClip voiceChangeStars{"voiceChangeStars"};
  static constexpr LocalizeAudioClip voiceToCookCakes{"voiceToCookCakes"};
  static constexpr LocalizeAudioClip voiceIngredients{"voiceIngredients"};
  static constexpr LocalizeAudioClip voiceMoveToMix{"voiceMoveToMix"};
  static constexpr LocalizeAudioClip voiceHulkIsReady{"voiceHulkIsReady"};
  static constexpr LocalizeAudioClip voiceToOven{"voiceToOven"};
  static constexpr LocalizeAudioClip voiceSmellGood{"voiceSmellGood"};
  static constexpr LocalizeAudioClip voiceCakeFloors{"voiceCakeFloors"};
  // Only voiceWowAmazing is used as random praise; this line and its numbered variants are not.
  static constexpr LocalizeAudioClip voiceWow{"voiceWow"};
  static constexpr LocalizeAudioClip voiceWow2{"voiceWow2"};
  // Spelled as the recordings are, like the other names that go into a path.
  static constexpr LocalizeAudioClip voiceChooseFalvor{"voiceChooseFalvor"};
  static constexpr LocalizeAudioClip voiceLookTasty{"voiceLookTasty"};
  static constexpr LocalizeAudioClip voiceChooseCream{"voiceChooseCream"};
  static constexpr LocalizeAudioClip voiceToDecore{"voiceToDecore"};
  static constexpr LocalizeAudioClip voiceNice4{"voiceNice4"};
  static constexpr LocalizeAudioClip voiceCandle{"voiceCandle"};
  static constexpr LocalizeAudioClip voiceBlow{"voiceBlow"};
  // The last entry of both praise lists. After it the turn goes back to voiceVeryGood: in the list
  // of eight, index 7 gives (7 + 1) % 8 = 0.
  static constexpr LocalizeAudioClip voiceCongratulations{"voiceCongratulations"};
  static constexpr LocalizeAudioClip voiceChoosePet{"voiceChoosePet"};
  static constexpr LocalizeAudioClip voiceOhFuzzwick{"voiceOhFuzzwick"};
  static constexpr LocalizeAudioClip voiceSpikes{"voiceSpikes"};
  static constexpr LocalizeAudioClip voiceDesinfect{"voiceDesinfect"};
  static constexpr LocalizeAudioClip voiceBand{"voiceBand"};
  static constexpr LocalizeAudioClip voiceIsCured{"voiceIsCured"};
  static constexpr LocalizeAudioClip voiceOhPebbo{"voiceOhPebbo"};
  static constexpr LocalizeAudioClip voiceDesinfect2{"voiceDesinfect2"};
  static constexpr LocalizeAudioClip voicePrick{"voicePrick"};
  static constexpr LocalizeAudioClip voiceBandAid{"voiceBandAid"};
  static constexpr LocalizeAudioClip voiceBetter{"voiceBetter"};
  static constexpr LocalizeAudioClip voiceOhHarrup{"voiceOhHarrup"};
  static constexpr LocalizeAudioClip voiceBrush{"voiceBrush"};
  static constexpr LocalizeAudioClip voiceFleas{"voiceFleas"};
  static constexpr LocalizeAudioClip voiceSpray{"voiceSpray"};
  static constexpr LocalizeAudioClip voiceIsCured2{"voiceIsCured2"};
  static constexpr LocalizeAudioClip voiceIsCarnival{"voiceIsCarnival"};
  static constexpr LocalizeAudioClip voiceDragMask{"voiceDragMask"};
  static constexpr LocalizeAudioClip voiceCool2{"voiceCool2"};
  // Declaring a further line here does not make it praise; it must also be added to kLines in
  // sound_bank.cpp.
  static constexpr LocalizeAudioClip voiceNice5{"voiceNice5"};
  static constexpr LocalizeAudioClip voiceLoveIt3{"voiceLoveIt3"};
  static constexpr LocalizeAudioClip voiceCamCarnival{"voiceCamCarnival"};
  static constexpr LocalizeAudioClip voiceClickCam{"voiceClickCam"};
  static constexpr LocalizeAudioClip voiceSavePhotos{"voiceSavePhotos"};
  static constexpr LocalizeAudioClip voiceUnlockMiniGame{"voiceUnlockMiniGame"};
  static constexpr LocalizeAudioClip voiceGetStars{"voiceGetStars"};
  static constexpr LocalizeAudioClip voiceSureExit{"voiceSureExit"};
  static constexpr LocalizeAudioClip voiceNoInternet{"voiceNoInternet"};
  // The string decides which file is played, so it has to match the asset letter for letter.
  static constexpr LocalizeAudioClip voiceSomethingIsWorng{"voiceSomethingIsWorng"};
  static constexpr LocalizeAudioClip voiceFindCouples{"voiceFindCouples"};
  static constexpr LocalizeAudioClip voiceMatchBabies{"voiceMatchBabies"};
  static constexpr LocalizeAudioClip voiceTryAgain{"voiceTryAgain"};
  static constexpr LocalizeAudioClip voiceOhOh{"voiceOhOh"};
  static constexpr LocalizeAudioClip voiceAlmostDone{"voiceAlmostDone"};
  // Stands first in both praise lists, though a run need not begin with it, as the first pick is
  // random.
  static constexpr LocalizeAudioClip voiceVeryGood{"voiceVeryGood"};
  static constexpr LocalizeAudioClip voiceTevraDance{"voiceTevraDance"};
  static constexpr LocalizeAudioClip voiceLearnToPlay{"voiceLearnToPlay"};
  static constexpr LocalizeAudioClip voiceDragButton{"voiceDragButton"};
  static constexpr LocalizeAudioClip voiceToDance{"voiceToDance"};
  static constexpr LocalizeAudioClip voiceStart{"voiceStart"};
  static constexpr LocalizeAudioClip voiceWow3{"voiceWow3"};
  static constexpr LocalizeAudioClip voiceStartConcert{"voiceStartConcert"};
  static constexpr LocalizeAudioClip voiceTouchGuitar{"voiceTouchGuitar"};
  static constexpr LocalizeAudioClip voiceTouchStrings{"voiceTouchStrings"};
  static constexpr LocalizeAudioClip voiceDressGame{"voiceDressGame"};
  // A line is one fixed recording with nothing to fill in, so each world needs its own.
  static constexpr LocalizeAudioClip voiceVorluneWorld{"voiceVorluneWorld"};
  static constexpr LocalizeAudioClip voiceGorrimundWorld{"voiceGorrimundWorld"};
  static constexpr LocalizeAudioClip voiceZanzaroWorld{"voiceZanzaroWorld"};
  static constexpr LocalizeAudioClip voiceQuibbletonWorld{"voiceQuibbletonWorld"};
  static constexpr LocalizeAudioClip voiceNewBaby{"voiceNewBaby"};
  static constexpr LocalizeAudioClip voiceChooseBaby{"voiceChooseBaby"};
  static constexpr LocalizeAudioClip voiceUnlock{"voiceUnlock"};
  static constexpr LocalizeAudioClip voiceWear{"voiceWear"};
  static constexpr LocalizeAudioClip voicePhotos{"voicePhotos"};
  // To stop or query a voice by clip, use the clip from GetClip: clips compare by name and
  // language, so a SoundClip made from the name alone does not match.
  static constexpr LocalizeAudioClip voiceGlowdrops{"voiceGlowdrops"};
};

}  // namespace bawl
