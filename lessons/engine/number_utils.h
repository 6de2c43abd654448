#pragma once
// Number utilities of the lesson engine (widget-free): number text for the
// pages, axis scales, scroll-bar clamping and polar/rectangular conversion.
// Where the lessons keep 32-bit floats the arithmetic does too, so the values
// and the texts built from them come out as the tutorials show them.
#include <QString>
#include <cstdint>

namespace lessons {

// "," when the locale writes 1.2 with a comma as its second character, else ".".
// Set once at start-up by DetectDecimalSeparator; "." until then.
QString DecimalSeparator();
void DetectDecimalSeparator();

// Finds ScaleStep = 1, 2, 5, 10 or 20 times a power of ten such that UnitCount
// steps from the multiple of the step at or below MinValue reach MaxValue.
void ChooseAxisScale(float minValue, float maxValue, float unitCount, float& scaleStart, float& scaleStep,
                     int16_t& decimals, int16_t& minorCount);

// A value to 3 (4) significant figures: "0" for magnitudes below 1e-8,
// scientific ("1.23E+4") above 9999 or below 0.001, else a plain decimal text.
QString FormatValue3(double value);
QString FormatValue4(double value);

// Value clamped to [Low, High] (swapped when Low > High), else rounded half to even.
int16_t LimitToRange(double value, int16_t low, int16_t high);

// Unit 2: the angle is in degrees; any other unit: radians.
void PolarToRect(int16_t unit, float magnitude, float angle, float& x, float& y);
// Angle in (-pi, pi] (or degrees with unit 2); the zero vector gives 0 and 0.
void RectToPolar(int16_t unit, float x, float y, float& magnitude, float& angle);

// A number text written with "." rewritten for a decimal-comma locale (first point only).
QString ToLocalDecimal(const QString& text);

// The value of a text the locale's numeric test accepts as a number that fits a
// 32-bit float, converted by the locale's rules; any other text gives 0.
float TextToSingle(const QString& text);

}  // namespace lessons
