// Generator of large exchange files (see GenExchange.h).
#include "GenExchange.h"

#include <cstdio>
#include <random>
#include <utility>

namespace {

class TGen {
 public:
  explicit TGen(unsigned seed) : rng_(seed) {}

  std::string& Out() { return out_; }

  // A coordinate as the host writes it: up to 15 significant digits.
  void Num(double lo, double hi) {
    char buf[32];
    const int n = std::snprintf(buf, sizeof buf, "%.15g", Uniform(lo, hi));
    Blank();
    out_.append(buf, static_cast<size_t>(n));
  }
  void Int(int lo, int hi) {
    Blank();
    out_ += std::to_string(std::uniform_int_distribution<int>(lo, hi)(rng_));
  }
  void Line(const char* text) {
    out_ += text;
    out_ += "\r\n";
  }
  void End() { out_ += "\r\n"; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  void Environment() {
    Line("file=C:\\jww\\\xE5\xB9\xB3\xE9\x9D\xA2\xE5\x9B\xB3 1F.jww");  // 平面図
    Line("hk 0");
    Line("hs 100 100 50 50 1 1 1 1 1 1 1 1 1 1 1 1");
    Line("hzs 841 594");
    Line("hcw 2 2.5 3 3.5 4 5 6 7 8 10");
    Line("hch 2 2.5 3 3.5 4 5 6 7 8 10");
    Line("hcd 0 0 0.5 0.5 0.5 1 1 1 1 1");
    Line("hcc 1 1 2 2 3 3 4 4 5 5");
    out_ += "hrgb";
    for (int k = 0; k < 256; ++k) Int(0, 0xFFFFFF);
    End();
    Line("hn 0 0 84100 59400");
    Line("lg0 2");
    Line("lgn\xE5\x9F\xBA\xE6\x9C\xAC");  // 基本
    Line("ly0 2");
    Line("lc2");
    Line("lt1");
    Line("lw0");
    Line("cn3");
    Line("cn$\"\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF");
    Line("hp1 1000 2000");
    Line("hp2ln 1500 2500");
  }

  // One block: attributes, then a mix of entities weighted like a floor plan.
  void Block() {
    out_ += "lg";
    out_ += "0123456789ABCDEF"[Pick(16)];
    End();
    out_ += "ly";
    out_ += "0123456789ABCDEF"[Pick(16)];
    End();
    out_ += "lc";
    out_ += std::to_string(1 + Pick(9));
    End();
    out_ += "lt";
    out_ += std::to_string(1 + Pick(9));
    End();
    for (int k = 0; k < 20; ++k) Entity();
  }

 private:
  // Fields are separated by one blank; a plain line starts with its first number.
  void Blank() {
    if (!out_.empty() && out_.back() != '\n') out_ += ' ';
  }
  double Uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng_);
  }

  void Xy(int points) {
    for (int k = 0; k < points; ++k) {
      Num(-50000, 50000);
      Num(-50000, 50000);
    }
  }

  void Entity() {
    const int kind = Pick(20);
    if (kind < 8) {  // plain line
      Xy(2);
      End();
    } else if (kind < 10) {  // polyline of four segments
      Line("pl");
      for (int k = 0; k < 4; ++k) {
        Xy(2);
        End();
      }
      Line("#");
    } else if (kind < 12) {
      out_ += "ci";
      Xy(1);
      Num(1, 5000);
      End();
    } else if (kind < 13) {
      out_ += "ci";
      Xy(1);
      Num(1, 5000);
      Num(0, 360);
      Num(0, 360);
      Num(0.5, 1);
      Num(0, 90);
      End();
    } else if (kind < 16) {
      static const char* const kTexts[] = {
          "\xE5\xAF\x9D\xE5\xAE\xA4 6\xE7\x95\xB3",  // 寝室 6畳
          "\xE5\x8F\xB0\xE6\x89\x80",                // 台所
          "W=1800 \xE3\x82\xA2\xE3\x83\xAB\xE3\x83\x9F\xE3\x82\xB5\xE3\x83\x83\xE3\x82\xB7",
          "\xEF\xBE\x80\xEF\xBD\xB2\xEF\xBE\x99\xE8\xB2\xBC\xE3\x82\x8A \"\xE5\xBA\x8A\"",
      };
      if (Pick(4) == 0) Line("z1");
      out_ += "ch";
      Xy(1);
      Num(-1, 1);
      Num(-1, 1);
      out_ += " \"";
      out_ += kTexts[Pick(4)];
      End();
    } else if (kind < 17) {
      out_ += "pt";
      Xy(1);
      if (Pick(2)) {
        Num(0.5, 2);
        Num(0, 360);
        Int(1, 11);
      }
      End();
    } else if (kind < 18) {
      Line("lc10 16711680");
      out_ += "sl";
      Xy(Pick(2) ? 4 : 3);
      End();
    } else {
      Line("msg");
      Xy(2);
      End();
      out_ += "cs";
      Xy(1);
      Num(-1, 1);
      Num(-1, 1);
      out_ += " \"";
      out_ += std::to_string(100 + Pick(9900));
      End();
    }
  }

  std::mt19937 rng_;
  std::string out_;
};

}  // namespace

std::string GenerateExchange(size_t targetBytes, unsigned seed) {
  TGen gen(seed);
  gen.Out().reserve(targetBytes + 4096);
  gen.Out() = "\xEF\xBB\xBF";
  gen.Environment();
  while (gen.Out().size() < targetBytes) gen.Block();
  return std::move(gen.Out());
}
