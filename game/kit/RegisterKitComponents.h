#pragma once

// The mini-game kit's component types, for scene files.
void RegisterKitComponents();
