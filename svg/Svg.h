// The SVG picture of one run, so a user can see the dimension without the CAD program
// (w317-batch --svg).
//
// The SVG paints a TPicture (Picture.h) and computes nothing of its own: drawing units stay
// drawing units, written with y negated so that the drawing's y axis points up while texts keep
// reading the right way round, and the view is fitted to everything drawn with a margin.
#pragma once

#include <string>

#include "tool/picture/Picture.h"

// The picture as UTF-8 SVG text: the measured line in grey and every line, marker, arc and text
// the run wrote in the host's current colour. A picture with a message (the zero-length message,
// a refusal, a failed save) shows no geometry, only the message as a caption.
std::string PictureSvg(const TPicture& picture);
