// MyFunc: the small, stateless vocabulary of texts, numbers and plane geometry that the
// exchange object and the dimension tool share.
//
// General principles the rest of the program relies on:
// - Texts are UTF-16 (std::u16string); lengths and positions count code units from 0.
// - Numbers never depend on the user's locale: "." is the decimal point and "," the thousands
//   separator everywhere. The exchange file is a machine format and a decimal comma would
//   corrupt it.
// - Nothing here throws: a text that is not a number reads as 0.
// - Where extended precision is asked for, intermediates are long double (80-bit on x86-64 with
//   g++ and mingw-w64) and results are rounded to double when they are returned or stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// ---- Text and number primitives ----

std::u16string BoolToText(bool flag);
// Whole text: optional leading blanks, sign, decimal or hexadecimal ("$", "x", "X", "0x", "0X")
// digits, nothing after. Decimal must fit the signed 32-bit range; hexadecimal takes up to
// 32 bits and wraps to the signed value. Any failure gives 0.
int TextToInt(std::u16string_view text);
std::u16string IntToText(int value);
// Whole text: optional leading blanks, sign, digits with an optional "." and fraction, optional
// exponent. Overflow, "nan", "inf" and anything trailing are failures and give 0.
double TextToFloat(std::u16string_view text);
// General form with 15 significant digits, rounded half away from zero on the exact binary value.
std::u16string FloatToText(double value);
// FloatToText appended to `out`, without a string of its own.
void AppendFloatText(std::u16string& out, double value);
int RGBValue(int r, int g, int b);

int TextLen(std::u16string_view text);
std::u16string CharAt(std::u16string_view text, int index);
int TextPos(std::u16string_view sub, std::u16string_view text);
std::u16string TextFrom(std::u16string_view text, int index);
std::u16string TextMid(std::u16string_view text, int index, int count);
bool IsHalfWidthChar(std::u16string_view ch);
// True for one code unit that IsHalfWidthChar accepts; avoids building a one-character text.
bool IsHalfWidthUnit(char16_t c);
int SurrogateKind(std::u16string_view text);

// File queries and the keyboard, answered by the platform layer. A file exists when it is a file
// (not a folder), following symbolic links; an empty name never exists.
bool FileExistsSafe(std::u16string_view name);
bool DeleteFileSafe(std::u16string_view name);
// The Esc key is held down right now (false where the platform has no global key state).
bool EscapePressed();

// ---- Value formatting and text conversion ----

// Fixed notation with exactly `decimals` decimals; the exact value is rounded to 18 significant
// digits and then to the decimals, both half away from zero; no "-0".
std::u16string FormatFixed(double value, int decimals);
// The same with "," between groups of three integer digits.
std::u16string FormatGrouped(double value, int decimals);
// Rounds |value| at `places` decimals (factor 1 outside 1..14): mode 0 truncates, mode 1 rounds
// up from 0.1 of the last kept place, any other mode rounds half up. Decides on the value's
// 15-significant-digit decimal form, so 68.05 half up at one decimal is 68.1.
double RoundDigits(double value, int places, int mode);
std::u16string TrimZeros(std::u16string_view text);
std::u16string StripSpaces(std::u16string_view text);
std::u16string ToFullWidth(std::u16string_view text);
double MeasureText(std::u16string_view text, double width, double spacing);

// ---- Geometry (degrees counter-clockwise; pi = 3.14159265358979 as the host uses it) ----

void RotatePoint(double x, double y, double cx, double cy, double angle, double& ox, double& oy);
double VectorAngle(double dx, double dy);
double VectorAngleDeg(double dx, double dy);
double NormalizeDeg(double angle);
double Distance(double x1, double y1, double x2, double y2);
bool IsSame(double a, double b);
