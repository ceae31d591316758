// Fitting the face to the fixed pixel layout: the program's windows place
// captions at fixed pixels, sized for a face of Arial's widths. Whatever
// face fontconfig gives for it, the narrowing (the font's stretch) is
// chosen at start from the measured widths, so that no caption runs into
// the control after it and none outgrows its box.
#pragma once

#include <vector>

class QWidget;

namespace trelvino::app {

// A caption that does not fit: the widget and by how many pixels.
struct Overflow {
    QWidget* widget;
    int pixels;
};

// Every caption of the windows (and their children) that runs past the
// room the layout gives it: an auto-sized label into the next control on
// its row, a fixed-size label, check box, radio button or group box title
// out of its own box.
std::vector<Overflow> captionOverflows(const std::vector<QWidget*>& windows);

// Narrows the application's font until every caption fits (never widens
// it). Returns the stretch in use.
int fitFontToLayout(const std::vector<QWidget*>& windows);

} // namespace trelvino::app
