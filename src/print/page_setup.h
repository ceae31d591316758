// The sheet a printout is laid out on: the paper as it lies for the
// reader, where its printable area begins, and the printer's resolution.
#pragma once

namespace trelvino::print {

struct PageSetup {
    double widthMm = 210; // the paper, turned as the page is read
    double heightMm = 297;
    double leftMm = 0; // the printable area's top-left corner on it
    double topMm = 0;
    bool landscape = false;
    int resolution = 1200;         // dots per inch
    double printableWidthMm = 210; // the printable area's size
    double printableHeightMm = 297;
    bool upsideDown = false; // the reverse turns: drawn turned half round
};

// The printer's paper as it is fed (portrait) and its unprintable edges.
struct Media {
    double widthMm = 0;
    double lengthMm = 0;
    double leftMm = 0;
    double topMm = 0;
    double rightMm = 0;
    double bottomMm = 0;
};

// The page as the reader holds it. A landscape page lies on the paper
// turned a quarter anticlockwise (its top on the paper's left edge, as the
// print server turns a page wider than the paper), so the paper's bottom
// edge becomes the page's left and its left edge the page's top: the
// printable corner is always the page's own top-left.
// Upside down (the printer's reverse portrait and reverse landscape), the
// page is the same but drawn turned half round on its sheet: the printable
// corner is then the one opposite, the paper's right and bottom edges
// (turned as above for landscape) become the page's left and top.
PageSetup orientedPage(const Media& media, bool landscape, int resolution, bool upsideDown = false);

} // namespace trelvino::print
