// The block bar of the personal-information reply page.
#pragma once

#include "platform/platform.h"

namespace crumb {

// Blocks in five colours across row 22, columns 31 to 51, then a gap of
// three light grey cells running through the bar, eighty passes in all.
// It draws straight on, so it is shown frame by frame and paced to about a
// second; a key pressed meanwhile ends the waits and stays for the page.
void progress_bar_animation(dos::Platform& p);

// How the animation is cut into frames: the head's steps a frame holds
// (three frames a pass of 21 steps) and the wait after each frame.
inline constexpr int kBarStepsPerFrame = 7;
inline constexpr double kBarFrameSeconds = 0.004;

}  // namespace crumb
