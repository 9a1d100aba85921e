#pragma once

// The fortune wheel, its gate and the fades of its screen.
void RegisterRewardsComponents();
