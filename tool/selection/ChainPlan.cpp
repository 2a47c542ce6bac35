// The frame: the drawing's axis angle turns it, x along the axis and y across it; every point is
// taken into it with the geometry helpers' rotation and turned back the same way. The lines that
// take part, the points each side sees and the rows are found in the frame; each span is then the
// single run's dimension of a measured line lying on its row, so its value, markers and their fit
// are exactly the single run's. Only the extension lines are the chains' own: one per chain
// point, from the seen point nearest to the side, written once however many dimensions use it.
//
// Points and coordinates coincide within 1e-6 of the selection's extent (noise such as
// 27999.99999999 for 28000); every threshold of the single run stays as it is.
//
// Records: side by side (top, bottom, left, right), each side's extension lines in the order of
// its chain, then its dimensions: the spans of the first row in order, then the overall.
#include "ChainPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "../../exchange/HostRules.h"
#include "../plan/DimensionSteps.h"
#include "../plan/LinePlan.h"
#include "../plan/Measured.h"
#include "../plan/ValueText.h"
#include "AllLinesPlan.h"
#include "Coincide.h"
#include "TakingPart.h"
#include "ValueLayout.h"
#include "Visibility.h"

const char16_t kInsideRectangleMessage[] =
    u"寸法線の位置は図形に外接する四角形の外側に指示して下さい";
const char16_t kNoSideMessage[] = u"寸法を記入する辺が選ばれていません";

namespace {

using LD = long double;

// How many rows beyond its own the layout may move a dimension to.
constexpr int kFurtherRows = 3;

constexpr size_t kNone = std::numeric_limits<size_t>::max();

// The frame turned by the axis angle.
struct TFrame {
  double angle = 0;
  TVec In(TPoint p) const {
    TPoint q;
    RotatePoint(p.x, p.y, 0, 0, -angle, q.x, q.y);
    return Vec(q);
  }
  TPoint Out(TVec p) const {
    TPoint q;
    RotatePoint(static_cast<double>(p.x), static_cast<double>(p.y), 0, 0, angle, q.x, q.y);
    return q;
  }
};

bool AcrossX(TSide side) {
  return side == TSide::Top || side == TSide::Bottom;
}

// A point's coordinate along a side, and how far it lies towards the side.
LD Along(TSide side, TVec p) {
  return AcrossX(side) ? p.x : p.y;
}
LD Towards(TSide side, TVec p) {
  return Dot(p, Outwards(side));
}

// The frame point at `along` on the line `depth` towards the side.
TVec OnRow(TSide side, LD along, LD depth) {
  const TVec o = Outwards(side);
  return AcrossX(side) ? TVec{along, depth * o.y} : TVec{depth * o.x, along};
}

// A chain point: its coordinate along the side, and the seen point of that coordinate nearest to
// the side, where its extension line starts.
struct TChainPoint {
  LD along = 0;
  TVec foot;
};

// The coordinates of the points a side sees, sorted, coinciding ones merged.
std::vector<TChainPoint> Chain(TSide side, const std::vector<TVec>& points,
                               const std::vector<std::array<bool, 4>>& seen, size_t sideIndex,
                               LD eps) {
  std::vector<TVec> visible;
  for (size_t i = 0; i < points.size(); ++i) {
    if (seen[i][sideIndex]) visible.push_back(points[i]);
  }
  std::sort(visible.begin(), visible.end(), [side](TVec a, TVec b) {
    return Along(side, a) < Along(side, b) ||
           (Along(side, a) == Along(side, b) && Towards(side, a) > Towards(side, b));
  });
  std::vector<TChainPoint> chain;
  LD last = 0;
  for (const TVec& p : visible) {
    const LD at = Along(side, p);
    if (chain.empty() || at - last > eps) {
      chain.push_back({at, p});
    } else if (Towards(side, p) > Towards(side, chain.back().foot)) {
      chain.back() = {at, p};
    }
    last = at;
  }
  return chain;
}

// What the layout needs to know of each dimension of the chains.
struct TChainDimension {
  size_t side = 0;     // index into the planned sides
  size_t from = 0;     // its span's first chain point
  size_t to = 0;       // and last
  bool outer = false;  // its span begins or ends the chain
};

struct TPlannedSide {
  TSide side;
  std::vector<TChainPoint> chain;
  std::vector<size_t> extension;  // the item of each chain point's extension line, or kNone
};

class TChainPlanner {
 public:
  TChainPlanner(const TJGdata& g, const TDimSettings& s) : g_(g), s_(s) {
    frame_.angle = g.Jikukaku;
    d_ = DrawingDistances(g, s);
    spacing_ = RowSpacing(DimensionTextType(g, s.TextType).size.mh, d_);
  }

  TRunPlan Plan() {
    TRunPlan run;
    if (!g_.IPoints[2].flg) return Refused(kNoPointMessage);
    if (!s_.ChainTop && !s_.ChainBottom && !s_.ChainLeft && !s_.ChainRight) {
      return Refused(kNoSideMessage);
    }
    if (!FindLines()) return Refused(kZeroLengthMessage);

    // The rectangle around the lines that take part, and point 2's distance beyond it.
    const TVec P = frame_.In({g_.IPoints[2].x, g_.IPoints[2].y});
    LD beyond = -std::numeric_limits<LD>::infinity();
    for (const TSide side : kSides) beyond = std::max(beyond, Towards(side, P) - Edge(side));
    if (!(beyond > eps_)) return Refused(kInsideRectangleMessage);
    d_row_ = beyond;

    const std::vector<std::array<bool, 4>> seen = SeenFrom(part_.points, part_.closed, eps_);
    for (size_t k = 0; k < 4; ++k) {
      const TSide side = kSides[k];
      if (!Chosen(side, P)) continue;
      TPlannedSide planned{side, Chain(side, part_.points, seen, k, eps_), {}};
      if (planned.chain.size() < 2) continue;
      PlanSide(run, planned);
    }
    if (dimensions_.empty()) return Refused(kZeroLengthMessage);

    // The picture shows the whole selection in grey, what takes part and what does not.
    for (const TSegment& line : drawing_) run.measured.push_back(line);
    for (int i = 0; i < g_.EntArcN; ++i) {
      const TJwwEntArc& arc = g_.EntArc[static_cast<size_t>(i)];
      if (IsCircular(arc)) run.measured.push_back(ArcAtCurrentScale(g_, arc));
    }
    for (int i = 0; i < g_.EntCircN; ++i) {
      run.measured.push_back(CircleAtCurrentScale(g_, g_.EntCirc[static_cast<size_t>(i)]));
    }
    const int overlaps = LayOutValues(run, drawing_, s_, d_.S,
                                      [this](const TRunPlan& r, size_t i) { return Moves(r, i); });
    run.notice = Notice(overlaps);
    return run;
  }

 private:
  static TRunPlan Refused(const char16_t* message) {
    TRunPlan run;
    run.message = message;
    return run;
  }

  // The solid lines of non-zero length, in the frame, and those of them that take part.
  bool FindLines() {
    drawing_ = LinesAtCurrentScale(g_);
    std::vector<TSegment> solid;
    for (size_t i = 0; i < drawing_.size(); ++i) {
      if (g_.EntLine[i].att.Ltp != 1) continue;
      const TSegment& s = drawing_[i];
      solid.push_back({Stored(frame_.In(s.p1)), Stored(frame_.In(s.p2))});
    }
    if (solid.empty()) return false;
    eps_ = CoincideTolerance(BoxOfLines(solid));
    std::erase_if(solid, [this](const TSegment& s) {
      return !(Length(Vec(s.p2) - Vec(s.p1)) > eps_) || !std::isfinite(s.p1.x) ||
             !std::isfinite(s.p1.y) || !std::isfinite(s.p2.x) || !std::isfinite(s.p2.y);
    });
    if (solid.empty()) return false;
    part_ = LinesTakingPart(solid, eps_);
    if (part_.lines.empty()) return false;
    const TBox rectangle = BoxOfLines(part_.lines);
    low_ = rectangle.low;
    high_ = rectangle.high;
    return true;
  }

  // How far the rectangle around the plan reaches towards a side.
  LD Edge(TSide side) const { return std::max(Towards(side, low_), Towards(side, high_)); }

  // The side is drawn: chosen in the dialog and, when all lines lie on one line, the one point 2
  // lies beyond.
  bool Chosen(TSide side, TVec P) const {
    const bool chosen = side == TSide::Top      ? s_.ChainTop
                        : side == TSide::Bottom ? s_.ChainBottom
                        : side == TSide::Left   ? s_.ChainLeft
                                                : s_.ChainRight;
    if (!chosen) return false;
    const TVec centre = 0.5L * (low_ + high_);
    if (high_.y - low_.y <= eps_ && AcrossX(side)) {
      return (side == TSide::Top) == (P.y > centre.y);
    }
    if (high_.x - low_.x <= eps_ && !AcrossX(side)) {
      return (side == TSide::Right) == (P.x > centre.x);
    }
    return true;
  }

  // How far row `row` (0 the first) of a side lies towards it.
  LD RowDepth(TSide side, int row) const { return Edge(side) + d_row_ + row * spacing_; }

  // The single run's dimension of the measured line from `from` to `to` along the row.
  bool PlanSpan(TSide side, LD from, LD to, int row, TDimPlan& plan) const {
    const LD depth = RowDepth(side, row);
    const TPoint P1 = frame_.Out(OnRow(side, from, depth)), P2 = frame_.Out(OnRow(side, to, depth));
    TExtensionPair none;
    return PlanDimension(g_, TSegment{P1, P2}, P1, s_, plan, none) == TNoDimension::None;
  }

  // The extension line of a chain point out to row `row`, if the single run would draw one.
  std::optional<TSegment> ExtensionTo(TSide side, const TChainPoint& p, int row) const {
    const bool acrossX = AcrossX(side);
    const LD foot = acrossX ? p.foot.y : p.foot.x;
    const TVec row0 = OnRow(side, p.along, RowDepth(side, row));
    const LD dimension = acrossX ? row0.y : row0.x;
    if (!ExtensionLinesDrawn(foot, dimension, d_.G)) return std::nullopt;
    return ExtensionLine(foot, dimension, d_.G, d_.F, [&](LD v) {
      return frame_.Out(acrossX ? TVec{p.foot.x, v} : TVec{v, p.foot.y});
    });
  }

  void PlanSide(TRunPlan& run, TPlannedSide planned) {
    const TSide side = planned.side;
    const std::vector<TChainPoint>& chain = planned.chain;
    const size_t last = chain.size() - 1;
    // A chain of one span draws it once, in the overall's row (the first without the overall).
    const bool spans = last > 1;
    const bool overall = s_.ChainOverall || !spans;
    const int overallRow = s_.ChainOverall ? 1 : 0;
    planned.extension.assign(chain.size(), kNone);
    for (size_t k = 0; k < chain.size(); ++k) {
      const bool end = k == 0 || k == last;
      const int reach = end && overall ? overallRow : 0;
      if (const std::optional<TSegment> line = ExtensionTo(side, chain[k], reach)) {
        planned.extension[k] = run.items.size();
        run.items.emplace_back(std::in_place_type<TExtensionLine>,
                               TExtensionLine{*line, "an extension line of the chain"});
      }
    }
    const size_t sideIndex = sides_.size();
    const auto add = [&](size_t from, size_t to, int row) {
      TDimPlan plan;
      if (!PlanSpan(side, chain[from].along, chain[to].along, row, plan)) return;
      dimensions_[run.items.size()] = {sideIndex, from, to, from == 0 || to == last};
      run.items.emplace_back(std::in_place_type<TDimPlan>, plan);
    };
    if (spans) {
      for (size_t k = 0; k < last; ++k) add(k, k + 1, 0);
    }
    if (overall) add(0, last, overallRow);
    sides_.push_back(std::move(planned));
  }

  // The dimension of chain span `c` on row `row`, its extension lines reaching that row.
  std::optional<TAlternative> SpanOnRow(const TRunPlan& run, const TChainDimension& c,
                                        int row) const {
    const TPlannedSide& planned = sides_[c.side];
    TDimPlan plan;
    if (!PlanSpan(planned.side, planned.chain[c.from].along, planned.chain[c.to].along, row,
                  plan)) {
      return std::nullopt;
    }
    TAlternative moved{plan, {}};
    for (const size_t k : {c.from, c.to}) {
      const size_t at = planned.extension[k];
      if (at == kNone) continue;
      const std::optional<TSegment> longer = ExtensionTo(planned.side, planned.chain[k], row);
      const TSegment& now = std::get<TExtensionLine>(run.items[at]).line;
      if (longer &&
          Towards(planned.side, frame_.In(longer->p2)) > Towards(planned.side, frame_.In(now.p2))) {
        moved.extensions.push_back({at, *longer});
      }
    }
    return moved;
  }

  // Where a dimension of the chains may go instead: its value lifted clear of its own markers,
  // slid along its line, staggered, beside an end of its line (the chain's outer end first), then
  // the dimension on a row further out, centred and then beside its ends, with its extension
  // lines reaching that row.
  std::vector<TMove> Moves(const TRunPlan& run, size_t item) const {
    const auto found = dimensions_.find(item);
    if (found == dimensions_.end()) return {};
    const TChainDimension c = found->second;
    const TDimPlan current = std::get<TDimPlan>(run.items[item]);
    const bool firstPastEnd2 = !(c.outer && c.from == 0);
    std::vector<TMove> moves = ValueMoves(current, firstPastEnd2, s_, d_);
    const int outermost = s_.ChainOverall ? 1 : 0;
    for (int row = outermost + 1; row <= outermost + kFurtherRows; ++row) {
      AddReplanned(
          moves, [this, &run, c, row] { return SpanOnRow(run, c, row); }, firstPastEnd2, s_, d_);
    }
    return moves;
  }

  std::u16string Notice(int overlaps) const {
    std::u16string notice = u"外周寸法を記入しました（寸法 " +
                            IntToText(static_cast<int>(dimensions_.size())) + u"、全体 " +
                            NumberWithUnit(static_cast<double>(high_.x - low_.x), s_) + u" × " +
                            NumberWithUnit(static_cast<double>(high_.y - low_.y), s_);
    if (overlaps > 0) notice += u"、重なり " + IntToText(overlaps) + u" 箇所";
    return notice + u"）";
  }

  const TJGdata& g_;
  const TDimSettings& s_;
  TFrame frame_;
  TDrawingDistances d_;
  LD spacing_ = 0;
  LD eps_ = 0;
  LD d_row_ = 0;
  // Every line of the selection at the current scale, which no value may touch.
  std::vector<TSegment> drawing_;
  TTakingPart part_;
  TVec low_, high_;
  std::vector<TPlannedSide> sides_;
  std::map<size_t, TChainDimension> dimensions_;
};

}  // namespace

TRunPlan PlanChains(const TJGdata& g, const TDimSettings& s) {
  return TChainPlanner(g, s).Plan();
}
