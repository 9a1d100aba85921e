#pragma once

// The fortune wheel, its gate and the fades of its screen; the slot machine, its reward window
// and the decorations of its scene.
void RegisterRewardsComponents();
