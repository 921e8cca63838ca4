// The mermaid's piano, entered from Ismerel's house and played by touch.
#include "engine/ui/ui_image.h"
#include "minigames/mermaid/mermaid_manager.h"
#include "minigames/mermaid/note_element.h"
#include "minigames/mermaid/panel_mermaid_game.h"
#include "tests/app/menu/island_test.h"

namespace bawl {
namespace {

// Plays the tune by touch and checks the manager's phase and note index against the notes on the
// panel's staff. The constructor travels to the game and starts it, so each test begins with the
// first phrase about to be read. The tune grows by phrases, and every round is played from the
// first note again.
struct MermaidTest : IslandTest {
  MermaidTest() {
    Play("tap PanelMain/PreviousWorld\nuntil scene 202-WenlooWorld\nuntil gone PanelVideo");
    Play("include parts/settle-on-island.play\ntap Ismerel/Enter\nuntil gone PanelLoading");
    Play("tap PanelGame/Minigame\nuntil scene 406-GameMermaid\ntap StartPopup/Start");
  }

  static MermaidManager& piano() { return *MermaidManager::instance; }
  static PanelMermaidGame& panel() { return *piano().panelMermaid; }

  // Waits for the keys, then plays these on them.
  void PlayKeys(std::initializer_list<const char*> keys) {
    // One wait covers the whole list, so a list must not run past the end of a round: the keys
    // lock there, and the next round needs a call of its own.
    Play("until pianoKeysLive == 1");
    for (const char* key : keys) Play(std::string("tap Keys/") + key);
  }
  void PlayWholeTune() {
    // The rounds are 4, 9 and 15 notes long, each repeating the one before and adding a phrase of
    // 4, 5 or 6.
    PlayKeys({"Mi", "Mi", "Fa", "Sol"});
    PlayKeys({"Mi", "Mi", "Fa", "Sol", "Sol", "Fa", "Mi", "Re", "Do"});
    PlayKeys({"Mi", "Mi", "Fa", "Sol", "Sol", "Fa", "Mi", "Re", "Do", "Do", "Re", "Mi", "Mi", "Re", "Re"});
  }
  int GreyNotes() const {
    return std::ranges::count_if(panel().currentNotes,
                                 [](const Ref<NoteElement>& note) { return note->image->color == panel().colorGrey; });
  }
};

TEST_F(MermaidTest, APhraseLocksTheKeysTheMomentItIsCompleteAndTheNextIsReadOnceFromItsStart) {
  PlayKeys({"Mi", "Mi", "Fa"});
  // Three of the four notes are played, so 4 - 3 = 1 is still grey.
  EXPECT_EQ(GreyNotes(), 1) << "each right key gives its note its colour back";
  Play("tap Keys/Sol");
  EXPECT_EQ(piano().currentPhase, 1);
  EXPECT_FALSE(panel().KeysLive());
  // Presses in the second before the next reading, on the key that would begin it and on one that is wrong.
  Play("tap 35%,15%\ntap 45%,15%\nwait 0.3\ntap 25%,15%");
  Play("until pianoKeysLive == 1");
  EXPECT_EQ(piano().currentPhase, 1);
  // Had an early press counted, the index would have moved off 0 or the round started over.
  EXPECT_EQ(piano().currentNoteIndex, 0);
  EXPECT_EQ(std::ssize(panel().currentNotes), 9) << "one reading of the first two phrases";
  EXPECT_EQ(GreyNotes(), 9);

  // A wrong key clears the staff and reads the same phrases again, from the first note.
  PlayKeys({"Mi", "La"});
  EXPECT_FALSE(panel().KeysLive());
  EXPECT_TRUE(panel().currentNotes.empty() || std::ssize(panel().currentNotes) < 9);
  Play("until pianoKeysLive == 1");
  EXPECT_EQ(std::ssize(panel().currentNotes), 9);
  EXPECT_EQ(piano().currentPhase, 1);
}

TEST_F(MermaidTest, TheEndComesOnceAndTheTunePlayedAgainPaysNothingMoreAndReportsNothing) {
  const int coins = player().money();
  PlayWholeTune();
  EXPECT_EQ(piano().currentPhase, 3);
  Play("until visible CoinGiftPopup\ntap CoinGiftPopup/Take\nuntil text FinishPopup/Coins 6");
  for (int again = 0; again < 2; ++again) {
    Play("tap 35%,15%\ntap 35%,15%\ntap 45%,15%\ntap 55%,15%\nwait 2");
    EXPECT_FALSE(panel().KeysLive());
    EXPECT_EQ(std::ssize(panel().currentNotes), 15) << "the whole tune stays on the staff, and nothing is read again";
    EXPECT_EQ(GreyNotes(), 0);
  }
  Play("expect gone CoinGiftPopup\ntap FinishPopup/Leave\nuntil touchable PanelGame/Minigame");
  // Compared after both replays, so a second payment would show here as more than 6.
  EXPECT_EQ(player().money(), coins + 6);
  for (const char* event : {"minigame_completed", "minigame_abandoned", "minigame_step"}) {
    EXPECT_EQ(CountEvents(event), 0) << event;
  }
}

}  // namespace
}  // namespace bawl
