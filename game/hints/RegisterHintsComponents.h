#pragma once

// Registers the hint hand, the stage hint panel and their helpers so scene files can use them.
void RegisterHintsComponents();
