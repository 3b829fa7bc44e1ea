#pragma once

class Driver;

/// The overlay of a level or head-start tutorial is up, whether or not it shows a step yet.
bool IsTutorialRunning();

/// Waits for that tutorial's next hint and does what it shows: a drag along the hand's way, a tap under the hand, or a
/// tap anywhere when there is no hand. False when no tutorial is running, or it ends without another step.
bool FollowTutorialStep(Driver& driver);

/// Only waits for the hint.
bool WaitForTutorialHint(Driver& driver);
