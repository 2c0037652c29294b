#pragma once

#include "numbers/cut_decimal.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace rt {

// A binary float of 50 decimal digits, for what has no exact form: an
// angle's sine, a triangle found by narrowing an equation's root. Seven
// printed decimals of a length need far fewer.
using Real =
    boost::multiprecision::number<boost::multiprecision::cpp_bin_float<50>, boost::multiprecision::et_off>;

Real RealOf(const CutDecimal& value);

// The value to CutDecimal's digits, cut towards zero and marked inexact
// (an exact decimal where the float is one with few digits).
CutDecimal DecimalOf(const Real& value);

Real Pi();

const Real& Ln2();

// e^x and arctan x, to the float's digits, by series of our own: the
// library's functions would bring large generic code into the browser's
// module.
Real Exp(const Real& x);
Real Atan(const Real& x);

// x to a whole power, by multiplying (the library's pow would bring its
// exp and log along).
Real IntPower(Real x, int n);

}  // namespace rt
