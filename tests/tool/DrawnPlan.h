// Plans drawn as architects, surveyors and machinists draw them, as the host writes a range
// selection of them: lines with their line types (solid walls, chain-line grids, ...), circles
// and arcs, texts; then the planned run of a mode on that model.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HostFile.h"
#include "helpers/MyFunc.h"
#include "helpers/platform/Platform.h"
#include "tool/plan/RunPlan.h"

class TDrawnPlan {
 public:
  // A line of line type `type` (1 solid, 2 to 4 dotted, 5 to 8 chain lines).
  TDrawnPlan& Line(double x1, double y1, double x2, double y2, int type = 1) {
    Type(type);
    Turn(x1, y1);
    Turn(x2, y2);
    records_.push_back(" " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2));
    return *this;
  }
  // The closed polygon through the corners.
  TDrawnPlan& Polygon(const std::vector<std::pair<double, double>>& corners, int type = 1) {
    for (size_t i = 0; i < corners.size(); ++i) {
      const auto& a = corners[i];
      const auto& b = corners[(i + 1) % corners.size()];
      Line(a.first, a.second, b.first, b.second, type);
    }
    return *this;
  }
  TDrawnPlan& Circle(double x, double y, double r) {
    Type(1);
    Turn(x, y);
    records_.push_back("ci " + Num(x) + " " + Num(y) + " " + Num(r));
    return *this;
  }
  TDrawnPlan& Arc(double x, double y, double r, double from, double to) {
    Type(1);
    Turn(x, y);
    from += turn_;
    to += turn_;
    records_.push_back("ci " + Num(x) + " " + Num(y) + " " + Num(r) + " " + Num(from) + " " +
                       Num(to) + " 1 0");
    return *this;
  }
  TDrawnPlan& Text(double x, double y, const std::string& text) {
    Turn(x, y);
    records_.push_back("ch " + Num(x) + " " + Num(y) + " 10 0 \"" + text);
    return *this;
  }
  // Every line turned by `degrees` about the origin from here on.
  TDrawnPlan& Turned(double degrees) {
    turn_ = degrees;
    return *this;
  }
  const std::vector<std::string>& Records() const { return records_; }

  // The host's exchange file of this range selection at 1:100 with point 2 (none when `point`
  // is empty) and the drawing's axis angle.
  std::vector<std::string> HostRecords(const std::string& point, double axis = 0) const {
    std::vector<std::string> file = HostEnvironment(kAllAt100);
    file[1] = "hk " + Num(axis);
    if (!point.empty()) file.push_back("hp2 " + point);
    file.insert(file.end(), records_.begin(), records_.end());
    return file;
  }

  std::unique_ptr<TJGdata> Model(const std::string& point, double axis = 0) const {
    auto g = std::make_unique<TJGdata>();
    TTextEncoding encoding;
    for (const std::string& r : HostRecords(point, axis)) g->ReadTempLine(DecodeText(r, encoding));
    return g;
  }

 private:
  static std::string Num(double v) {
    const std::u16string t = FloatToText(v);
    return std::string(t.begin(), t.end());
  }
  void Turn(double& x, double& y) const {
    if (turn_ == 0) return;
    const double a = turn_ * 3.14159265358979323846 / 180;
    const double tx = x * std::cos(a) - y * std::sin(a), ty = x * std::sin(a) + y * std::cos(a);
    x = tx;
    y = ty;
  }
  void Type(int type) {
    if (type != type_) records_.push_back("lt" + std::to_string(type));
    type_ = type;
  }

  std::vector<std::string> records_;
  int type_ = 1;
  double turn_ = 0;
};
