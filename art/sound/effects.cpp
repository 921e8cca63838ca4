// The sound effects, each a recipe of foley.h's materials. Everything with a tune is in C major, so that effects that
// fall together agree.
#include "art/baker/recipes.h"
#include "art/sound/foley.h"
#include "art/sound/mastering.h"
#include "art/sound/orchestra.h"

namespace bawl::art {
namespace {

// Decibels below the other effects, for what is heard often or goes on and on.
constexpr float kSoft = 4, kFaint = 8;

// Each effect is given as a name and a function. The function is not called on adding but inside
// the recipe's run, so adding an effect synthesizes nothing.
class Effects {
 public:
  explicit Effects(Cookbook& book) : book_(book) {}

  // `quieter` comes off both the loudness and the ceiling, so the gap between them stays the same:
  // with kSoft both end 4 lower.
  void Add(const std::string& name, std::function<Sound()> make, float quieter = 0) {
    const Level level{kEffectLevel.loudness - quieter, kEffectLevel.ceiling - quieter};
    // Name, function and level are copied into the recipe, so it can run after this object is
    // gone. The instrument bank is an input of every effect, also of those that play no Phrase.
    book_.Add({.name = "audio/" + name, .inputs = {kInstrumentBank}, .run = [=](Oven& oven) {
                 WriteClip(oven, name, make(), level);
               }});
  }

 private:
  Cookbook& book_;
};

// The chimes start within `seconds` but each rings for 0.3, so Twinkle(5, 0.4f) can last up to
// 0.7.
Sound Twinkle(int count, float seconds) {
  return Scatter(count, seconds, {2100, 4700}, [](float hertz) { return Chime(hertz, 0.3f); });
}

Sound Crackle(int count, float seconds, Glide range) {
  return Scatter(count, seconds, range, [](float hertz) { return Puff(0.025f, hertz, 0.1f, 3); });
}

// The second chime is a fourth higher and enters while the first still rings: Coin(988) goes on to
// 1317 after 0.07 seconds and dies out at 0.52.
Sound Coin(float hertz) { return Chime(hertz, 0.15f) + Chime(hertz * 4 / 3, 0.45f).After(0.07f); }

Sound Creak(float seconds, Glide pitch) {
  return Tone(seconds, pitch, {.attack = 0.4f, .bright = 1, .wobble = 0.02f, .wobbleRate = 9}).Tremolo(38, 0.8f);
}

// Noise that can be wrapped into a loop of this length: its ends overlap and fade into one another.
Sound Wash(float seconds, float hertz, float sharpness) {
  // The extra length is what the loop folds over its start, so the caller must wrap at the same
  // `seconds`: a Wash of 4 is 4.1 long and is wrapped at 4.
  constexpr float kOverlap = 0.1f;
  return Hiss(seconds + kOverlap, hertz, sharpness).Faded(kOverlap / 2, kOverlap / 2);
}

// Wrapping comes last, over noise and drops together, because a Bubble that starts near the end
// runs on past it and has to carry over into the start of the loop.
Sound Water(float seconds, float hiss, int drops, Glide range) {
  return (Wash(seconds, hiss, 0.7f) + Scatter(drops, seconds, range, Bubble).Gain(0.6f)).Wrapped(seconds);
}

Sound Blizzard() {
  constexpr float kSeconds = 8;
  // The second gust crosses the seam: it runs from 3.5 to 9.5 seconds, so its last 1.5 fall on the
  // start of the loop of 8, together with the first gust.
  const Sound gusts = Puff(5, {420, 800}, 0.45f, 9) + Puff(6, {900, 480}, 0.4f, 12).After(3.5f);
  // At 2 / 8 = 0.25 turns a second the tremolo goes round twice in the loop, so it stands at the
  // same point at both ends.
  return (Wash(kSeconds, 380, 1).Tremolo(2 / kSeconds, 0.4f) + gusts).Wrapped(kSeconds);
}

Sound Cheering() {
  // Each voice slides up to 1.35 times its pitch. All nine start within 1.1 seconds and last 0.9,
  // so they are done by 2.0, before the 2.2 of applause are over.
  const auto hooray = [](float hertz) {
    return Tone(0.9f, {hertz, hertz * 1.35f}, {.attack = 0.3f, .bright = 0.8f, .wobble = 0.02f, .wobbleRate = 6});
  };
  return Phrase("applause", 2.2f, "c4").Faded(0.2f, 1) + Crackle(50, 2.2f, {900, 2000}).Faded(0.1f, 1).Gain(0.6f) +
         Scatter(9, 1.1f, {380, 620}, hooray).Gain(0.3f);
}

void AddPiano(Effects& effects) {
  const std::pair<const char*, const char*> keys[] = {{"noteC", "c5"}, {"noteD", "d5"},     {"noteE", "e5"},
                                                      {"noteF", "f5"}, {"noteG", "g5"},     {"noteA", "a5"},
                                                      {"noteB", "b5"}, {"noteCmajor", "c6"}};
  // The note is captured by value, since `keys` is gone once this function returns; the copied
  // pointer still leads to a string literal, which lasts.
  for (const auto& [name, note] : keys) effects.Add(name, [note] { return Phrase("piano", 0.7f, note); });
}

void AddButtons(Effects& fx) {
  fx.Add("tapButton", [] { return Bubble(520) + Chime(1568, 0.14f).Gain(0.25f).After(0.03f); }, kSoft);
  fx.Add("tapClose", [] { return Tone(0.09f, {784, 700}) + Tone(0.14f, {523, 440}).After(0.07f); }, kSoft);
  fx.Add("buttonSimple", [] { return Tone(0.11f, {660, 784}, {.attack = 0.05f, .bright = 0.2f}); }, kSoft);
  fx.Add("buttonSwitch", [] { return Knock(700).Gain(0.7f) + Knock(1050).After(0.07f); }, kSoft);
  fx.Add("buttonBoing", [] { return Spring(0.28f, {330, 620}, 22); }, kSoft);
  fx.Add("click", [] { return Knock(1250); }, kSoft);
  fx.Add("tutorialSlide", [] { return Puff(0.4f, {700, 2400}, 0.45f) + Bubble(660).Gain(0.4f).After(0.25f); }, kSoft);
  fx.Add("openMap", [] { return Puff(0.3f, {1200, 3000}).Gain(0.4f) + Phrase("harp", 0.4f, "c5 d5 e5 g5 a5 c6"); });
  fx.Add("photo", [] { return Knock(1500) + Puff(0.09f, 3200).Gain(0.5f) + Knock(950).After(0.1f); });
}

void AddRewards(Effects& fx) {
  // The number given to Phrase is the length of a bar, not of a note: these four notes share 0.4
  // seconds, and begin while the coin still rings.
  fx.Add("onBuy", [] { return Coin(1568).Gain(0.6f) + Phrase("celesta", 0.4f, "c5 e5 g5 c6").After(0.12f); });
  fx.Add("buyFood", [] { return Phrase("marimba", 0.3f, "g4 c5 e5") + Coin(1175).Gain(0.5f).After(0.25f); });
  fx.Add("buyProp", [] { return Phrase("vibraphone", 0.45f, "e5 g5 c6 e6") + Twinkle(5, 0.4f).Gain(0.3f); });
  fx.Add("cantBuySimple", [] { return Phrase("marimba", 0.32f, "e4 c4"); }, kSoft);
  fx.Add("cantBuyLong", [] { return Phrase("clarinet", 1.1f, "g4 f#4 f4 e4 -"); }, kSoft);
  fx.Add("favoriteCoin", [] { return Coin(988); }, kSoft);
  fx.Add("favoriteSucces", [] { return Phrase("celesta", 0.9f, "g5 c6 e6 g6 - e6 c6+g6 -"); });
  fx.Add("getPacifiers", [] { return Coin(1175) + Coin(1319).After(0.1f) + Coin(1568).After(0.2f); });
  fx.Add("wonStar", [] { return Phrase("glockenspiel", 0.4f, "c5 g5 c6 e6") + Twinkle(6, 0.6f).Gain(0.25f); });
  fx.Add("jingleTrumpets", [] { return Phrase("trumpet", 0.55f, "g4 c5 e5 | e5+g5 - c5+e5 | c5+e5+g5 | - ."); });
  fx.Add("clappingAndCheering", Cheering);
  fx.Add("magicAppearance",
         [] { return Phrase("harp", 0.6f, "c4 e4 g4 a4 c5 e5 g5 a5 c6") + Twinkle(9, 0.7f).Gain(0.35f).After(0.4f); });
  fx.Add("glitter", [] { return Twinkle(18, 0.9f).Faded(0.05f, 0.6f); }, kSoft);
  fx.Add("sparkle", [] { return Chime(2093) + Chime(2637).After(0.06f) + Chime(3136).After(0.12f); }, kSoft);
  fx.Add("tearLevel", [] { return Bubble(600) + Phrase("musicBox", 0.5f, "e6 c6 g6").After(0.08f); });
}

void AddHouse(Effects& fx) {
  fx.Add("openDoor", [] { return Knock(620) + Creak(0.45f, {300, 460}).Gain(0.4f).After(0.06f); }, kSoft);
  fx.Add("closeDoor", [] { return Creak(0.2f, {400, 310}).Gain(0.3f) + (Knock(190) + Knock(540)).After(0.18f); });
  fx.Add("grabObject", [] { return Bubble(340) + Puff(0.1f, {900, 1800}).Gain(0.25f); }, kSoft);
  fx.Add("grabObjectFood", [] { return Bubble(420) + Bubble(560).After(0.07f); }, kSoft);
  fx.Add("footStepLeft", [] { return Knock(240) + Puff(0.08f, 700).Gain(0.3f); }, kFaint);
  fx.Add("footStepRight", [] { return Knock(285) + Puff(0.08f, 850).Gain(0.3f); }, kFaint);
  // Other counts and ranges also give the two feet other dice, since Scatter seeds from both: 1800
  // + 7 here, 2000 + 8 for the right foot.
  fx.Add("footStepLeftSand", [] { return Puff(0.18f, {1500, 800}) + Crackle(7, 0.1f, {1800, 3500}); }, kFaint);
  fx.Add("footStepRightSand", [] { return Puff(0.17f, {1800, 1000}) + Crackle(8, 0.1f, {2000, 3800}); }, kFaint);
  fx.Add("eat", [] {
    // One pitch sets both parts of a bite: at 330 the crackle lies between 1320 and 2970, and the
    // tone falls from 330 to 231. As the three bites differ in pitch, their crackles are rolled
    // differently too.
    const auto bite = [](float hertz) {
      return Crackle(6, 0.08f, {hertz * 4, hertz * 9}) + Tone(0.16f, {hertz, hertz * 0.7f}, {0.3f, 0.5f}).Gain(0.6f);
    };
    return bite(330) + bite(290).After(0.24f) + bite(310).After(0.48f);
  });
  fx.Add("throwBall", [] { return Puff(0.4f, {500, 1900}, 0.35f, 3) + Tone(0.35f, {350, 800}, {0.3f}).Gain(0.3f); });
  fx.Add("spin", [] { return (Puff(0.9f, {600, 2200}, 0.5f, 4) + Tone(0.9f, {400, 1100}, {0.5f})).Tremolo(11, 0.9f); });
  fx.Add("boing", [] { return Spring(0.55f, {190, 380}, 15); });
  fx.Add("boingTwo", [] { return Spring(0.25f, {260, 420}, 18) + Spring(0.4f, {340, 600}, 18).After(0.18f); });
  fx.Add(
      "birdChirp",
      [] {
        const Sound tweet = Tone(0.09f, {2400, 3600}, {0.3f});
        // The braces fill Timbre in order: an attack of 0.2, no overtones, and a wobble of 7
        // percent 30 times a second, which makes the last note trill.
        return tweet + tweet.After(0.12f) + Tone(0.25f, {3500, 2600}, {0.2f, 0, 0.07f, 30}).After(0.27f);
      },
      kSoft);
  fx.Add("shower", [] { return Water(4, 3200, 160, {700, 2200}); }, kSoft);
  fx.Add("bubbleBirth", [] { return Tone(0.22f, {280, 760}, {0.4f, 0, 0.06f, 24}); }, kSoft);
  fx.Add("bubbleExplosion", [] { return Bubble(820) + Puff(0.03f, 2600, 0.1f).Gain(0.5f); }, kSoft);
  fx.Add("brushSoft", [] { return Puff(0.4f, {1600, 2800}, 0.4f); }, kFaint);
  // The second stroke sweeps down where the first went up, like a brush going to and fro, and
  // starts at 0.2, just before the first ends at 0.22.
  fx.Add(
      "brushHard", [] { return (Puff(0.22f, {1800, 3200}) + Puff(0.24f, {3000, 1600}).After(0.2f)).Tremolo(60, 0.6f); },
      kSoft);
}

void AddMinigames(Effects& fx) {
  fx.Add("eggCrack", [] { return Knock(900) + Crackle(9, 0.16f, {1800, 4200}) + Bubble(260).Gain(0.6f).After(0.22f); });
  fx.Add("chof", [] { return Puff(0.22f, {1400, 350}, 0.06f, 3) + Tone(0.16f, {380, 130}).Gain(0.7f); });
  fx.Add("spray", [] { return Hiss(0.5f, {4200, 5200}).Faded(0.04f, 0.25f); }, kSoft);
  fx.Add("breakBarrel", [] { return Knock(170) + Scatter(8, 0.4f, {260, 800}, Knock).Faded(0.01f, 0.3f); });
  fx.Add("flowerPop", [] { return Bubble(450) + Phrase("kalimba", 0.2f, "g5 c6").Gain(0.7f).After(0.04f); });
  fx.Add("flowerMove", [] { return Puff(0.3f, {2400, 1200}) + Crackle(8, 0.2f, {1500, 3500}).Gain(0.5f); }, kSoft);
  fx.Add("wateringCanLoop", [] { return Water(3, 1900, 70, {400, 1300}); }, kSoft);
  fx.Add("blizzardAmbient", Blizzard, kFaint);
  fx.Add("iceHammer", [] { return Knock(330) + Chime(1760, 0.2f).Gain(0.4f) + Twinkle(4, 0.2f).Gain(0.2f); });
  fx.Add("iceChisel", [] { return Chime(2349, 0.16f) + Crackle(6, 0.14f, {2800, 5200}).Gain(0.7f); }, kSoft);
  // Five swells a second over 1.2 seconds make six rubs. The twinkling starts at 0.7, so it
  // overlaps the last rubs and outlasts them.
  fx.Add("icePolishStatue",
         [] { return Puff(1.2f, {1500, 3500}, 0.4f, 4).Tremolo(5, 0.9f) + Twinkle(10, 0.8f).Gain(0.6f).After(0.7f); });
  fx.Add("glowStone", [] { return (Tone(1, 1047, {0.3f}) + Tone(1, 1568, {0.4f})).Tremolo(9, 0.5f); }, kSoft);
  fx.Add("dropStoneSuccess", [] { return Knock(880).Gain(0.6f) + Phrase("celesta", 0.3f, "e6 g6 c7"); });
  fx.Add("dropStoneFail", [] { return Knock(440) + Knock(350).After(0.14f) + Knock(290).After(0.24f); }, kSoft);
  fx.Add("jewelOpen", [] { return Knock(760).Gain(0.6f) + Phrase("musicBox", 0.6f, "c6 e6 g6 c7").After(0.08f); });
  fx.Add("jewelClose", [] { return Phrase("musicBox", 0.4f, "g6 e6 c6") + Knock(420).After(0.42f); });
}

// Each list is one sound on the three notes of a chord.
void AddLists(Effects& fx) {
  int number = 0;
  // The names count from 1, so listBoing1 is on 523 and listBoing3 on 784. The recipes capture the
  // pitch by value, as the loop's variables do not outlive it.
  for (float hertz : {523.f, 659.f, 784.f}) {
    const std::string nth = std::to_string(++number);
    // The wobble quickens with the pitch: at 523 the spring slides from 209 to 392 and swings 13
    // times a second, at 784 nearly 20.
    fx.Add("listBoing" + nth, [=] { return Spring(0.4f, {hertz * 0.4f, hertz * 0.75f}, hertz / 40); }, kSoft);
    fx.Add("listGlowdropDrop" + nth, [=] { return Bubble(hertz) + Chime(hertz * 2).Gain(0.6f).After(0.05f); }, kSoft);
    fx.Add(
        "listClothesEffect" + nth,
        [=] { return Puff(0.3f, {hertz * 2, hertz * 5}) + Chime(hertz * 4).Gain(0.3f).After(0.18f); }, kSoft);
    fx.Add("listVestimentSelect" + nth, [=] { return Knock(hertz) + Chime(hertz * 1.5f, 0.3f).After(0.06f); }, kSoft);
  }
}

const Recipes kRecipes([](Cookbook& book) {
  Effects effects(book);
  // A new group needs the same signature as these and a place in this list, without which its
  // effects are not added.
  for (auto add : {AddPiano, AddButtons, AddRewards, AddHouse, AddMinigames, AddLists}) add(effects);
});

}  // namespace
}  // namespace bawl::art
