#include "numeric/numeric.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "console/output.h"
#include "base/strings.h"
#include "app/run.h"
#include "pattern/screen.h"

namespace zq {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string_view SkipBlanks(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  return t.substr(i);
}

int16_t Magnitude(int16_t c) { return c < 0 ? static_cast<int16_t>(-c) : c; }

bool OnScreen(const Run& r) { return r.cs.out.current == "CON"; }

// x (first group) and y (second group) of a pattern, both integer codes.
bool PairKeys(const Run& r, const std::string& s, int16_t* x, int16_t* y) {
  const auto& cp = r.pat.cp;
  return CodeToInt(FieldOf(s, cp.FirstStart, cp.FirstWidth), x) &&
         CodeToInt(FieldOf(s, cp.SecondStart, cp.SecondWidth), y);
}

double Root(double v) { return v > 0 ? std::sqrt(v) : 0.0; }

}  // namespace

std::string_view FieldOf(const std::string& s, int start, int width) {
  if (start < 1 || width <= 0 || start > static_cast<int>(s.size())) return {};
  return std::string_view(s).substr(start - 1, width);
}

bool CodeToReal(std::string_view text, double* x) {
  std::string_view t = SkipBlanks(text);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exp = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  if (i != t.size()) return false;
  std::string copy(t);
  char* end = nullptr;
  double v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return false;
  *x = v;
  return true;
}

bool CodeToInt(std::string_view text, int16_t* x) {
  std::string_view t = SkipBlanks(text);
  if (t.empty()) return false;
  long v = 0;
  if (t[0] == '$') {
    // Hexadecimal, read as a 16-bit pattern: $FFFF is -1.
    if (t.size() < 2) return false;
    for (char c : t.substr(1)) {
      int h = HexDigit(c);
      if (h < 0) return false;
      v = v * 16 + h;
      if (v > 0xFFFF) return false;  // more than 16 bits
    }
    *x = static_cast<int16_t>(v > 32767 ? v - 65536 : v);
    return true;
  }
  size_t i = 0;
  bool neg = false;
  if (t[0] == '+' || t[0] == '-') neg = t[i++] == '-';
  if (i == t.size()) return false;
  for (; i < t.size(); ++i) {
    if (!IsDigit(t[i])) return false;
    v = v * 10 + (t[i] - '0');
    if (v > 32768) return false;  // outside the 16-bit range
  }
  if (neg) v = -v;
  if (v > 32767) return false;
  *x = static_cast<int16_t>(v);
  return true;
}

void UnivariateMoments(Run& r) {
  auto& st = r.pat.store;
  auto& b = r.biv;
  const int from = std::max(b.uv_from, 0);
  const int to = std::min(b.uv_to, static_cast<int>(st.size()) - 1);
  for (int i = from; i <= to; ++i) st[i].count = Magnitude(st[i].count);
  UnivariateBlock u;
  long n = 0;
  for (int i = from; i <= to; ++i) {
    double x;
    if (!CodeToReal(FieldOf(st[i].s, b.uv_start, b.uv_width), &x)) {
      st[i].count = static_cast<int16_t>(-st[i].count);
      continue;
    }
    // The first valid value sets both extremes, so that values beyond the
    // start marks (32555, -32555) still give the true minimum and maximum.
    if (u.k == 0) u.min = u.max = x;
    n += st[i].count;
    ++u.k;
    u.sum += st[i].count * x;
    if (x < u.min) u.min = x;
    if (x > u.max) u.max = x;
  }
  u.n = static_cast<int16_t>(n);
  if (n > 0) {
    u.mean = u.sum / n;
    if (u.k > 1) {
      for (int i = from; i <= to; ++i) {
        if (st[i].count <= 0) continue;
        double x = 0;
        CodeToReal(FieldOf(st[i].s, b.uv_start, b.uv_width), &x);
        const double d = x - u.mean, d2 = d * d, c = st[i].count;
        u.ss += c * d2;
        u.m3 += c * d2 * d;
        u.m4 += c * d2 * d2;
      }
      u.variance = u.ss / n;
      u.m3 /= n;
      u.m4 /= n;
      u.sd = Root(u.variance);
      u.se = u.sd / std::sqrt(static_cast<double>(n));
    }
  }
  b.uv = u;
  for (int i = from; i <= to; ++i) st[i].count = Magnitude(st[i].count);
}

void PairSums(Run& r) {
  auto& st = r.pat.store;
  PairBlock& p = r.biv.pr;
  p = PairBlock{};
  int32_t n = 0, sx = 0, sy = 0;
  bool found = false;
  for (int i = r.pat.MusVon; i <= r.pat.MusBis; ++i) {
    auto& e = st[i];
    e.count = Magnitude(e.count);
    int16_t x, y;
    if (!PairKeys(r, e.s, &x, &y)) {
      e.count = static_cast<int16_t>(-e.count);
      continue;
    }
    // 16-bit keys and counts: the 32-bit products and sums cannot overflow
    // while the store holds at most 32767 cases.
    sx += static_cast<int32_t>(e.count) * x;
    sy += static_cast<int32_t>(e.count) * y;
    if (e.count > p.modal) p.modal = e.count;
    // The first pair sets the extremes: keys beyond the start marks
    // (32000, -32000) are 16-bit values too.
    if (!found) {
      p.min_x = p.max_x = x;
      p.min_y = p.max_y = y;
      found = true;
    }
    if (x < p.min_x) p.min_x = x;
    if (x > p.max_x) p.max_x = x;
    if (y < p.min_y) p.min_y = y;
    if (y > p.max_y) p.max_y = y;
    n += e.count;
  }
  p.n = static_cast<int16_t>(n);
  p.sum_x = sx;
  p.sum_y = sy;
  if (p.n != 0) {
    p.mean_x = static_cast<double>(sx) / p.n;
    p.mean_y = static_cast<double>(sy) / p.n;
    p.range_x = p.max_x - p.min_x;
    p.range_y = p.max_y - p.min_y;
  }
}

void PairVariances(Run& r) {
  auto& st = r.pat.store;
  PairBlock& p = r.biv.pr;
  p.sxx = p.syy = 0;
  for (int i = r.pat.MusVon; i <= r.pat.MusBis; ++i) {
    if (st[i].count <= 0) continue;
    int16_t x, y;
    if (!PairKeys(r, st[i].s, &x, &y)) continue;
    const double dx = x - p.mean_x, dy = y - p.mean_y;
    p.sxx += st[i].count * dx * dx;
    p.syy += st[i].count * dy * dy;
  }
  p.var_x = p.n != 0 ? p.sxx / p.n : 0;
  p.var_y = p.n != 0 ? p.syy / p.n : 0;
  p.sd_x = Root(p.var_x);
  p.sd_y = Root(p.var_y);
}

void PairCovariance(Run& r, int flag) {
  auto& st = r.pat.store;
  PairBlock& p = r.biv.pr;
  p.sxy = p.zsum = 0;
  bool writing = flag == 0;
  r.biv.table_key = 13;
  const std::string heading =
      "     Anz   MWx   MWy    X-AM   ../SA    Y-AM   ../SA    N*MW   Zx*Zy   N*Zx*Zy";
  if (writing) {
    OutLn(r, "");
    Out(r, std::string(12, ' ') + "AM " + Disp(r, 18) + " SA " + RealStr(p.mean_x, 8, 4) +
               RealStr(p.sd_x, 8, 4) + RealStr(p.mean_y, 8, 4) + RealStr(p.sd_y, 8, 4));
    OutLn(r, "");
    OutLn(r, heading);
    r.pat.page_lines = 0;
  }
  int line = 0;
  for (int i = r.pat.MusVon; i <= r.pat.MusBis; ++i) {
    const int m = st[i].count;
    if (m <= 0) continue;
    int16_t x, y;
    if (!PairKeys(r, st[i].s, &x, &y)) continue;
    const double dx = x - p.mean_x, dy = y - p.mean_y;
    const double zx = p.sd_x != 0 ? dx / p.sd_x : 0, zy = p.sd_y != 0 ? dy / p.sd_y : 0;
    p.sxy += m * dx * dy;
    p.zsum += m * zx * zy;
    if (!writing) continue;
    if (OnScreen(r)) {
      const int key = PagePause(r, heading);
      if (key == 27 || key < 0) {
        // The table stops here; the sums go on.
        r.biv.table_key = key;
        writing = false;
        continue;
      }
    }
    OutLn(r, IntStr(++line, 3) + ":" + IntStr(m, 4) + IntStr(x, 6) + IntStr(y, 6) +
                 RealStr(dx, 8, 2) + RealStr(zx, 8, 2) + RealStr(dy, 8, 2) + RealStr(zy, 8, 2) +
                 RealStr(m * dx * dy, 8, 2) + RealStr(zx * zy, 8, 3) + RealStr(m * zx * zy, 10, 3));
  }
  p.slope_yx = p.sxx != 0 ? p.sxy / p.sxx : 0;
  p.icpt_yx = p.mean_y - p.slope_yx * p.mean_x;
  p.slope_xy = p.syy != 0 ? p.sxy / p.syy : 0;
  p.icpt_xy = p.mean_x - p.slope_xy * p.mean_y;
  p.cov = p.n != 0 ? p.sxy / p.n : 0;
  p.r = p.n != 0 ? p.zsum / p.n : 0;
  if (writing) {
    OutLn(r, "Su: " + IntStr(p.n, 4) + IntStr(p.sum_x, 6) + IntStr(p.sum_y, 6) +
                 "    ----    ----    ----    ----" + RealStr(p.sxy, 8, 2) + "    ---- " +
                 RealStr(p.zsum, 9, 3));
    OutLn(r, "mW:     " + RealStr(p.mean_x, 6, 2) + RealStr(p.mean_y, 6, 2) +
                 " Kov'z und mittl z-Wert-Prod-Sum:" + RealStr(p.cov, 7, 2) + "    ----" +
                 RealStr(p.r, 10, 3));
  }
}

}  // namespace zq
