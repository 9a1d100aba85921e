#pragma once

// The slot machine, its reward window, and the decorations of its scene.
void RegisterSlotMachineComponents();
