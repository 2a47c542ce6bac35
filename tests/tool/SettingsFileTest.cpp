// The settings file w283.dat: partial restore, out-of-range values, and the 28 lines written
// after OK.
#include <gtest/gtest.h>

#include "Harness.h"
#include "HostFile.h"
#include "helpers/platform/Platform.h"

namespace {

using Id = TControlId;

// Lines count from 0, so the five lines are 0 to 4: left, top, start marker, end marker and text
// type. A short file is no error; it restores the controls it reaches.
TEST(SettingsFile, AFiveLineFileRestoresPositionMarkersAndTextType) {
  Harness h;
  h.Settings({"10", "20", "3", "4", "5"});
  h.Show();
  EXPECT_EQ(h.view.left, 10);
  EXPECT_EQ(h.view.top, 20);
  EXPECT_EQ(h.view.controls[Id::ComboBox1].index, 3);
  EXPECT_EQ(h.view.controls[Id::ComboBox2].index, 4);
  EXPECT_EQ(h.view.controls[Id::ComboBox3].index, 5);
  // Everything after line 4 keeps its design default.
  EXPECT_EQ(h.view.controls[Id::ComboBox4].index, 3);
  EXPECT_EQ(h.view.controls[Id::ComboBox5].index, 2);
  EXPECT_EQ(h.view.controls[Id::Edit1].text, u"1");
  EXPECT_EQ(h.view.controls[Id::Edit8].text, u"15");
  EXPECT_TRUE(h.view.badIndexes.empty());
}

// One line of a 28-line file changed from the example, and the state it restores.
struct LineCase {
  // Becomes the last part of the gtest name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  // Index from 0 into ExampleSettings(); it must stay below 28, since the test uses it without a
  // check.
  int line;
  std::string value;
  // Its kind decides which one of the three expectations below is compared; the other two are
  // fillers, such as index 0 in a check box case.
  Id id;
  int index;            // list or radio selection
  bool checked;         // check box
  std::u16string text;  // edit field
};

const std::vector<LineCase>& LineCases() {
  // A list index below 0 or an unreadable one falls back to 0, while one past the end becomes -1,
  // no selection. A radio group is clamped at both ends instead: 5 becomes 1 and -1 becomes 0.
  // Check boxes take a nonzero number, "$1" in hex included, as checked; edit fields take the line
  // as it stands, even a value OK would refuse.
  static const std::vector<LineCase> cases = {
      {"NegativeMarkerIsTheFirst", 2, "-3", Id::ComboBox1, 0, false, u""},
      {"MarkerPastTheEndIsNoSelection", 2, "12", Id::ComboBox1, -1, false, u""},
      {"TextTypeNo10", 4, "10", Id::ComboBox3, 10, false, u""},
      {"TextTypePastTheEnd", 4, "11", Id::ComboBox3, -1, false, u""},
      {"RoundingNotANumberIsTheFirst", 6, "half", Id::ComboBox5, 0, false, u""},
      {"RadioPastTheEndIsTheLastChoice", 17, "5", Id::RadioGroup2, 1, false, u""},
      {"RadioNegativeIsTheFirst", 16, "-1", Id::RadioGroup1, 0, false, u""},
      {"CheckBoxOne", 18, "1", Id::CheckBox1, 0, true, u""},
      {"CheckBoxTwo", 19, "2", Id::CheckBox2, 0, true, u""},
      {"CheckBoxHex", 20, "$1", Id::CheckBox3, 0, true, u""},
      {"CheckBoxYes", 18, "yes", Id::CheckBox1, 0, false, u""},
      {"CheckBoxEmpty", 21, "", Id::CheckBox4, 0, false, u""},
      {"EditBeyondItsLimit", 13, "123456789.123", Id::Edit7, 0, false, u"123456789.123"},
      {"PrefixAsTyped", 8, "L=", Id::Edit2, 0, false, u"L="},
      {"SuffixJapanese", 9, "（参考）", Id::Edit3, 0, false, u"（参考）"},
  };
  return cases;
}

// The file the worked example leaves behind.
std::vector<std::string> ExampleSettings() {
  // Serves both as the base of the one-line cases and as the exact file expected from the worked
  // example, so a change here alters both. Index 4 is the text type chosen there, and indexes 22
  // to 27 are the lines that are saved but not restored.
  return {"50", "50", "0", "0", "1", "3", "2", "1", "",  "",    "0.5", "2", "2",    "3",
          "15", "2",  "0", "0", "0", "0", "0", "0", "0", "100", "0",   "0", "1000", "500"};
}

class SettingsLine : public testing::TestWithParam<LineCase> {};

TEST_P(SettingsLine, RestoresTheControl) {
  const LineCase& c = GetParam();
  Harness h;
  std::vector<std::string> lines = ExampleSettings();
  // The other 27 lines keep values that restore normally, so a wrong result comes from this line
  // alone.
  lines[static_cast<size_t>(c.line)] = c.value;
  h.Settings(lines);
  h.Show();
  const FakeView::Control& control = h.view.controls[c.id];
  switch (ControlOf(c.id).kind) {
    case TControlKind::Edit:
      EXPECT_EQ(control.text, c.text);
      break;
    case TControlKind::CheckBox:
      EXPECT_EQ(control.checked, c.checked);
      break;
    default:
      EXPECT_EQ(control.index, c.index);
  }
  EXPECT_TRUE(h.view.badIndexes.empty());
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, SettingsLine, testing::ValuesIn(LineCases()),
                         [](const testing::TestParamInfo<LineCase>& i) { return i.param.name; });

TEST(SettingsFile, AStartMarkerPastTheEndIsReportedOnOk) {
  Harness h;
  std::vector<std::string> lines = ExampleSettings();
  // Restores as no selection (-1) rather than as the first marker, so the bad value stays visible
  // and OK refuses it.
  lines[2] = "12";
  h.Settings(lines);
  h.Show();
  h.form.Button1Click();
  ASSERT_EQ(h.view.messages.size(), 1u);
  EXPECT_EQ(h.view.messages[0].text, u"始点側の端点・矢印を指定して下さい");
}

// Every setting differs from its default; lines after 21 are never read.
TEST(SettingsFile, RestoresAndSavesEverySetting) {
  Harness h;
  h.Host(HostFile("0 0 1000 0", "500 800"));
  // Thirty lines: 0 to 21 are settings, and the eight after them are junk, a lone quote included.
  // Two lines more than a saved file has test that the surplus is dropped.
  const std::vector<std::string> settings = {
      "-5", "7", "2",       "10",  "3",    "5",   "1", "0.75", "L=",  "（参考）",
      "-1", "0", "3.5",     "2.5", "30.5", "0.1", "1", "1",    "1",   "1",
      "1",  "1", "garbage", "x",   "\"",   "",    "",  "",     "and", "more"};
  h.Settings(settings);
  h.Show();
  EXPECT_EQ(h.view.left, -5);
  EXPECT_EQ(h.view.top, 7);
  h.Ok();
  ASSERT_TRUE(h.view.messages.empty());
  const std::vector<std::u16string> saved = h.dir.Lines("w283.dat");
  ASSERT_EQ(saved.size(), 28u);
  // Stops at 22 because the save writes its own values over the junk in the remaining six lines.
  for (size_t i = 0; i < 22; ++i) {
    EXPECT_EQ(EncodeUtf8(saved[i]), settings[i]) << "line " << i;
  }
}

TEST(SettingsFile, TheWorkedExampleWritesTheseBytes) {
  Harness h;
  h.Host(HostFile("0 0 1000 0", "500 800"));
  h.Show();
  h.view.SetIndex(Id::ComboBox3, 1);
  h.Ok();
  // The file opens with the UTF-8 byte order mark, and each line, the last included, ends in CR
  // LF. Comparing raw bytes makes both count.
  std::string expected = "\xEF\xBB\xBF";
  for (const std::string& l : ExampleSettings()) expected += l + "\r\n";
  EXPECT_EQ(h.dir.Bytes("w283.dat"), expected);
}

// Saving replaces the file atomically: when it fails, the previous settings stay.
TEST(SettingsFile, AFailedSaveKeepsThePreviousFile) {
  for (TSaveFault fault :
       {TSaveFault::Open, TSaveFault::Write, TSaveFault::Flush, TSaveFault::Rename}) {
    Harness h;
    h.Host(HostFile("0 0 1000 0", "500 800"));
    // Text type "1" lets OK pass, and five lines cannot be mistaken for the 28 of a completed
    // save.
    h.Settings({"10", "20", "0", "0", "1"});
    const std::string before = h.dir.Bytes("w283.dat");
    h.Show();
    h.form.Button1Click();
    ASSERT_EQ(h.view.closeCount, 1);
    h.form.RunGaibuProc();
    // Set after the run and cleared right after the save, so that the fault covers SaveDatFile
    // alone.
    SetSaveFault(fault);
    h.form.SaveDatFile();
    SetSaveFault(TSaveFault::None);
    EXPECT_EQ(h.dir.Bytes("w283.dat"), before);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(h.dir.File(""))) {
      left.push_back(e.path().filename().string());
    }
    // The order of a directory listing is unspecified. The exact list also proves that a failed
    // save leaves no temporary file behind.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"JWC_TEMP.TXT", "w283.dat"}));
  }
}

}  // namespace
