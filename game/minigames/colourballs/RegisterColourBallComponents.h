#pragma once

// The colour-ball scene's score label and scoring zone.
void RegisterColourBallComponents();
