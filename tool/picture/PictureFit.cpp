// The extent of a picture and its fitting onto a pane's pixels.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Picture.h"

namespace {

// The share of the extent's longer side left free on each side.
constexpr double kMarginShare = 0.08;

class TCover {
 public:
  void Add(double x, double y) {
    box_.x1 = std::min(box_.x1, x);
    box_.y1 = std::min(box_.y1, y);
    box_.x2 = std::max(box_.x2, x);
    box_.y2 = std::max(box_.y2, y);
  }
  void Add(const TPreviewPoint& p) { Add(p.x, p.y); }

  // An arc covers its two ends, as the picture carries them, and every quarter point of the
  // circle that it passes.
  void Add(const TPicArc& a) {
    const double deg = std::numbers::pi / 180;
    if (a.sweep >= 360) {
      Add(a.centre.x - a.r, a.centre.y - a.r);
      Add(a.centre.x + a.r, a.centre.y + a.r);
      return;
    }
    const auto at = [&](double angle) {
      Add(a.centre.x + a.r * std::cos(angle * deg), a.centre.y + a.r * std::sin(angle * deg));
    };
    Add(a.from);
    Add(a.to);
    for (double quarter = std::ceil(a.start / 90) * 90; quarter < a.start + a.sweep;
         quarter += 90) {
      at(quarter);
    }
  }

  // A text covers the rectangle of its length and height on its base line.
  void Add(const TPicText& t) {
    const double a = t.angle * std::numbers::pi / 180;
    const double ux = std::cos(a), uy = std::sin(a);
    Add(t.at.x, t.at.y);
    Add(t.at.x + t.length * ux, t.at.y + t.length * uy);
    Add(t.at.x - t.height * uy, t.at.y + t.height * ux);
    Add(t.at.x + t.length * ux - t.height * uy, t.at.y + t.length * uy + t.height * ux);
  }

  const TPicBox& Box() const { return box_; }

 private:
  TPicBox box_{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
               -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
};

}  // namespace

TPicBox Extent(const TPicture& picture) {
  TCover cover;
  if (!picture.message.empty()) return cover.Box();
  for (const TPicLine& l : picture.lines) {
    cover.Add(l.p1);
    cover.Add(l.p2);
  }
  for (const TPicPolygon& p : picture.polygons) {
    for (const TPreviewPoint& c : p.points) cover.Add(c);
  }
  // A curve stays inside its control points.
  for (const TPicCurve& c : picture.curves) {
    for (const TPreviewPoint& p : c.points) cover.Add(p);
  }
  for (const TPicArc& a : picture.arcs) cover.Add(a);
  for (const TPreviewPoint& p : picture.points) cover.Add(p);
  for (const TPicText& t : picture.texts) cover.Add(t);
  return cover.Box();
}

double Margin(const TPicBox& extent) {
  const double w = extent.x2 - extent.x1, h = extent.y2 - extent.y1;
  // A drawing without extent (a single point) still gets a view of one unit around it.
  return (w > 0 || h > 0 ? std::max(w, h) : 1) * kMarginShare;
}

TPicture Fitted(const TPicture& picture, double width, double height) {
  const TPicBox e = Extent(picture);
  if (e.Empty()) return picture;
  const double margin = Margin(e);
  const double k =
      std::min(width / (e.x2 - e.x1 + 2 * margin), height / (e.y2 - e.y1 + 2 * margin));
  const double cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2;
  const auto map = [&](TPreviewPoint& p) {
    p = {width / 2 + (p.x - cx) * k, height / 2 - (p.y - cy) * k};
  };
  TPicture out = picture;
  for (TPicLine& l : out.lines) {
    map(l.p1);
    map(l.p2);
  }
  for (TPicPolygon& p : out.polygons) {
    for (TPreviewPoint& c : p.points) map(c);
  }
  for (TPicCurve& c : out.curves) {
    for (TPreviewPoint& p : c.points) map(p);
  }
  for (TPicArc& a : out.arcs) {
    map(a.centre);
    map(a.from);
    map(a.to);
    a.r *= k;
  }
  for (TPreviewPoint& p : out.points) map(p);
  for (TPicText& t : out.texts) {
    map(t.at);
    t.height *= k;
    t.length *= k;
    for (TPicGlyph& g : t.glyphs) map(g.at);
  }
  return out;
}
