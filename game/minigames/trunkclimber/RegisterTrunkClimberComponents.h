/*
 * Declares the one call that registers the trunk climber's components.
 */
#pragma once

void RegisterTrunkClimberComponents();
