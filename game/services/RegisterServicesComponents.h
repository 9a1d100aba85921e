#pragma once

// Analytics, remote configuration and the version panel, cloud services, the reminder, share
// and problem reports, and the parental gate.
void RegisterServicesComponents();
