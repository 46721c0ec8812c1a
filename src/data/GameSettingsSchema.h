// Every key the game keeps in the settings store, with the kind and range of its value, so that
// a damaged or hand-edited row is found at start-up instead of reading as a fresh start.
#pragma once

#include "platform/store/StoreSchema.h"

namespace to {

StoreSchema GameSettingsSchema();

}  // namespace to
