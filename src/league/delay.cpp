/*
 * Waits by polling the pump's clock until the time has passed; a text whose leading number is
 * zero, negative or unreadable returns at once.
 */
#include "league/delay.h"

#include "league/basic_text.h"

namespace league {

void Delay(ui::Pump& pump, std::string_view seconds) {
  constexpr double kDay = 24 * 60 * 60;
  const double wait = LeadingNumber(seconds);
  if (wait <= 0) return;
  const double start = pump.Clock();
  pump.WaitUntil([&] {
    double passed = pump.Clock() - start;
    if (passed < 0) passed += kDay;
    return passed >= wait;
  });
}

}  // namespace league
