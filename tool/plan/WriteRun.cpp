#include "WriteRun.h"

#include "Markers.h"

namespace {

// Names the records from the next one on, when the caller keeps names.
void Role(const TJGdata& g, TRecordRoles* roles, const char* what) {
  if (roles) roles->push_back({g.t_MemN, what});
}

void WriteLine(TJGdata& g, TPoint p1, TPoint p2) {
  g.S_Attr(4);
  g.S_Line(p1.x, p1.y, p2.x, p2.y);
}

void WriteArc(TJGdata& g, const TArcRecord& a) {
  g.S_Attr(4);
  g.S_Arc(a.centre.x, a.centre.y, a.r, a.sa, a.ea, 1, a.ka);
}

// The dimension's continuation past a turned marker, then the marker.
void WriteMarker(TJGdata& g, const TMarkerPlan& m, double markScale) {
  if (const TPoint* E = std::get_if<TPoint>(&m.past)) WriteLine(g, m.at, *E);
  if (const TArcRecord* arc = std::get_if<TArcRecord>(&m.past)) WriteArc(g, *arc);
  if (m.kind == kLineArrow) {
    WriteLine(g, m.at, m.wing1);
    WriteLine(g, m.at, m.wing2);
  } else {
    g.S_Attr(4);
    // The host scales point markers itself: the factor goes unmultiplied by the group's scale.
    g.S_Mark(m.at.x, m.at.y, markScale, m.K, m.kind);
  }
}

// The dimension line carried on under a value moved beside its end.
void WriteCarried(TJGdata& g, const TDimPlan& plan, TRecordRoles* roles) {
  if (!plan.carried) return;
  Role(g, roles, "the dimension line carried on under its value");
  WriteLine(g, plan.carried->p1, plan.carried->p2);
}

// The value as a text of its own, in its text type.
void WriteValue(TJGdata& g, const TDimPlan& plan, TRecordRoles* roles) {
  Role(g, roles, "the value");
  g.S_Mjs(plan.n, plan.W, plan.H, plan.D, plan.C, 0);
  g.S_Mbs(0);
  g.S_Attr(4);
  g.S_Text(2, plan.T.x, plan.T.y, plan.dirX, plan.dirY, plan.text);
}

}  // namespace

void WriteDimension(TJGdata& g, const TDimPlan& plan, const TDimSettings& s, TRecordRoles* roles) {
  if (plan.arc) {
    Role(g, roles, "the dimension arc");
    WriteArc(g, *plan.arc);
    WriteValue(g, plan, roles);
  } else if (!s.DimEntity) {
    Role(g, roles, "the dimension line");
    WriteLine(g, plan.D1, plan.D2);
    WriteCarried(g, plan, roles);
    WriteValue(g, plan, roles);
  } else {
    Role(g, roles, "the dimension line and its value, one dimension entity");
    g.S_Mjs(plan.n, plan.W, plan.H, plan.D, plan.C, 0);
    g.S_Dim(plan.D1.x, plan.D1.y, plan.D2.x, plan.D2.y, plan.T.x, plan.T.y, plan.dirX, plan.dirY,
            plan.text);
    WriteCarried(g, plan, roles);
  }
  Role(g, roles, "the marker at the start");
  WriteMarker(g, plan.start, s.MarkScale);
  Role(g, roles, "the marker at the end");
  WriteMarker(g, plan.end, s.MarkScale);
}

void WriteRun(TJGdata& g, const TRunPlan& plan, const TDimSettings& s, TRecordRoles* roles) {
  // The host shows a notice it finds at the head of the file.
  if (!plan.notice.empty()) {
    Role(g, roles, "the notice");
    g.S_Comment(plan.notice);
  }
  // Everything is drawn with the host's current attributes.
  Role(g, roles, "the current attributes");
  g.S_LGrp(g.CurLGrp);
  g.S_Lay(g.CurLay);
  g.S_Col(g.CurCol, 0);
  g.S_PCol(g.CurCol, 0);
  g.S_Ltp(g.CurLtp, 0);
  g.S_Wid(g.CurWid);
  g.S_Font(g.CurFont);

  for (const TRunItem& item : plan.items) {
    if (const TExtensionLine* e = std::get_if<TExtensionLine>(&item)) {
      Role(g, roles, e->role);
      WriteLine(g, e->line.p1, e->line.p2);
    } else {
      WriteDimension(g, std::get<TDimPlan>(item), s, roles);
    }
  }

  // The host's own text type back.
  Role(g, roles, "the host's own text type again");
  g.S_Mjs(g.CurMjs, g.CurMjsW, g.CurMjsH, g.CurMjsD, g.CurMjsC, 0);
}
