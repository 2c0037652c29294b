#pragma once

#include "solution/exact_decimal.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace rt {

// A binary float of 50 decimal digits, for what has no exact form: an
// angle's sine, a triangle found by narrowing an equation's root. Seven
// printed decimals of a length need far fewer.
using Real =
    boost::multiprecision::number<boost::multiprecision::cpp_bin_float<50>, boost::multiprecision::et_off>;

Real RealOf(const ExactDecimal& value);

// The value to ExactDecimal's digits, cut towards zero and marked inexact
// (an exact decimal where the float is one with few digits).
ExactDecimal DecimalOf(const Real& value);

Real Pi();

}  // namespace rt
