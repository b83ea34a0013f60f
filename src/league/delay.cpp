#include "league/delay.h"

#include "league/basic_text.h"

namespace league {

void Delay(ui::Host& host, std::string_view seconds) {
  constexpr double kDay = 24 * 60 * 60;
  const double wait = LeadingNumber(seconds);
  if (wait <= 0) return;
  const double start = host.Clock();
  host.WaitUntil([&] {
    double passed = host.Clock() - start;
    if (passed < 0) passed += kDay;
    return passed >= wait;
  });
}

}  // namespace league
