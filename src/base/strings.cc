// Shared string routines and the number conversions of the program.
#include "base/strings.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace zq {

std::string UpperCase(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

int Sign(long n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

void Trim(std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) {
    s.clear();
    return;
  }
  size_t e = s.find_last_not_of(' ');
  s = s.substr(b, e - b + 1);
}

std::string TrimmedCopy(std::string_view s) {
  std::string t(s);
  Trim(t);
  return t;
}

std::string TrimLeft(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, 99));
}

std::string IntStr(long n, int width) {
  std::string d = std::to_string(n);
  if (width > static_cast<int>(d.size())) d.insert(0, width - d.size(), ' ');
  return d;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int ValInt(std::string_view s, long* out) {
  *out = 0;
  size_t i = 0, n = s.size();
  if (n == 0) return 1;
  while (i < n && s[i] == ' ') ++i;
  bool neg = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    neg = s[i] == '-';
    ++i;
  }
  int64_t v = 0;
  // Largest magnitude a signed 32-bit value can take with this sign.
  const int64_t lim = neg ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  if (i < n && s[i] == '$') {
    ++i;
    if (i >= n) return static_cast<int>(i + 1);
    for (; i < n; ++i) {
      int d = HexDigit(s[i]);
      if (d < 0) return static_cast<int>(i + 1);
      v = v * 16 + d;
      if (v > lim) return static_cast<int>(i + 1);
    }
  } else {
    if (i >= n) return static_cast<int>(i + 1);
    for (; i < n; ++i) {
      char c = s[i];
      if (c < '0' || c > '9') return static_cast<int>(i + 1);
      v = v * 10 + (c - '0');
      if (v > lim) return static_cast<int>(i + 1);
    }
  }
  *out = static_cast<long>(neg ? -v : v);
  return 0;
}

int ValReal(std::string_view s, double* out) {
  *out = 0;
  size_t i = 0, n = s.size();
  if (n == 0) return 1;
  while (i < n && s[i] == ' ') ++i;
  size_t begin = i;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return static_cast<int>(i + 1);
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++exp_digits;
    if (exp_digits == 0) return static_cast<int>(i + 1);
  }
  if (i < n) return static_cast<int>(i + 1);
  std::string text(s.substr(begin, i - begin));
  double v = std::strtod(text.c_str(), nullptr);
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
    if (scaled < 9.0e15) {
      // Exact integer arithmetic on the rounded value: halves go away from zero.
      auto units = static_cast<uint64_t>(std::round(scaled));
      uint64_t p = 1;
      for (int k = 0; k < decimals; ++k) p *= 10;
      t = std::to_string(units / p);
      if (decimals > 0) {
        std::string frac = std::to_string(units % p);
        t += '.' + std::string(decimals - frac.size(), '0') + frac;
      }
      if (x < 0 && units != 0) t.insert(0, 1, '-');
    } else {
      char buf[400];
      std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
      t = buf;
    }
  }
  if (width > static_cast<int>(t.size())) t.insert(0, width - t.size(), ' ');
  return t;
}

}  // namespace zq
