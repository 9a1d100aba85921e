#pragma once

namespace engine {

// Makes Path and PathFollower available to scene files; safe to call more than once.
void RegisterPathComponents();

}  // namespace engine
