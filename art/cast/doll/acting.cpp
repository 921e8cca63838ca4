/*
 * Turns a function from time to a whole pose into a clip with separate tracks for the doll's
 * parts. Act sets up the tracks, and each samples the pose for itself, some of them slightly in
 * the past, so a pose must also answer for times just below zero. Hand positions go through
 * ReachFor, which solves the right arm, and DriveSide mirrors the result for the left. ActLoop
 * wraps time before handing over to Act.
 */
#include "art/cast/doll/acting.h"

#include <cmath>

#include "art/cast/doll/figure.h"

namespace bawl::art {
namespace {

constexpr float kHeadLag = 0.06f, kHandLag = 0.035f, kSkirtLag = 0.08f;
// The arms are too short to reach the mouth, so the shoulders give by up to this much.
constexpr float kShoulderGive = 0.085f;

// The right arm, as changes from its rest pose.
struct Reach {
  Vec3 shoulder, arm, forearm, grip;
};

// Finds the elbow from the triangle of upper arm, lower arm and the line to the hand. The hand
// must not coincide with the shoulder, or there is no direction to normalize.
Reach ReachFor(Vec3 hand, float tip) {
  // Stopping at 0.985 of the full length keeps the elbow slightly bent.
  constexpr float kLower = kForearm + kPalm, kLongest = (kUpperArm + kLower) * .985f;
  const Vec3 toward = glm::normalize(hand - kRightShoulder);
  // A hand 0.05 out of reach moves the shoulder by 0.05; one 0.2 out moves it by 0.085 and is
  // missed by 0.115.
  const float wanted = glm::distance(hand, kRightShoulder), give = std::clamp(wanted - kLongest, 0.0f, kShoulderGive);
  const float span = std::clamp(wanted - give, .08f, kLongest);

  const Vec3 elbowHint(.8f, -.7f, -.5f);
  const Vec3 outward = glm::normalize(elbowHint - toward * glm::dot(elbowHint, toward));
  // The law of cosines gives how far along the line the elbow lies; for equal bones, half the
  // span. The max below keeps rounding or an impossible triangle from giving the root of a
  // negative number.
  const float along = (span * span + kUpperArm * kUpperArm - kLower * kLower) / (2 * span);
  const Vec3 elbow = toward * along + outward * std::sqrt(std::max(0.0f, kUpperArm * kUpperArm - along * along));

  const Vec3 restTurn(0, 0, kArmSpread);
  const Quat rest = FromEuler(restTurn);
  const Quat arm = Quat(rest * -kUp, glm::normalize(elbow)) * rest;
  const Quat forearm = Quat(glm::normalize(elbow), glm::normalize(toward * span - elbow)) * arm;
  // Each turn is made relative to its parent. The grip undoes the arm's turns, so a held thing
  // stays upright when tip is 0.
  return {toward * give, ToEuler(arm) - restTurn, ToEuler(glm::inverse(arm) * forearm),
          ToEuler(glm::inverse(forearm) * FromEuler({-tip, 0, 0})) + restTurn};
}

void DriveSide(Clip& clip, const Track<Pose>& pose, bool right) {
  const std::string side = right ? "R" : "L";
  const float sign = right ? 1 : -1;
  const auto reach = [=](Vec3 Reach::* part, Vec3 mirror) {
    return [=](float time) {
      const Pose now = pose(time - kHandLag);
      // Both hands have x outward, so one solution serves both sides and only the signs differ.
      return (right ? ReachFor(now.right, now.tip) : ReachFor(now.left, 0)).*part * mirror;
    };
  };
  const Vec3 turnMirror(1, sign, sign);
  clip.Move("Arm" + side, reach(&Reach::shoulder, {sign, 1, 1}))
      .Turn("Arm" + side, reach(&Reach::arm, turnMirror))
      .Turn("Forearm" + side, reach(&Reach::forearm, turnMirror))
      .Turn("Grip" + side, reach(&Reach::grip, turnMirror))
      .Turn("Leg" + side, [=](float time) {
        const Pose now = pose(time);
        return Vec3(-(right ? now.rightLeg : now.leftLeg), 0, sign * now.straddle);
      });
}

// A skirt rides up over a raised leg, billows as she falls, and swings round after her stride.
void DriveSkirt(Clip& clip, const Track<Pose>& pose) {
  clip.Swell("Waist", [=](float time) {
    const Pose now = pose(time);
    // A leg at 33 degrees gives 0.5, squared to 0.25, so small steps hardly lift the skirt.
    const float raised = Clamp01(std::max(now.rightLeg, now.leftLeg) / 66);
    const float falling = std::clamp((pose(time - kSkirtLag).at.y - now.at.y) * 2, 0.0f, .25f);
    return Vec3(.05f, -.8f, .05f) * std::max(raised * raised, falling);
  });
  clip.Turn("Waist", [=](float time) {
    const Pose before = pose(time - kSkirtLag);
    return Vec3(0, .1f * (before.leftLeg - before.rightLeg), 0);
  });
}

// Add-ons keep moving whatever the doll does, a whole number of times over so that loops close.
void StirAddons(Clip& clip) {
  // For a clip of 2 seconds, 0.9 becomes 1, which fits twice. At least one sway is kept, or a
  // short clip would divide by zero.
  const auto about = [&](float seconds) { return clip.duration / std::max(1.0f, std::round(clip.duration / seconds)); };
  clip.Turn("WingR", Sway({0, 13, 4}, about(.9f))).Turn("WingL", Sway({0, -13, -4}, about(.9f)));
  for (const char* floating : {"Halo", "PartiturePimbra", "PartitureZibbet", "PartitureTusselle"}) {
    clip.Move(floating, Sway({0, .018f, 0}, about(1.6f)));
  }
}

}  // namespace

Clip Act(std::string name, float duration, const Track<Pose>& pose) {
  Clip clip(std::move(name), duration);
  clip.Move("Root", [=](float time) { return pose(time).at; })
      .Turn("Root", [=](float time) { return pose(time).spin; })
      .Swell("Root", [=](float time) { return pose(time).squash * Vec3(.5f, -1, .5f); })
      .Turn("Chest", [=](float time) { return pose(time).chest; })
      .Turn("Head", [=](float time) { return pose(time - kHeadLag).head; });
  DriveSide(clip, pose, true);
  DriveSide(clip, pose, false);
  DriveSkirt(clip, pose);
  StirAddons(clip);
  Express(clip, [=](float time) { return pose(time).face; });
  return clip;
}

Clip ActLoop(std::string name, float duration, const Track<Pose>& pose) {
  // Adding the duration keeps lagged times positive: -0.06 in a loop of 1.2 reads 1.14. The
  // duration must therefore be no shorter than the longest lag.
  return Act(std::move(name), duration, [=](float time) { return pose(std::fmod(time + duration, duration)); }).Loop();
}

}  // namespace bawl::art
