#include "ValueLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "../../helpers/MyFunc.h"
#include "../plan/DimensionSteps.h"
#include "../plan/Markers.h"
#include "../plan/Measured.h"
#include "CellGrid.h"

namespace {

using LD = long double;

// The clearance a value keeps from what it must not touch, as a share of its height.
constexpr LD kClearance = 0.1L;
// A dimension arc is checked as this many straight pieces.
constexpr int kArcPieces = 32;

constexpr size_t kNoOwner = std::numeric_limits<size_t>::max();

// One thing a value must keep clear of: a segment, or the box of a point marker. `ownLine` marks
// the dimension line (or arc) of the dimension that owns it, with what continues it: its own
// value stands on it by design.
struct TShape {
  bool isBox = false;
  TVec a, b;
  TOrientedBox box;
  size_t owner = kNoOwner;
  bool ownLine = false;
  bool alive = true;
  TBox bounds;  // set when the shape joins the layout
};

TShape Segment(TVec a, TVec b, size_t owner, bool ownLine) {
  TShape shape;
  shape.a = a;
  shape.b = b;
  shape.owner = owner;
  shape.ownLine = ownLine;
  return shape;
}

TVec Unit(TVec v) {
  const LD len = Length(v);
  return len > 0 ? TVec{v.x / len, v.y / len} : TVec{1, 0};
}

TVec Left(TVec v) {
  return {-v.y, v.x};
}

// The box's corners, in order.
void Corners(const TOrientedBox& b, TVec out[4]) {
  out[0] = b.at;
  out[1] = b.at + b.length * b.along;
  out[2] = out[1] + b.height * b.up;
  out[3] = b.at + b.height * b.up;
}

// The axis-parallel box around an oriented box widened by `margin` along its own axes, whose
// corners then reach margin × (|cos| + |sin|) further along each axis of the drawing.
TBox Bounds(const TOrientedBox& b, LD margin) {
  TVec c[4];
  Corners(b, c);
  const LD reach = margin * (std::fabs(b.along.x) + std::fabs(b.along.y));
  return Joined(BoxOf(c[0], c[1], reach), BoxOf(c[2], c[3], reach));
}

bool Finite(const TBox& b) {
  return std::isfinite(b.low.x) && std::isfinite(b.low.y) && std::isfinite(b.high.x) &&
         std::isfinite(b.high.y);
}

TBox Bounds(const TShape& s, LD margin) {
  return s.isBox ? Bounds(s.box, margin) : BoxOf(s.a, s.b, margin);
}

// The segment from a to b meets the box widened by `c` on every side.
bool Meets(const TOrientedBox& box, TVec a, TVec b, LD c) {
  const TVec pa = a - box.at, pb = b - box.at;
  const LD u0 = Dot(pa, box.along), v0 = Dot(pa, box.up);
  const LD du = Dot(pb, box.along) - u0, dv = Dot(pb, box.up) - v0;
  LD t0 = 0, t1 = 1;
  // Liang-Barsky: clip the segment's parameter to each of the four slabs.
  const auto clip = [&](LD p, LD q) {
    if (p == 0) return q >= 0;
    const LD r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  return clip(-du, u0 + c) && clip(du, box.length + c - u0) && clip(-dv, v0 + c) &&
         clip(dv, box.height + c - v0) && t0 <= t1;
}

// The segment p-q runs along the segment a-b: both its ends lie within `c` of a-b's carrier and
// they share more than `c` of a-b's length.
bool RunsAlong(TVec p, TVec q, TVec a, TVec b, LD c) {
  const TVec d = b - a;
  const LD len = Length(d);
  if (!(len > 0)) return false;
  if (std::fabs(Cross(d, p - a)) / len > c || std::fabs(Cross(d, q - a)) / len > c) return false;
  const LD s = Dot(p - a, d) / len, t = Dot(q - a, d) / len;
  return std::min(std::max(s, t), len) - std::max(std::min(s, t), LD(0)) > c;
}

// Two boxes overlap, each widened by its own clearance (separating axes).
bool Overlap(const TOrientedBox& p, LD cp, const TOrientedBox& q, LD cq) {
  TVec a[4], b[4];
  Corners(p, a);
  Corners(q, b);
  for (const TVec axis : {p.along, p.up, q.along, q.up}) {
    LD aLow = Dot(a[0], axis), aHigh = aLow, bLow = Dot(b[0], axis), bHigh = bLow;
    for (int k = 1; k < 4; ++k) {
      aLow = std::min(aLow, Dot(a[k], axis));
      aHigh = std::max(aHigh, Dot(a[k], axis));
      bLow = std::min(bLow, Dot(b[k], axis));
      bHigh = std::max(bHigh, Dot(b[k], axis));
    }
    if (aHigh + cp + cq < bLow || bHigh + cp + cq < aLow) return false;
  }
  return true;
}

bool Touch(const TBox& a, const TBox& b) {
  return a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.y <= b.high.y && b.low.y <= a.high.y;
}

bool Hits(const TOrientedBox& box, LD c, const TShape& s) {
  return s.isBox ? Overlap(box, c, s.box, 0) : Meets(box, s.a, s.b, c);
}

LD Clearance(const TOrientedBox& box) {
  return kClearance * box.height;
}

// An arc record as straight pieces, as the record reads.
void AddArc(std::vector<TShape>& out, const TArcRecord& record, size_t owner) {
  const TArcSpan arc = ArcSpanOf(record);
  const LD start = Radians(arc.start), sweep = Radians(arc.sweep);
  const TVec c = Vec(arc.centre);
  TVec previous = c + static_cast<LD>(arc.r) * TVec{std::cos(start), std::sin(start)};
  for (int k = 1; k <= kArcPieces; ++k) {
    const LD a = start + sweep * k / kArcPieces;
    const TVec next = c + static_cast<LD>(arc.r) * TVec{std::cos(a), std::sin(a)};
    out.push_back(Segment(previous, next, owner, true));
    previous = next;
  }
}

// A point marker as the box its shape fills: a triangle or chevron with its tip on the point,
// the others centred on it.
TOrientedBox MarkerBox(const TMarkerPlan& m, const TDimSettings& s, double S) {
  const LD room = MarkerRoom(m.kind, s) * S;
  const LD a = static_cast<LD>(m.K) * std::numbers::pi_v<LD> / 180;
  const TVec along = {std::cos(a), std::sin(a)}, up = Left(along);
  const std::vector<TMarkerDesc>& table = MarkerTable();
  const TMarkerForm form = table[static_cast<size_t>(m.kind)].form;
  const bool pointed = form == TMarkerForm::Triangle || form == TMarkerForm::Chevron;
  const LD back = pointed ? room : room / 2, half = pointed ? room / 4 : room / 2;
  return {Vec(m.at) - back * along - half * up, along, up, room, 2 * half};
}

void AddMarker(std::vector<TShape>& out, const TMarkerPlan& m, const TDimSettings& s, double S,
               size_t owner) {
  if (const TPoint* E = std::get_if<TPoint>(&m.past)) {
    out.push_back(Segment(Vec(m.at), Vec(*E), owner, true));
  }
  if (const TArcRecord* arc = std::get_if<TArcRecord>(&m.past)) AddArc(out, *arc, owner);
  if (m.kind == kLineArrow) {
    out.push_back(Segment(Vec(m.at), Vec(m.wing1), owner, false));
    out.push_back(Segment(Vec(m.at), Vec(m.wing2), owner, false));
  } else if (m.kind > 0 && m.kind < static_cast<int>(MarkerTable().size())) {
    TShape shape;
    shape.isBox = true;
    shape.box = MarkerBox(m, s, S);
    shape.owner = owner;
    out.push_back(shape);
  }
}

// What a dimension draws but its value.
std::vector<TShape> ShapesOf(const TDimPlan& d, const TDimSettings& s, double S, size_t owner) {
  std::vector<TShape> out;
  if (d.arc) {
    AddArc(out, *d.arc, owner);
  } else {
    out.push_back(Segment(Vec(d.D1), Vec(d.D2), owner, true));
  }
  if (d.carried) out.push_back(Segment(Vec(d.carried->p1), Vec(d.carried->p2), owner, true));
  AddMarker(out, d.start, s, S, owner);
  AddMarker(out, d.end, s, S, owner);
  return out;
}

class TLayout {
 public:
  TLayout(TRunPlan& run, const std::vector<TSegment>& drawing, const TDimSettings& s, double S)
      : run_(run), s_(s), S_(S), byItem_(run.items.size()) {
    std::vector<TShape> all;
    for (size_t i = 0; i < run.items.size(); ++i) {
      for (const TShape& shape : Shapes(i, run.items[i])) all.push_back(shape);
    }
    for (const TSegment& line : drawing) {
      all.push_back(Segment(Vec(line.p1), Vec(line.p2), kNoOwner, false));
    }
    // The grids cover what is drawn, and room around it for values moved further out.
    TBox extent = {{0, 0}, {0, 0}};
    LD tallest = 0;
    bool first = true;
    for (const TShape& shape : all) {
      const TBox b = Bounds(shape, 0);
      if (!Finite(b)) continue;
      extent = first ? b : Joined(extent, b);
      first = false;
    }
    for (const TRunItem& item : run.items) {
      if (const TDimPlan* d = std::get_if<TDimPlan>(&item)) {
        tallest = std::max(tallest, ValueBox(*d, S).height);
      }
    }
    const LD room = 20 * tallest;
    extent = {{extent.low.x - room, extent.low.y - room},
              {extent.high.x + room, extent.high.y + room}};
    const size_t count = all.size() + run.items.size() + 1;
    const LD cell = std::sqrt((extent.high.x - extent.low.x) * (extent.high.y - extent.low.y) /
                              static_cast<LD>(count));
    shapeGrid_ = std::make_unique<TCellGrid>(extent, cell, 16 * count);
    valueGrid_ = std::make_unique<TCellGrid>(extent, cell, 16 * count);
    for (const TShape& shape : all) Add(shape);
  }

  int Run(const TMoves& moves) {
    int unfree = 0;
    for (size_t i = 0; i < run_.items.size(); ++i) {
      const TDimPlan* d = std::get_if<TDimPlan>(&run_.items[i]);
      if (!d) continue;
      const TOrientedBox box = ValueBox(*d, S_);
      if (Free(box, i, {}, {})) {
        Place(box);
        continue;
      }
      if (!TryMoves(i, moves)) {
        ++unfree;
        Place(box);
      }
    }
    return unfree;
  }

 private:
  std::vector<TShape> Shapes(size_t i, const TRunItem& item) const {
    if (const TExtensionLine* e = std::get_if<TExtensionLine>(&item)) {
      return {Segment(Vec(e->line.p1), Vec(e->line.p2), i, false)};
    }
    return ShapesOf(std::get<TDimPlan>(item), s_, S_, i);
  }

  void Add(const TShape& shape) {
    const size_t id = all_.size();
    all_.push_back(shape);
    all_.back().bounds = Bounds(shape, 0);
    if (shape.owner != kNoOwner) byItem_[shape.owner].push_back(id);
    if (Finite(all_.back().bounds)) shapeGrid_->Insert(id, all_.back().bounds);
  }

  void Place(const TOrientedBox& box) {
    const TBox b = Bounds(box, Clearance(box));
    if (!Finite(b)) return;
    valueGrid_->Insert(placed_.size(), b);
    placed_.push_back(box);
  }

  static bool Replaced(size_t owner, const std::vector<size_t>& replaced) {
    return std::find(replaced.begin(), replaced.end(), owner) != replaced.end();
  }

  // The value's box of dimension `own` is clear of every shape (but its own dimension line, the
  // shapes of the replaced items, and with `extra` in their place) and of every value placed.
  bool Free(const TOrientedBox& box, size_t own, const std::vector<size_t>& replaced,
            const std::vector<TShape>& extra) {
    const LD c = Clearance(box);
    const TBox area = Bounds(box, c);
    if (!Finite(area)) return true;
    const bool hitShape = shapeGrid_->Any(area, [&](size_t id) {
      const TShape& shape = all_[id];
      if (!shape.alive || !Touch(area, shape.bounds)) return false;
      if (shape.owner == own && shape.ownLine) return false;
      if (shape.owner != kNoOwner && Replaced(shape.owner, replaced)) return false;
      return Hits(box, c, shape);
    });
    if (hitShape) return false;
    for (const TShape& shape : extra) {
      if (!(shape.owner == own && shape.ownLine) && Hits(box, c, shape)) return false;
    }
    return !valueGrid_->Any(
        area, [&](size_t k) { return Overlap(box, c, placed_[k], Clearance(placed_[k])); });
  }

  // One of `lines` crosses a value already placed.
  bool CrossesPlaced(const std::vector<TShape>& lines) const {
    for (const TShape& shape : lines) {
      const TBox b = Bounds(shape, 0);
      if (Finite(b) && valueGrid_->Any(b, [&](size_t k) {
            return Hits(placed_[k], Clearance(placed_[k]), shape);
          })) {
        return true;
      }
    }
    return false;
  }

  // The line carried under a value beside its end runs along another dimension's line: the value
  // would then read as that dimension's (a chain's neighbouring span, a wall face's next piece).
  bool CarriedAlongAnother(const TDimPlan& d, size_t own, const std::vector<size_t>& replaced,
                           LD c) const {
    if (!d.carried) return false;
    const TVec a = Vec(d.carried->p1), b = Vec(d.carried->p2);
    const TBox area = BoxOf(a, b, c);
    if (!Finite(area)) return false;
    return shapeGrid_->Any(area, [&](size_t id) {
      const TShape& shape = all_[id];
      if (!shape.alive || shape.isBox || !shape.ownLine || shape.owner == own ||
          Replaced(shape.owner, replaced)) {
        return false;
      }
      return RunsAlong(shape.a, shape.b, a, b, c);
    });
  }

  bool TryMoves(size_t i, const TMoves& moves) {
    for (const TMove& move : moves(run_, i)) {
      const std::optional<TAlternative> found = move();
      if (!found) continue;
      const TAlternative& alt = *found;
      std::vector<size_t> replaced = {i};
      std::vector<TShape> extra = ShapesOf(alt.dim, s_, S_, i);
      for (const auto& [item, line] : alt.extensions) {
        replaced.push_back(item);
        extra.push_back(Segment(Vec(line.p1), Vec(line.p2), item, false));
      }
      const TOrientedBox box = ValueBox(alt.dim, S_);
      if (!Free(box, i, replaced, extra) || CrossesPlaced(extra) ||
          CarriedAlongAnother(alt.dim, i, replaced, Clearance(box))) {
        continue;
      }
      for (const size_t item : replaced) {
        for (const size_t id : byItem_[item]) all_[id].alive = false;
        byItem_[item].clear();
      }
      for (const TShape& shape : extra) Add(shape);
      run_.items[i] = alt.dim;
      for (const auto& [item, line] : alt.extensions) {
        std::get<TExtensionLine>(run_.items[item]).line = line;
      }
      Place(box);
      return true;
    }
    return false;
  }

  TRunPlan& run_;
  const TDimSettings& s_;
  const double S_;
  std::vector<TShape> all_;
  std::vector<std::vector<size_t>> byItem_;
  std::unique_ptr<TCellGrid> shapeGrid_, valueGrid_;
  std::vector<TOrientedBox> placed_;
};

}  // namespace

TOrientedBox ValueBox(const TDimPlan& d, double S) {
  const TVec along = Unit({d.dirX, d.dirY});
  return {Vec(d.T), along, Left(along), static_cast<LD>(MeasureText(d.text, d.W, d.D)) * S,
          static_cast<LD>(d.H) * S};
}

TDimPlan Lifted(const TDimPlan& d, const TDimSettings& s, const TDrawingDistances& distances) {
  const TOrientedBox box = ValueBox(d, distances.S);
  LD reach = 0;
  for (const TMarkerPlan* m : {&d.start, &d.end}) {
    if (m->kind == kLineArrow) {
      reach = std::max(reach, static_cast<LD>(s.ArrowLen) * distances.S *
                                  std::fabs(std::sin(s.ArrowAngle * std::numbers::pi_v<LD> / 180)));
    } else if (m->kind > 0 && m->kind < static_cast<int>(MarkerTable().size())) {
      reach = std::max(reach, MarkerBox(*m, s, distances.S).height / 2);
    }
  }
  // Clear of them by a quarter of the clearance beyond the clearance every check keeps.
  const LD t = distances.t, need = reach + 1.25L * Clearance(box);
  TDimPlan moved = d;
  if (std::fabs(t) < need) {
    moved.T = Stored(Vec(d.T) + (t >= 0 ? 1 : -1) * (need - std::fabs(t)) * box.up);
  }
  return moved;
}

TDimPlan Slid(const TDimPlan& d, LD offset, double S) {
  TDimPlan moved = d;
  moved.T = Stored(Vec(d.T) + offset * ValueBox(d, S).along);
  return moved;
}

std::vector<LD> SlideOffsets(const TDimPlan& d, double S) {
  constexpr int kQuarters = 4;
  const LD length = ValueBox(d, S).length;
  const LD room = (Length(Vec(d.D2) - Vec(d.D1)) - length) / 2;
  std::vector<LD> offsets;
  if (!(room > 0)) return offsets;
  for (int k = 1; k <= kQuarters && k * length / 4 < room; ++k) {
    offsets.push_back(k * length / 4);
    offsets.push_back(-k * length / 4);
  }
  offsets.push_back(room);
  offsets.push_back(-room);
  return offsets;
}

long double RowSpacing(double H, const TDrawingDistances& distances) {
  constexpr LD kTextLinesPerRow = 3;
  return kTextLinesPerRow * H * distances.S + 2 * std::fabs(static_cast<LD>(distances.t));
}

TDimPlan Staggered(const TDimPlan& d, const TDrawingDistances& distances) {
  const TOrientedBox box = ValueBox(d, distances.S);
  const LD t = distances.t;
  const LD step = (box.height + std::fabs(t)) * (t >= 0 ? 1 : -1);
  TDimPlan moved = d;
  moved.T = Stored(Vec(d.T) + step * box.up);
  return moved;
}

TDimPlan Beside(const TDimPlan& d, bool pastEnd2, const TDimSettings& s,
                const TDrawingDistances& distances) {
  const TOrientedBox box = ValueBox(d, distances.S);
  const TVec line = Unit(Vec(d.D2) - Vec(d.D1));
  const TVec end = Vec(pastEnd2 ? d.D2 : d.D1), out = pastEnd2 ? line : -1 * line;
  const TMarkerPlan& marker = pastEnd2 ? d.end : d.start;
  // Clear of the marker and of the line's continuation past it, and half a text line more.
  LD gap = MarkerRoom(marker.kind, s) * distances.S;
  if (!std::holds_alternative<std::monostate>(marker.past)) gap = std::max(gap, LD(distances.g));
  gap += box.height / 2;
  const TVec nearEdge = end + gap * out, farEdge = nearEdge + box.length * out;
  // The value reads from whichever edge its reading direction starts at.
  const TVec start = Dot(farEdge - nearEdge, box.along) > 0 ? nearEdge : farEdge;
  TDimPlan moved = d;
  moved.T = Stored(start + static_cast<LD>(distances.t) * box.up);
  moved.carried = TSegment{Stored(end), Stored(farEdge)};
  return moved;
}

std::vector<TMove> ValueMoves(const TDimPlan& d, bool firstPastEnd2, const TDimSettings& s,
                              const TDrawingDistances& distances) {
  std::vector<TMove> moves;
  moves.push_back([d, &s, distances] { return TAlternative{Lifted(d, s, distances), {}}; });
  for (const LD offset : SlideOffsets(d, distances.S)) {
    moves.push_back([d, offset, S = distances.S] { return TAlternative{Slid(d, offset, S), {}}; });
  }
  moves.push_back([d, distances] { return TAlternative{Staggered(d, distances), {}}; });
  for (const bool pastEnd2 : {firstPastEnd2, !firstPastEnd2}) {
    moves.push_back([d, pastEnd2, &s, distances] {
      return TAlternative{Beside(d, pastEnd2, s, distances), {}};
    });
  }
  return moves;
}

void AddReplanned(std::vector<TMove>& moves, TMove replan, bool firstPastEnd2,
                  const TDimSettings& s, const TDrawingDistances& distances) {
  const auto once = std::make_shared<std::optional<std::optional<TAlternative>>>();
  const TMove planned = [replan = std::move(replan), once] {
    if (!*once) *once = replan();
    return **once;
  };
  moves.push_back(planned);
  for (const bool pastEnd2 : {firstPastEnd2, !firstPastEnd2}) {
    moves.push_back([planned, pastEnd2, &s, distances] {
      std::optional<TAlternative> moved = planned();
      if (moved) moved->dim = Beside(moved->dim, pastEnd2, s, distances);
      return moved;
    });
  }
}

int LayOutValues(TRunPlan& run, const std::vector<TSegment>& drawing, const TDimSettings& s,
                 double S, const TMoves& moves) {
  TLayout layout(run, drawing, s, S);
  return layout.Run(moves);
}
