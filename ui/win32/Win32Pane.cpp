// The preview pane: a child window right of the layout that paints the picture the form hands it,
// fitted to its picture area, with the caption line under it, or the message in place of the
// picture. Everything is painted into a memory bitmap and copied at once, so nothing flickers.
#include <algorithm>
#include <cmath>

#include "WideText.h"
#include "Win32View.h"
#include "tool/dialog/FrontEnd.h"

namespace {

constexpr wchar_t kPaneClass[] = L"w317preview";
constexpr UINT_PTR kPreviewTimer = 1;
// The line around the picture area.
const TRgb kFrameGrey{128, 128, 128};

COLORREF ColourOf(const TRgb& c) {
  return RGB(c.r, c.g, c.b);
}

// Rounds first and then shifts by the area's corner: x 3.6 in an area starting at 10 becomes 14.
POINT Pixel(const TPreviewPoint& p, const RECT& area) {
  return {area.left + static_cast<LONG>(std::lround(p.x)),
          area.top + static_cast<LONG>(std::lround(p.y))};
}

std::vector<POINT> Pixels(const std::vector<TPreviewPoint>& points, const RECT& area) {
  std::vector<POINT> out;
  for (const TPreviewPoint& p : points) out.push_back(Pixel(p, area));
  return out;
}

// Called for each font that matches the wanted face. One call is proof enough, so it sets the flag
// and returns 0 to end the enumeration.
int CALLBACK CountFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// Selects a pen and a brush into a device context and gives back the previous ones.
class TInk {
 public:
  TInk(HDC dc, COLORREF colour, bool fill)
      : dc_(dc),
        pen_(CreatePen(PS_SOLID, 1, colour)),
        brush_(fill ? CreateSolidBrush(colour) : nullptr),
        oldPen_(SelectObject(dc, pen_)),
        oldBrush_(SelectObject(dc, brush_ ? brush_ : GetStockObject(NULL_BRUSH))) {}
  ~TInk() {
    // The previous objects go back first, because a pen or brush must not be deleted while it is
    // selected. brush_ is null when nothing is filled; the stock brush used then is not ours to
    // delete.
    SelectObject(dc_, oldPen_);
    SelectObject(dc_, oldBrush_);
    DeleteObject(pen_);
    if (brush_) DeleteObject(brush_);
  }
  // A copy would delete the same pen and brush twice.
  TInk(const TInk&) = delete;
  TInk& operator=(const TInk&) = delete;

 private:
  // Members are initialised in this order, so the pen and the brush exist before oldPen_ and
  // oldBrush_ select them.
  HDC dc_;
  HPEN pen_;
  HBRUSH brush_;
  HGDIOBJ oldPen_, oldBrush_;
};

void DrawArc(HDC dc, const TPicArc& a, const RECT& area) {
  const POINT c = Pixel(a.centre, area);
  const int r = static_cast<int>(std::lround(a.r));
  if (a.sweep >= 360) {
    // Ellipse leaves out the right and bottom edges of its box, hence the + 1: centre 50 and
    // radius 10 give a box from 40 to 61, which covers pixels 40 to 60.
    Ellipse(dc, c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
    return;
  }
  // AngleArc joins the current position to the arc's start: start there. Its angles turn
  // counter-clockwise on the screen, as the picture's do.
  const POINT from = Pixel(a.from, area);
  MoveToEx(dc, from.x, from.y, nullptr);
  AngleArc(dc, c.x, c.y, static_cast<DWORD>(r), static_cast<FLOAT>(a.start),
           static_cast<FLOAT>(a.sweep));
}

}  // namespace

// Needs window_ to exist already, as the pane is its child. The pane starts hidden and without a
// size; ShowPreviewPane shows it. False means that the class could not be registered or the window
// not created.
bool Win32View::CreatePane(HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = PaneProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kPaneClass;
  if (!RegisterClassExW(&wc)) return false;
  pane_ =
      CreateWindowExW(0, kPaneClass, L"", WS_CHILD, 0, 0, 0, 0, window_, nullptr, instance, this);
  return pane_ != nullptr;
}

LRESULT CALLBACK Win32View::PaneProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Keeps the view pointer that CreatePane passed as the last argument of CreateWindowExW. Until
  // it is stored, view below is null, which is why the paint case checks it.
  if (msg == WM_NCCREATE) {
    SetWindowLongPtrW(
        hwnd, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
  }
  auto* view = reinterpret_cast<Win32View*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers everything
    case WM_PAINT:
      if (view) {
        view->PaintPane();
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

void Win32View::ShowPreviewPane(bool open) {
  paneOpen_ = open;
  PlaceWindow();
  Place();
  ShowWindow(pane_, open ? SW_SHOW : SW_HIDE);
  if (!open) return;
  // A window that now sticks out of its screen's work area is pulled back onto it.
  RECT r;
  GetWindowRect(window_, &r);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &info);
  const RECT& w = info.rcWork;
  // RECT holds edges, while PulledOnScreen takes a corner and a size: a window from 100 to 900 is
  // passed as left 100, width 800.
  const TRect pulled = PulledOnScreen({r.left, r.top, r.right - r.left, r.bottom - r.top},
                                      {w.left, w.top, w.right - w.left, w.bottom - w.top});
  if (pulled.left != r.left || pulled.top != r.top) {
    // SWP_NOSIZE makes Windows ignore the two zeros, so the window moves and keeps its size.
    SetWindowPos(window_, nullptr, pulled.left, pulled.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Win32View::PaintPreview(const TPicture& picture) {
  // Only stores a copy and marks the pane for repainting; the drawing happens at the next
  // WM_PAINT, so several pictures in a row may cost a single paint.
  picture_ = picture;
  InvalidateRect(pane_, nullptr, FALSE);
}

void Win32View::StartPreviewTimer(int ms) {
  // The timer belongs to window_, so its messages go there and not to the pane. Starting it again
  // under the same id replaces the running one, and it repeats until StopPreviewTimer kills it.
  SetTimer(window_, kPreviewTimer, static_cast<UINT>(ms), nullptr);
}

void Win32View::StopPreviewTimer() {
  KillTimer(window_, kPreviewTimer);
}

// Remembers the answer for each font name, so that a repaint does not enumerate the fonts again.
// The result refers to the entry in faces_.
const std::u16string& Win32View::FaceOf(const std::u16string& drawingFont) {
  const auto known = faces_.find(drawingFont);
  if (known != faces_.end()) return known->second;
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  bool found = false;
  // The name needs room for its terminating zero: with LF_FACESIZE at 32, up to 31 units fit, and
  // a longer name counts as not found. copy() writes no terminator; the zeroed lf supplies it.
  if (drawingFont.size() < LF_FACESIZE) {
    drawingFont.copy(reinterpret_cast<char16_t*>(lf.lfFaceName), drawingFont.size());
    HDC dc = GetDC(pane_);
    EnumFontFamiliesExW(dc, &lf, CountFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(pane_, dc);
  }
  return faces_[drawingFont] = PreviewFontFace(drawingFont, found);
}

void Win32View::PaintPane() {
  PAINTSTRUCT ps;
  // BeginPaint also marks the pane as up to date; without it Windows would keep sending WM_PAINT.
  HDC dc = BeginPaint(pane_, &ps);
  RECT client;
  GetClientRect(pane_, &client);
  HDC memory = CreateCompatibleDC(dc);
  // Made from dc and not from memory: a new memory context holds a monochrome bitmap, and a bitmap
  // compatible with it would have no colours.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  FillRect(memory, &client, background_);

  // The pane's parts, within the pane's own client area.
  const TRect pane = PreviewPaneRect();
  RECT picture = Scaled(PreviewPictureRect(), 0);
  // The layout counts from the window's client area, but this context starts at the pane's left
  // edge. If Scale(pane.left) is 400, a left edge of 410 becomes 10.
  OffsetRect(&picture, -Scale(pane.left), 0);
  HBRUSH white = CreateSolidBrush(ColourOf(PreviewBackground()));
  FillRect(memory, &picture, white);
  DeleteObject(white);
  HRGN clip = CreateRectRgnIndirect(&picture);
  SelectClipRgn(memory, clip);
  if (picture_.message.empty()) {
    DrawPicture(memory, picture);
  } else {
    DrawPaneMessage(memory, picture);
  }
  // The clip comes off before the frame, which lies one pixel outside the picture. The context
  // used its own copy of the region, so clip still has to be deleted.
  SelectClipRgn(memory, nullptr);
  DeleteObject(clip);
  RECT frame = picture;
  InflateRect(&frame, 1, 1);
  HBRUSH grey = CreateSolidBrush(ColourOf(kFrameGrey));
  FrameRect(memory, &frame, grey);
  DeleteObject(grey);

  RECT caption = Scaled(PreviewCaptionRect(), 0);
  OffsetRect(&caption, -Scale(pane.left), 0);
  HGDIOBJ oldFont = SelectObject(memory, Font(WindowLayout().font));
  SetBkMode(memory, TRANSPARENT);
  SetTextColor(memory, GetSysColor(COLOR_WINDOWTEXT));
  DrawTextW(memory, Wide(picture_.caption), -1, &caption,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(memory, oldFont);

  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  // The bitmap has to be selected out of the context before it can be deleted.
  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(pane_, &ps);
}

void Win32View::DrawPicture(HDC dc, const RECT& area) {
  const TPicture p = Fitted(picture_, area.right - area.left, area.bottom - area.top);
  const COLORREF drawn = ColourOf(p.colour);
  // Measured lines and arcs come first, so the others paint over them. Each pairing of colour and
  // fill gets its own TInk, and lines belong to the unfilled pass, so that none is drawn twice.
  for (const bool measured : {true, false}) {
    for (const bool fill : {false, true}) {
      TInk ink(dc, measured ? ColourOf(p.measuredColour) : drawn, fill);
      for (const TPicLine& l : p.lines) {
        if (l.measured != measured || fill) continue;
        const POINT a = Pixel(l.p1, area), b = Pixel(l.p2, area);
        MoveToEx(dc, a.x, a.y, nullptr);
        LineTo(dc, b.x, b.y);
      }
      for (const TPicArc& a : p.arcs) {
        if (a.measured == measured && a.filled == fill) DrawArc(dc, a, area);
      }
    }
  }
  {
    TInk outline(dc, drawn, false);
    for (const TPicPolygon& g : p.polygons) {
      const std::vector<POINT> corners = Pixels(g.points, area);
      // Open polygons are drawn here as plain lines. Closed ones wait for the loop below, where
      // Polygon joins the last corner to the first and fills with the selected brush.
      if (!g.closed) Polyline(dc, corners.data(), static_cast<int>(corners.size()));
    }
    for (const TPicCurve& c : p.curves) {
      const std::vector<POINT> points =
          Pixels({c.points[0], c.points[1], c.points[2], c.points[3]}, area);
      PolyBezier(dc, points.data(), 4);
    }
  }
  for (const bool fill : {false, true}) {
    TInk ink(dc, drawn, fill);
    for (const TPicPolygon& g : p.polygons) {
      if (!g.closed || g.filled != fill) continue;
      const std::vector<POINT> corners = Pixels(g.points, area);
      Polygon(dc, corners.data(), static_cast<int>(corners.size()));
    }
    // The picture's dot at the window's dpi, an odd number of pixels across about the point.
    const int dot = std::max(1, Scale(static_cast<int>(std::lround(p.pointDot))) / 2);
    for (const TPreviewPoint& pt : p.points) {
      // Dots are solid, so the unfilled pass skips them.
      if (!fill) continue;
      const POINT c = Pixel(pt, area);
      // dot works as a radius: a scaled pointDot of 5 gives 5 / 2 = 2 and a box from c - 2 to c +
      // 3, five pixels across.
      Ellipse(dc, c.x - dot, c.y - dot, c.x + dot + 1, c.y + dot + 1);
    }
  }

  // Texts at their size and angle; each character at its own cell.
  SetGraphicsMode(dc, GM_ADVANCED);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, drawn);
  // With TA_BASELINE a glyph's position is the left end of its baseline, not the top of its cell.
  SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  for (const TPicText& t : p.texts) {
    const int height = static_cast<int>(std::lround(t.height));
    if (height < 1) continue;
    // CreateFontW counts in tenths of a degree, so 22.5 becomes 225. The text line and its
    // characters get the same angle; the negative height asks for the character height without the
    // internal leading.
    const int tenths = static_cast<int>(std::lround(t.angle * 10));
    HFONT font = CreateFontW(-height, 0, tenths, tenths, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(FaceOf(t.font)));
    HGDIOBJ old = SelectObject(dc, font);
    for (const TPicGlyph& g : t.glyphs) {
      const POINT at = Pixel(g.at, area);
      TextOutW(dc, at.x, at.y, Wide(g.text), static_cast<int>(g.text.size()));
    }
    SelectObject(dc, old);
    DeleteObject(font);
  }
}

void Win32View::DrawPaneMessage(HDC dc, const RECT& area) {
  HGDIOBJ oldFont = SelectObject(dc, Font(WindowLayout().font));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  const std::vector<std::u16string> lines = PreviewMessageLines(picture_.message);
  const int lineHeight = metrics.tmHeight;
  RECT line = area;
  // Centres the lines as a block: two lines of 20 in an area 100 high start 30 below its top.
  line.top = area.top + (area.bottom - area.top - lineHeight * static_cast<int>(lines.size())) / 2;
  for (const std::u16string& text : lines) {
    line.bottom = line.top + lineHeight;
    DrawTextW(dc, Wide(text), -1, &line, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    line.top = line.bottom;
  }
  SelectObject(dc, oldFont);
}
