/*
 * Writes a Surd as the exact form shown next to its decimals. SurdForm accepts only a present,
 * positive value of one or two terms, and gives an empty string when the text is longer than
 * kMaxExactFormLength characters. SurdText puts every coefficient over their least common
 * denominator, as in "(√61 − 3)/2". A lone rational is printed as a decimal when its denominator
 * has no prime factors but 2 and 5, and otherwise as p/q.
 */
#include "numbers/surd_text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "numbers/decimal_text.h"
#include "runtime/utf8.h"

namespace rt {
namespace {

using Integer = BigInteger;
using Rational = BigRational;

Integer Lcm(const Integer& x, const Integer& y) { return x / Gcd(x, y) * y; }

std::string Text(const Integer& n) { return (n < 0 ? "−" : "") + DecimalDigits(abs(n)); }

// 8 reduces to 1, so 3/8 prints as 0,375; 13 stays 13, so 144/13 prints as a fraction.
bool IsFiniteDecimal(Integer denominator) {
  for (const unsigned p : {2U, 5U}) {
    while (denominator % p == 0) denominator /= p;
  }
  return denominator == 1;
}

std::string RationalText(const Rational& r, const RegionalSettings& settings) {
  const Integer p = numerator(r);
  const Integer q = denominator(r);
  if (IsFiniteDecimal(q)) {
    // Exactly: a quotient with a finite decimal form is not cut.
    const auto value = Divide(CutDecimal::OfInteger(p), CutDecimal::OfInteger(q));
    return ShortSolutionNumber(*value, settings);
  }
  return Text(p) + "/" + Text(q);
}

std::string TermText(const Integer& coefficient, const Integer& radicand) {
  const Integer magnitude = abs(coefficient);
  if (radicand == 1) return Text(magnitude);
  // A unit coefficient is left out only in front of a root: 1·√5 prints as "√5", but a rational 1
  // prints as "1".
  return (magnitude == 1 ? std::string() : Text(magnitude)) + "√" + Text(radicand);
}

std::string SurdText(const Surd& s, const RegionalSettings& settings) {
  if (s.terms.empty()) return "0";
  if (s.terms.size() == 1 && s.terms.begin()->first == 1)
    return RationalText(s.terms.begin()->second, settings);
  Integer common = 1;
  for (const auto& [n, c] : s.terms) common = Lcm(common, denominator(c));
  // The rational part first, then by radicand; but a positive term leads
  // a negative one, as a teacher writes √5 − 1.
  std::vector<std::pair<Integer, Integer>> terms;  // whole numerator, radicand
  for (const auto& [n, c] : s.terms) terms.emplace_back(numerator(c) * (common / denominator(c)), n);
  // −3/2 + ½√61 gives the numerators (−3, radicand 1) and (1, radicand 61); the swap puts √61
  // first, and the text becomes "(√61 − 3)/2".
  if (terms.size() == 2 && terms[0].first < 0 && terms[1].first > 0) std::swap(terms[0], terms[1]);
  std::string text;
  for (const auto& [whole, n] : terms) {
    if (text.empty()) {
      text = (whole < 0 ? "−" : "") + TermText(whole, n);
    } else {
      text += (whole < 0 ? " − " : " + ") + TermText(whole, n);
    }
  }
  if (common == 1) return text;
  // Parentheses are added only around a sum: a single term prints as "5√2/3".
  return (s.terms.size() > 1 ? "(" + text + ")" : text) + "/" + Text(common);
}

}  // namespace

std::string SurdForm(const SurdValue& value, const RegionalSettings& settings) {
  if (!value || value->terms.size() > 2 || value->Sign() <= 0) return {};
  std::string text = SurdText(*value, settings);
  return utf8::CharacterCount(text) <= kMaxExactFormLength ? text : std::string();
}

// True when some term carries a root, or has a denominator with a prime factor other than 2 and 5:
// in both cases no finite decimal equals the value.
bool SaysMoreThanDecimal(const Surd& value) {
  return std::any_of(value.terms.begin(), value.terms.end(), [](const auto& term) {
    return term.first != 1 || !IsFiniteDecimal(denominator(term.second));
  });
}

}  // namespace rt
