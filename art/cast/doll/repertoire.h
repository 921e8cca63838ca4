// Every clip of the doll. Each is named after the animator state that plays it.
#pragma once

#include "art/kit/clip.h"

namespace bawl::art::acts {

Clip Idle();
Clip Bored();
// Its feet keep pace with the ground at about 1.6 units a second.
Clip Walk();

Clip Sob();
Clip Wail();
Clip Hungry();
Clip Yawn();
Clip NoseStart();
Clip NoseLoop();

Clip Eat();
Clip Drink();
Clip TakePacifier();
Clip JumpIntoBath();
Clip SitInBath();
Clip BeWashed();
Clip JumpOutOfBath();
// It sleeps on its back, centred on its origin, head towards -z and turned to its right.
Clip LieDown();
Clip Sleep();
Clip GetUp();

Clip Clap();
Clip Cheer();
Clip Salute();
Clip Pilot();
Clip Admire();
Clip PoseWink();
Clip PoseWave();
Clip PoseSurprise();

}  // namespace bawl::art::acts
