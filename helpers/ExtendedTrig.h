// Sine and cosine in long double that give the same digits on every platform. The x87 fsin and
// fcos instructions, which mingw-w64's sinl and cosl use, reduce their argument with a 66-bit pi
// and lose most digits near multiples of pi (sin 3.14159265358979 comes out as 3.231085e-15
// instead of 3.231089e-15); reducing the argument first with a 128-bit pi/2 keeps both platforms
// at full extended precision.
#pragma once

long double SinExt(long double x);
long double CosExt(long double x);
