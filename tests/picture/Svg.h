// A minimal reader of the preview's own SVG: the elements of one tag with their attributes and
// text, and the numbers inside an attribute. Enough to check the picture's geometry.
#pragma once

#include <charconv>
#include <map>
#include <string>
#include <vector>

struct SvgElement {
  std::map<std::string, std::string> attr;
  std::string content;  // the text between the opening and closing tag
};

// Every element `<tag ...>` in document order.
inline std::vector<SvgElement> SvgElements(const std::string& svg, const std::string& tag) {
  std::vector<SvgElement> out;
  const std::string open = "<" + tag + " ";
  for (size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
    const size_t end = svg.find('>', at);
    SvgElement e;
    size_t p = at + open.size();
    while (p < end) {
      const size_t eq = svg.find("=\"", p);
      if (eq == std::string::npos || eq > end) break;
      const size_t close = svg.find('"', eq + 2);
      const size_t nameStart = svg.find_first_not_of(' ', p);
      e.attr[svg.substr(nameStart, eq - nameStart)] = svg.substr(eq + 2, close - eq - 2);
      p = close + 1;
    }
    if (svg[end - 1] != '/') {
      const size_t closeTag = svg.find("</" + tag + ">", end);
      e.content = svg.substr(end + 1, closeTag - end - 1);
    }
    out.push_back(e);
  }
  return out;
}

// The numbers of an attribute value such as "1,-2 3.5e2" or "rotate(45 200 -850)".
inline std::vector<double> SvgNumbers(const std::string& text) {
  std::vector<double> out;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    double v;
    const auto r = std::from_chars(p, end, v);
    if (r.ec == std::errc()) {
      out.push_back(v);
      p = r.ptr;
    } else {
      ++p;
    }
  }
  return out;
}

inline double SvgNumber(const SvgElement& e, const std::string& name) {
  const std::vector<double> v = SvgNumbers(e.attr.at(name));
  return v.empty() ? 0 : v[0];
}
