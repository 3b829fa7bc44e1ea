#pragma once

#include "core/prelude.h"

/// The links to the terms of use and the privacy policy, side by side at height `y` of a panel.
void AddPolicyLinks(Entity& panel, double y);
