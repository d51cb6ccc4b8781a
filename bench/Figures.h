// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Results.h"

// The figures of scripts/bench, each group adding its rows.
void AddLaunchFigures(Results& results);
void AddStartupFigures(Results& results);
void AddStoreFigures(Results& results);
