/*
 * Converts text to numbers and numbers to fixed-notation text. Integers pass through ScanInt,
 * which works by a rule set: ValInt applies the 32-bit rules and hands on the error position,
 * while CodeToInt applies the 16-bit rules and reduces the outcome to true or false. ValReal scans
 * real numbers, with CodeToReal as its yes/no form. FieldOf cuts a field out of a longer string;
 * an empty field fails in both code conversions.
 */
#include "base/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zq {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The rules of typed numbers: 32-bit signed, the sign also before "$".
constexpr IntRules kTyped{.max_positive = (int64_t{1} << 31) - 1,
                          .max_negative = int64_t{1} << 31,
                          .max_hex = 0,
                          .sign_before_hex = true};
/// The rules of 16-bit codes: "$" takes 16 bits of pattern, without a sign.
constexpr IntRules kCode{
    .max_positive = 32767, .max_negative = 32768, .max_hex = 0xFFFF, .sign_before_hex = false};

}  // namespace

IntScan ScanInt(std::string_view s, const IntRules& rules) {
  IntScan res;
  size_t i = 0, n = s.size();
  // Text that ends too early is reported one past its end: three blanks alone give position 4.
  auto fail = [&](size_t at) {
    res.bad = static_cast<int>(at + 1);
    res.value = 0;
    return res;
  };
  if (n == 0) return fail(0);
  while (i < n && s[i] == ' ') ++i;
  bool neg = false, signed_ = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    neg = s[i] == '-';
    signed_ = true;
    ++i;
  }
  // The negative limit is one larger in both rule sets, so -32768 passes as a code while 32768
  // fails at its fifth digit.
  int64_t lim = neg ? rules.max_negative : rules.max_positive;
  int64_t v = 0;
  // Where a sign bars hex, "-$5" drops to the decimal branch and fails at the "$", position 2.
  if (i < n && s[i] == '$' && (rules.sign_before_hex || !signed_)) {
    res.hex = true;
    if (rules.max_hex > 0) lim = rules.max_hex;
    ++i;
    if (i >= n) return fail(i);
    for (; i < n; ++i) {
      int d = HexDigit(s[i]);
      if (d < 0) return fail(i);
      v = v * 16 + d;
      if (v > lim) return fail(i);
    }
  } else {
    if (i >= n) return fail(i);
    for (; i < n; ++i) {
      if (!IsDigit(s[i])) return fail(i);
      v = v * 10 + (s[i] - '0');
      // Checking after each digit stops v just past the limit, long before 64 bits could overflow.
      if (v > lim) return fail(i);
    }
  }
  res.value = neg ? -v : v;
  return res;
}

// On failure *out becomes 0, unlike the code conversions, which leave their target untouched.
int ValInt(std::string_view s, long* out) {
  IntScan r = ScanInt(s, kTyped);
  *out = static_cast<long>(r.value);
  return r.bad;
}

int ValReal(std::string_view s, double* out) {
  *out = 0;
  size_t i = 0, n = s.size();
  if (n == 0) return 1;
  while (i < n && s[i] == ' ') ++i;
  size_t begin = i;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && IsDigit(s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) ++i, ++digits;
  }
  // Digits on either side of the point suffice: "5." and ".5" pass, "." and "-" do not.
  if (digits == 0) return static_cast<int>(i + 1);
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < n && IsDigit(s[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return static_cast<int>(i + 1);
  }
  // Trailing blanks count as offending characters too.
  if (i < n) return static_cast<int>(i + 1);
  std::string text(s.substr(begin, i - begin));
  double v = std::strtod(text.c_str(), nullptr);
  // An exponent too large, as in "1e999", is blamed on the last character.
  if (!std::isfinite(v)) return static_cast<int>(n);
  *out = v;
  return 0;
}

std::string RealStr(double x, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 30) decimals = 30;
  std::string t;
  if (std::isnan(x)) {
    t = "NAN";
  } else if (std::isinf(x)) {
    t = x < 0 ? "-INF" : "+INF";
  } else {
    double a = std::fabs(x);
    double scale = std::pow(10.0, decimals);
    double scaled = a * scale;
    // Below this bound, which is under 2^53, a double holds every whole number exactly.
    if (scaled < 9.0e15) {
      // Exact integer arithmetic on the rounded value: halves go away from zero.
      auto units = static_cast<uint64_t>(std::round(scaled));
      uint64_t p = 1;
      for (int k = 0; k < decimals; ++k) p *= 10;
      t = std::to_string(units / p);
      if (decimals > 0) {
        std::string frac = std::to_string(units % p);
        // Restores leading zeros of the fraction: 3.05 with two decimals gives 305 units, so "3"
        // and "5" become "3.05".
        t += '.' + std::string(decimals - frac.size(), '0') + frac;
      }
      // A negative value that rounds to zero gets no minus sign: -0.001 with two decimals is
      // "0.00".
      if (x < 0 && units != 0) t.insert(0, 1, '-');
    } else {
      // The largest double has 309 integer digits; with sign, point and at most 30 decimals it
      // fits.
      char buf[400];
      std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
      t = buf;
    }
  }
  if (width > static_cast<int>(t.size())) t.insert(0, width - t.size(), ' ');
  return t;
}

// The view points into s, so s must outlive it and stay unchanged.
std::string_view FieldOf(const std::string& s, int start, int width) {
  if (start < 1 || width <= 0 || start > static_cast<int>(s.size())) return {};
  return std::string_view(s).substr(start - 1, width);
}

bool CodeToReal(std::string_view text, double* x) {
  double v = 0;
  if (ValReal(text, &v) != 0) return false;
  *x = v;
  return true;
}

bool CodeToInt(std::string_view text, int16_t* x) {
  IntScan r = ScanInt(text, kCode);
  if (r.bad != 0) return false;
  // A pattern with the top bit set wraps to negative: $8000 is 32768, less 65536 gives -32768.
  int64_t v = r.value;
  // Hex digits are a 16-bit pattern: $FFFF is -1.
  if (r.hex && v > 32767) v -= 65536;
  *x = static_cast<int16_t>(v);
  return true;
}

}  // namespace zq
