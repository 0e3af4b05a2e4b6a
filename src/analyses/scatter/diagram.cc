#include "analyses/scatter/diagram.h"

#include <string>

#include "base/numbers.h"
#include "base/strings.h"

namespace zq {

namespace {

// Display character positions.
constexpr int kTopLeft = 1, kTopRight = 2, kBottomLeft = 3, kBottomRight = 4;
constexpr int kLeftBorder = 6, kRightBorder = 7, kTopBorder = 8, kBottomBorder = 9;
constexpr int kCrossing = 12, kPoint = 14, kMeanRow = 16, kMeanColumn = 18;

// Portrait border marks of the regression ends.
constexpr char kPortraitLeftEnd = '\xB9', kPortraitRightEnd = '\xCC';

std::string One(char c) { return std::string(1, c); }

std::string Label3(long v) { return IntStr(v, 3); }

// Whether the frame closes with its bottom-right corner.
enum class Corner { kOpen, kClosed };

// The frame; the bottom-right corner only where asked for.
void DrawFrame(Surface& s, const Diagram& d, const DisplayChars& ch, Corner bottom_right) {
  s.Put(d.top, d.left, std::string(d.right - d.left + 1, ch[kTopBorder]));
  for (int r = d.top; r <= d.bottom - 1; ++r) s.Put(r, d.right, One(ch[kRightBorder]));
  s.Put(d.bottom, d.left, std::string(d.right - d.left, ch[kBottomBorder]));
  for (int r = d.top; r <= d.bottom; ++r) s.Put(r, d.left, One(ch[kLeftBorder]));
  s.Put(d.top, d.left, One(ch[kTopLeft]));
  s.Put(d.top, d.right, One(ch[kTopRight]));
  s.Put(d.bottom, d.left, One(ch[kBottomLeft]));
  if (bottom_right == Corner::kClosed) s.Put(d.bottom, d.right, One(ch[kBottomRight]));
}

// The two mean lines through the cell of the means, and their crossing; the
// vertical line is drawn cell by cell. Leaves the means' cell in d.
void DrawMeanLines(Surface& s, Diagram& d, const PairBlock& p, const DisplayChars& ch) {
  CellOf(d, p.mean_x, p.mean_y);
  s.Put(d.row, d.left, std::string(d.right - d.left + 1, ch[kMeanRow]));
  for (int r = d.top; r <= d.bottom; ++r) {
    s.Put(r, d.col, One(ch[kMeanColumn]));
    s.Pause(1);
  }
  s.Put(d.row, d.col, One(ch[kCrossing]));
}

void DrawPoints(Surface& s, Diagram& d, const ScatterFigures& f, int mode,
                const DisplayChars& ch) {
  for (const ScatterPoint& pt : f.points) {
    CellOf(d, pt.x, pt.y);
    s.Put(d.row, d.col, One(mode == 3 ? CountMark(pt.count) : ch[kPoint]));
    s.Pause(1);
  }
}

// The decimal form of a mean label: one decimal, no leading blanks, a blank
// behind; pos is the index of its decimal point.
std::string MeanLabel(double v, int* pos) {
  std::string t = TrimLeft(RealStr(v, 5, 1)) + " ";
  const size_t dot = t.find('.');
  *pos = dot == std::string::npos ? 0 : static_cast<int>(dot);
  return t;
}

}  // namespace

char CountMark(int count) {
  if (count > 10) return '#';
  if (count == 10) return '0';
  return static_cast<char>('0' + (count < 0 ? 0 : count));
}

void DrawScreenDiagram(Surface& s, Diagram& d, const ScatterFigures& f, int mode,
                       const DisplayChars& ch) {
  const PairBlock& p = f.p;
  d.point = ch[kPoint];
  DrawFrame(s, d, ch, Corner::kOpen);
  DrawMeanLines(s, d, p, ch);
  const int mean_col = d.col, mean_row = d.row;
  s.Pause(5);

  // Ticks: labels that equal the mean (rounded or cut) are left out, the
  // mean has a label of its own.
  const long mx_round = RoundEven(p.mean_x), mx_cut = Truncate(p.mean_x);
  const long my_round = RoundEven(p.mean_y), my_cut = Truncate(p.mean_y);
  long step = d.tick_x;
  while (step > d.RX / 2) step /= 2;
  if (step > 0) {
    for (long x = d.X0; x < d.x_max; x += step) {
      CellOf(d, static_cast<double>(x), static_cast<double>(d.Y0));
      if (d.rx != mx_round && d.rx != mx_cut) PutLabelEnding(s, d.label, d.col, Label3(d.rx));
    }
  }
  step = d.tick_y;
  while (step > d.RY / 2) step /= 2;
  if (step > 0) {
    for (long y = d.Y0; y < d.y_max; y += step) {
      CellOf(d, static_cast<double>(d.X0), static_cast<double>(y));
      if (d.ry != my_round && d.ry != my_cut) PutLabel(s, d.row, 1, Label3(d.ry));
    }
  }
  s.TraceWait();

  // End labels: the origins and the maxima.
  CellOf(d, static_cast<double>(d.X0), static_cast<double>(d.Y0));
  PutLabel(s, d.row, 1, Label3(d.ry));
  PutLabel(s, d.label, d.left - 1, Label3(d.rx));
  CellOf(d, static_cast<double>(d.x_max), static_cast<double>(d.y_max));
  PutLabel(s, d.row, 1, Label3(d.ry));
  PutLabel(s, d.label, d.right - 3, Label3(d.rx));
  s.TraceWait();

  // Mean labels: the decimal point of mean X in the mean's column.
  int dot = 0;
  const std::string mx = MeanLabel(p.mean_x, &dot);
  PutLabel(s, d.label, mean_col - dot, mx);
  PutLabel(s, mean_row, 1, MeanLabel(p.mean_y, &dot));
  s.TraceWait();
  s.Pause(5);

  DrawPoints(s, d, f, mode, ch);

  // The regression line's ends, marked on the borders of their rows.
  for (int end = 0; end < 2; ++end) {
    const long x = end == 0 ? d.X0 : d.x_max;
    CellOf(d, static_cast<double>(x), Fitted(p, static_cast<double>(x)));
    s.Put(d.row, d.col, "*");
    if (d.ry != my_round && d.ry != my_cut) PutLabel(s, d.row, 1, Label3(d.ry));
    if (end == 0)
      s.Put(d.row, d.left, One(ch[kRightBorder]));
    else
      s.Put(d.row, d.right, One(ch[kLeftBorder]));
  }
  s.Pause(5);
}

void DrawPortrait(Surface& s, Diagram& d, const ScatterFigures& f, int mode,
                  const DisplayChars& ch) {
  const PairBlock& p = f.p;
  d.point = ch[kPoint];
  DrawFrame(s, d, ch, Corner::kClosed);
  DrawMeanLines(s, d, p, ch);

  // The origins, the maxima and the means label both axes.
  const double at[3][2] = {{static_cast<double>(d.X0), static_cast<double>(d.Y0)},
                           {static_cast<double>(d.x_max), static_cast<double>(d.y_max)},
                           {p.mean_x, p.mean_y}};
  for (const auto& xy : at) {
    CellOf(d, xy[0], xy[1]);
    PutLabel(s, d.row, 1, Label3(d.ry));
    PutLabel(s, d.label, d.col, Label3(d.rx));
  }

  DrawPoints(s, d, f, mode, ch);

  for (int end = 0; end < 2; ++end) {
    const long x = end == 0 ? d.X0 : d.x_max;
    CellOf(d, static_cast<double>(x), Fitted(p, static_cast<double>(x)));
    s.Put(d.row, d.col, "*");
    if (end == 0)
      s.Put(d.row, d.left, One(kPortraitLeftEnd));
    else
      s.Put(d.row, d.right, One(kPortraitRightEnd));
    PutLabel(s, d.row, 1, Label3(d.ry));
  }
}

}  // namespace zq
