/*
 * Turns CutDecimal values into the text of a worked solution and reads box texts back into values.
 * PlainDigits supplies ASCII digits with "." and no sign; Regional then applies the regional
 * decimal sign, grouping and leading-zero rule, and puts "−" in front. SolutionNumber rounds
 * before printing. ShortSolutionNumber stays positional while the leading power is between −12 and
 * 20, and otherwise switches to a mantissa·10ⁿ form. ValueOfBoxText maps regional signs back to
 * ASCII so that CutDecimal::Parse can read the text.
 */
#include "numbers/decimal_text.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "runtime/number_formatting.h"

namespace rt {
namespace {

constexpr std::string_view kMinus = "−";

// Beyond these powers of ten a positional number gets too long to read.
constexpr int kLargestPositionalPower = 20;
constexpr int kSmallestPositionalPower = -12;

std::string Regional(const std::string& plain, bool negative, const RegionalSettings& settings) {
  const std::size_t point = plain.find('.');
  const std::string integer = plain.substr(0, point);
  std::string text = negative ? std::string(kMinus) : std::string();
  // The integer part is dropped only for a bare "0" with a fraction when settings.leadingZero is
  // false, so 0.5 can print as ",5"; a whole 0 keeps its digit.
  if (integer != "0" || settings.leadingZero || point == std::string::npos) {
    text += GroupedIntegerDigits(integer, settings);
  }
  if (point != std::string::npos) text += settings.decimalSeparator + plain.substr(point + 1);
  return text;
}

std::string Superscript(int power) {
  static constexpr std::array<std::string_view, 10> kDigits = {"⁰", "¹", "²", "³", "⁴",
                                                               "⁵", "⁶", "⁷", "⁸", "⁹"};
  // −15 gives "⁻" then one superscript per digit of 15: "⁻¹⁵".
  std::string text = power < 0 ? "⁻" : "";
  for (const char digit : std::to_string(std::abs(power)))
    text += kDigits[static_cast<std::size_t>(digit - '0')];
  return text;
}

}  // namespace

std::string SolutionNumber(const CutDecimal& value, int decimals, const RegionalSettings& settings) {
  const CutDecimal rounded = value.RoundedToDecimals(decimals);
  return Regional(rounded.PlainDigits(decimals), rounded.IsNegative(), settings);
}

std::string ShortSolutionNumber(const CutDecimal& value, const RegionalSettings& settings) {
  if (value.IsZero()) return "0";
  const int power = value.LeadingPower();
  if (power <= kLargestPositionalPower && power >= kSmallestPositionalPower) {
    return Regional(value.PlainDigits(), value.IsNegative(), settings);
  }
  // d,ddd·10ⁿ: the digits as a number between 1 and 10.
  std::string digits = value.PlainDigits();
  // For 1.23·10⁻¹⁵, "0.00000000000000123" loses its point, then its leading and trailing zeros,
  // leaving "123", which prints as "1,23·10⁻¹⁵"; 1.5·10²⁵ reduces to "15".
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  digits.erase(0, digits.find_first_not_of('0'));
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string mantissa = digits.substr(0, 1);
  if (digits.size() > 1) mantissa += settings.decimalSeparator + digits.substr(1);
  return (value.IsNegative() ? std::string(kMinus) : "") + mantissa + "·10" + Superscript(power);
}

std::string SolutionBoxText(const std::string& text, const RegionalSettings& settings) {
  // Only a leading regional sign is replaced; the rest of the text is kept as it is.
  if (!settings.negativeSign.empty() && text.starts_with(settings.negativeSign)) {
    return std::string(kMinus) + text.substr(settings.negativeSign.size());
  }
  return text;
}

CutDecimal ValueOfBoxText(std::string_view text, const RegionalSettings& settings) {
  std::string plain;
  // The negative sign is tested before the decimal sign, and the decimal sign before the group
  // separator; any other character is copied as it is, so Parse rejects text with foreign
  // characters.
  for (std::size_t i = 0; i < text.size();) {
    if (!settings.negativeSign.empty() &&
        text.substr(i, settings.negativeSign.size()) == settings.negativeSign) {
      plain += '-';
      i += settings.negativeSign.size();
    } else if (text.substr(i, settings.decimalSeparator.size()) == settings.decimalSeparator) {
      plain += '.';
      i += settings.decimalSeparator.size();
    } else if (!settings.groupSeparator.empty() &&
               text.substr(i, settings.groupSeparator.size()) == settings.groupSeparator) {
      i += settings.groupSeparator.size();
    } else {
      plain += text[i++];
    }
  }
  // A box without a leading zero holds ",5"; Parse needs digits before the ".", so ".5" becomes
  // "0.5" and "-.5" becomes "-0.5".
  if (!plain.empty() && plain[0] == '.') plain.insert(0, "0");
  if (plain.starts_with("-.")) plain.insert(1, "0");
  // Text that still fails to parse reads as a default CutDecimal, which is an exact zero.
  return CutDecimal::Parse(plain).value_or(CutDecimal());
}

}  // namespace rt
