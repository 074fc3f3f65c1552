#pragma once

#include <cstdint>
#include <string>

// The lobby's chips text, without the currency sign. Grouped: lakh and crore commas
// (1,23,45,678). Short: up to five digits grouped, then lakhs ("1.23 L") and crores
// ("12.34 Cr", "214.74 Cr"), truncated, never rounded. A negative value is the text of its
// size with a minus in front.
std::string chipsFormat(bool grouped, int value);
// The same for amounts derived from chips that may pass the 32-bit range (a pot limit of
// 1024 boots): crores go on growing ("21474.83 Cr").
std::string chipsFormat(bool grouped, int64_t value);
