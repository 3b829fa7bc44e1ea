#pragma once

#include "engine/motion/routine.h"

// How the frame loop drives routines and tweens. Nothing outside the engine includes it.
namespace engine {
class Component;
}

namespace engine::detail {

/// Sums of 1/60 are inexact; with this, a wait of 0.1 s always lasts exactly six frames.
constexpr double kTimeTolerance = 1e-6;

RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutinesOf(const Component& owner);
void ResumeDueRoutines();
void ResumeEndOfFrameRoutines();
void DropRoutines();

void AdvanceTweens();
void DropTweens();

}  // namespace engine::detail
