#pragma once

// The Trace stage's components, for its scene.
void RegisterTraceComponents();
