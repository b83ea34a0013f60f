#pragma once
#include <string_view>

#include "ui/pump.h"

namespace league {

// Waits `seconds` (the text's leading number) on the clock while the screens
// stay live. A wait across midnight, when the clock starts again at 0, still
// ends after the given time.
void Delay(ui::Pump& pump, std::string_view seconds);

}  // namespace league
