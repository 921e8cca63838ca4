/*
 * Plays at random until the session's clock has moved on by the time asked for, taking turns
 * between a gesture and a pause. Aim looks at the screen afresh for every point, so the gestures
 * follow what the game shows. All choices draw on one generator, so adding or reordering a draw
 * changes the rest of the run for a given seed.
 */
#include "play/monkey.h"

#include "play/screen.h"

namespace bawl::play {
namespace {

constexpr float kAimedShare = 0.8f;
constexpr float kLingerShare = 0.15f;

}  // namespace

Monkey::Monkey(Session& session) : session(session), random(~session.seed()) {}

// The time is checked between gestures only, so the last gesture and its pause may run past the
// end.
void Monkey::Play(double seconds) {
  const double end = session.device.clock.Seconds() + seconds;
  while (session.device.clock.Seconds() < end) {
    Gesture();
    // Now and then it watches for a while, or nothing that takes time would ever finish.
    session.RunFor(random.Chance(kLingerShare) ? random.Range(1.0f, 4.0f) : random.Range(0.0f, 0.4f));
  }
}

void Monkey::Gesture() {
  const Vec2 point = Aim();
  switch (random.Range(0, 10)) {
    case 0:
      session.Tap(point);
      return session.Tap(point);
    case 1:
    case 2: {
      const Vec2 end = Aim();
      return session.Stroke(point, end, random.Range(0.1f, 1.5f));
    }
    // Finger 1 rests on one point while a tap lands elsewhere, and is lifted before the gesture
    // ends so that it does not stay down into the next.
    case 3:
      session.Touch(Session::TouchPhase::Down, point, 1);
      session.RunFor(random.Range(0.0f, 0.1f));
      session.Tap(Aim());
      return session.Touch(Session::TouchPhase::Up, point, 1);
    default:
      return session.Tap(point);
  }
}

Vec2 Monkey::Aim() {
  const std::vector<Screen::Touchable> touchables = Screen(session.engine()).Touchables();
  if (!touchables.empty() && random.Chance(kAimedShare)) return random.Pick(touchables).point;
  return Vec2{random.Value(), random.Value()} * Vec2(session.engine().ScreenSize());
}

}  // namespace bawl::play
