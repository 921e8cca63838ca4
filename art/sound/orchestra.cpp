/*
 * Renders a score as stereo sound with FluidSynth. RenderScore parses the text, seats each part on
 * its own channel of a new Orchestra and walks through the key events in order of time. It renders
 * up to an event before sending it, so each key change lands at its own place in the sound. After
 * the last event it lets the notes ring out, then fades the sound and wraps or trims it.
 */
#include "art/sound/orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "art/sound/instruments.h"
#include "art/sound/score.h"

namespace bawl::art {
namespace {

constexpr double kRingOut = 2;    // Seconds.
constexpr double kBreath = 0.02;  // A note is let go this long before the next.
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91;
constexpr int kCentre = 64, kReverb = 56, kDrumBank = 128;

// A velocity of 0 lets the key go.
struct KeyEvent {
  double time;
  int channel, key, velocity;
};

std::vector<KeyEvent> EventsOf(const Score& score) {
  std::vector<KeyEvent> events;
  for (int channel = 0; channel < std::ssize(score.parts); ++channel) {
    for (const Score::Note& note : score.parts[channel].notes) {
      events.push_back({note.start, channel, note.key, note.velocity});
      // A short note keeps at least half its length: one from 1.00 to 1.03 s is let go at 1.015,
      // not at 1.01. The gap lets the same key be struck again without its release cutting off the
      // new note.
      events.push_back({std::max(note.end - kBreath, (note.start + note.end) / 2), channel, note.key, 0});
    }
  }
  // Events were gathered part by part, but PlayUntil can only move forward, so they must be merged
  // by time.
  std::ranges::sort(events, {}, &KeyEvent::time);
  return events;
}

// One performance: a fresh synthesizer, so that nothing of an earlier piece rings in it.
class Orchestra {
 public:
  explicit Orchestra(const Score& score) {
    // FluidSynth sets up shared tables when it is first used.
    static std::mutex setup;
    // Held only while the synthesizer is built; the playing itself runs in parallel.
    const std::scoped_lock lock(setup);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", Sound::kRate);
    // The bank is 140 MB, of which a piece needs a few.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.5);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    synth_.reset(new_fluid_synth(settings_.get()));
    const int bank = fluid_synth_sfload(synth_.get(), kInstrumentBank, false);
    if (bank == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + kInstrumentBank);
    for (int channel = 0; channel < std::ssize(score.parts); ++channel) Seat(score.parts[channel], channel, bank);
  }

  void Press(const KeyEvent& event) { fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity); }

  // The time counts from the start of the piece, not from the last call, so rounding to frames
  // does not add up over many events. Events at the same moment leave no frames to render between
  // them.
  void PlayUntil(double seconds) {
    const size_t done = sound.samples.size();
    sound.samples.resize(sound.SamplesIn(seconds));
    float* out = sound.samples.data() + done;
    const int frames = static_cast<int>(sound.samples.size() - done) / 2;
    // Both channels write to one buffer, at offsets 0 and 1 and in steps of 2, which interleaves
    // them.
    if (frames > 0) fluid_synth_write_float(synth_.get(), frames, out, 0, 2, out, 1, 2);
  }

  Sound sound{.channels = 2};

 private:
  void Seat(const Score::Part& part, int channel, int bank) {
    const bool drums = part.program == kDrums;
    // Drum kits lie in a bank of their own. FluidSynth has 16 channels by default, so a
    // seventeenth part fails here as well.
    if (fluid_synth_program_select(synth_.get(), channel, bank, drums ? kDrumBank : 0, drums ? 0 : part.program) ==
        FLUID_FAILED) {
      throw std::runtime_error("the orchestra has no seat for part " + std::to_string(channel + 1));
    }
    fluid_synth_cc(synth_.get(), channel, kVolumeControl, part.level);
    // Moves -64 to 63 into MIDI's 0 to 127: a pan of -20 becomes 44.
    fluid_synth_cc(synth_.get(), channel, kPanControl, kCentre + part.pan);
    fluid_synth_cc(synth_.get(), channel, kReverbControl, kReverb);
  }

  // Declared before the synthesizer and so destroyed after it, as FluidSynth requires.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

}  // namespace

Sound RenderScore(std::string_view text) {
  const Score score = ParseScore(text);
  Orchestra orchestra(score);
  for (const KeyEvent& event : EventsOf(score)) {
    orchestra.PlayUntil(event.time);
    orchestra.Press(event);
  }
  orchestra.PlayUntil(score.seconds + kRingOut);
  // The fade takes only the last second of the ring-out, so the written bars keep their level and
  // a loop's tail is silent where it ends.
  const Sound played = orchestra.sound.Faded(0.001f, kRingOut / 2);
  return score.loops ? played.Wrapped(score.seconds) : played.Trimmed();
}

}  // namespace bawl::art
