// Generator of large exchange files (see GenExchange.h).
#include "GenExchange.h"

#include <cstdio>
#include <random>
#include <utility>

#include "helpers/platform/Platform.h"

namespace {

// Builds the file's text in memory by appending to one string, and counts the entities as it goes.
// Every random choice draws from the same engine, so adding, dropping or reordering one draw
// changes all that follows for a given seed.
class TGen {
 public:
  explicit TGen(unsigned seed) : rng_(seed) {}

  std::string& Out() { return out_; }
  size_t Entities() const { return entities_; }

  // A coordinate as the host writes it: up to 15 significant digits.
  void Num(double lo, double hi) {
    char buf[32];
    // The longest result, such as -1.23456789012345e-05, has 21 characters, so `n` stays below the
    // buffer's size.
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
  // Gives 0 to n - 1, so the result can index an array of `n` elements directly.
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
    // Appended without Line, which would end the line: the 256 numbers must follow the keyword on
    // the same line.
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
    Attribute("lg", std::string(1, "0123456789ABCDEF"[Pick(16)]));
    Attribute("ly", std::string(1, "0123456789ABCDEF"[Pick(16)]));
    Attribute("lc", std::to_string(1 + Pick(9)));
    Attribute("lt", std::to_string(1 + Pick(9)));
    Attribute("lw", std::to_string(Pick(4)));
    Attribute("pn", std::to_string(1 + Pick(9)));
    Attribute("cn", std::to_string(1 + Pick(10)));
    Attribute("cc", std::to_string(Pick(9)));
    // A polyline counts four entities and any other kind one, so a block adds between 20 and 80.
    for (int k = 0; k < 20; ++k) Entity();
  }

 private:
  // Fields are separated by one blank; a plain line starts with its first number.
  void Blank() {
    // Looking at the last character spares the callers from tracking the first field: after a line
    // end no blank is put, after a keyword or number one is.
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
    // The ranges below are shares of 40: plain lines take 14 of 40, or 35 percent, and polylines 3
    // of 40.
    const int kind = Pick(40);
    // About one entity in ten gets such a line before it; it is not counted as an entity.
    if (Pick(10) == 0) Line(Pick(2) ? "hhp1ln" : "hhp2");
    if (kind < 14) {  // plain line
      Xy(2);
      End();
      ++entities_;
    } else if (kind < 17) {  // polyline of four segments
      Line("pl");
      for (int k = 0; k < 4; ++k) {
        Xy(2);
        End();
      }
      Line("#");
      // Xy and End do not count, so the four segments are added here.
      entities_ += 4;
    } else if (kind < 20) {
      Record("ci", 1);
      Num(1, 5000);
      End();
    } else if (kind < 22) {
      Record("ci", 1);
      Num(1, 5000);
      Num(0, 360);
      Num(0, 360);
      Num(0.5, 1);
      Num(0, 90);
      End();
    } else if (kind < 27) {
      static const char* const kTexts[] = {
          "\xE5\xAF\x9D\xE5\xAE\xA4 6\xE7\x95\xB3",  // 寝室 6畳
          "\xE5\x8F\xB0\xE6\x89\x80",                // 台所
          "W=1800 \xE3\x82\xA2\xE3\x83\xAB\xE3\x83\x9F\xE3\x82\xB5\xE3\x83\x83\xE3\x82\xB7",
          "\xEF\xBE\x80\xEF\xBD\xB2\xEF\xBE\x99\xE8\xB2\xBC\xE3\x82\x8A \"\xE5\xBA\x8A\"",
      };
      if (Pick(4) == 0) Line("z1");
      Record("ch", 1);
      Num(-1, 1);
      Num(-1, 1);
      // The quotation mark is not closed; the text runs to the end of the line, so a sample may
      // contain quotation marks itself.
      out_ += " \"";
      out_ += kTexts[Pick(4)];
      End();
    } else if (kind < 28) {
      Record("pt", 1);
      End();
    } else if (kind < 30) {
      Record("pt", 1);
      Num(0.5, 2);
      Num(0, 360);
      Int(1, 11);
      End();
    } else if (kind < 31) {
      Record("BL", 1);
      out_ += Pick(2) ? " \xE5\xBB\xBA\xE5\x85\xB7" : " door-900";  // 建具
      End();
    } else if (kind < 34) {
      // No line restores the former `lc` after the solid; the next one comes with another solid or
      // the next block.
      Line("lc10 16711680");
      // Two, three or four coordinate pairs, which makes the three forms of this record.
      Record("sl", 2 + Pick(3));
      End();
    } else if (kind < 38) {
      static const char* const kCircular[] = {"sc", "se", "so", "sg"};
      Line("lc10 65280");
      Record(kCircular[Pick(4)], 1);
      Num(1, 5000);
      Num(0.5, 1);
      Num(0, 90);
      Num(0, 360);
      Num(0, 360);
      Int(0, 3);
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
      // The whole group from `msg` to `cs` counts as one entity, added by hand because Record is
      // not used.
      ++entities_;
    }
  }

  // An attribute record: its keyword directly followed by its value.
  void Attribute(const char* keyword, const std::string& value) {
    out_ += keyword;
    out_ += value;
    End();
  }

  // The keyword and `points` coordinate pairs of a record that makes one entity.
  void Record(const char* keyword, int points) {
    // Leaves the line open so that the caller can append further fields; the caller must finish it
    // with End.
    out_ += keyword;
    Xy(points);
    ++entities_;
  }

  std::mt19937 rng_;
  std::string out_;
  size_t entities_ = 0;
};

}  // namespace

// The count is checked only between blocks, so the file may exceed `entities` by up to 79. With 0
// it holds the environment records alone.
std::string GenerateExchange(size_t entities, unsigned seed) {
  TGen gen(seed);
  // This assignment replaces the whole text, so it has to come before anything is generated.
  gen.Out() = "\xEF\xBB\xBF";
  gen.Environment();
  while (gen.Entities() < entities) gen.Block();
  // Out returns a reference, so without the move the whole text would be copied; `gen` is not used
  // afterwards.
  return std::move(gen.Out());
}

std::string ToCodePage932(const std::string& utf8WithBom) {
  // DecodeText needs this argument; its value is not read here.
  TTextEncoding encoding;
  return EncodeAnsi(DecodeText(utf8WithBom, encoding));
}
