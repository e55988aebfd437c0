// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wave_format.h"

// The last touches before a sound is stored. A one-shot loses any offset,
// gets short fades so it starts and ends on silence, and is brought to its
// peak level. A loop is only centred and levelled: anything that runs in time
// would break the join between its end and its start.
void master_one_shot(Sound& sound, double peak_dbfs);
void master_loop(Sound& sound, double peak_dbfs);
