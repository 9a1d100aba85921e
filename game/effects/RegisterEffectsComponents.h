#pragma once

// Makes the UI animation, camera and pointer components known to scene files.
void RegisterEffectsComponents();
