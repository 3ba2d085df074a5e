#pragma once
// The fight tutorial's second stage: wakes during its own initialisation,
// closing a tutorial window left open (after its close delay, continuing the
// battle), and ends on its first poll. It shows no video.

#include "services/tutorial/VideoTutorialStage.h"

namespace Brawnex::Tutorial {

class FightTutorialStage2 : public VideoTutorialStage {
public:
    void Initialize(TutorialBehavior& behavior) override;
    bool IsGameContinue() const override { return true; }
};

}  // namespace Brawnex::Tutorial
