#pragma once

#include <cstdint>
#include <string>

// Short Indian forms of a chip amount, by its number of digits: up to three unchanged,
// four and five with a thousands comma ("2,500", "25,000"), six and seven in lakhs
// ("2.50 L", "25.00 L"), eight in crores ("2.50 Cr"). Digits behind the point are cut, not
// rounded. A negative amount keeps its sign in front of the form of its size.

// The seat panel's form: nine digits and more stay unchanged.
std::string seatChipsFormat(int32_t amount);
// The table's form: nine digits give "12.34 Cr", ten digits "214.74 Cr". It takes 64-bit
// amounts, so a pot worked out in 64 bits (boot times seats) is shown as it is.
std::string tableChipsFormat(int64_t amount);
