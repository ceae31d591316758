// Turning the printer's paper into the page the reader holds.
#include "print/page_setup.h"

namespace trelvino::print {

// Swaps the axes for landscape and picks which two paper edges bound the page's left and top.
PageSetup orientedPage(const Media& media, bool landscape, int resolution, bool upsideDown) {
    PageSetup page;
    page.resolution = resolution;
    page.landscape = landscape;
    page.upsideDown = upsideDown;
    page.widthMm = landscape ? media.lengthMm : media.widthMm;
    page.heightMm = landscape ? media.widthMm : media.lengthMm;
    if (upsideDown) {
        page.leftMm = landscape ? media.topMm : media.rightMm;
        page.topMm = landscape ? media.rightMm : media.bottomMm;
    } else {
        page.leftMm = landscape ? media.bottomMm : media.leftMm;
        page.topMm = landscape ? media.leftMm : media.topMm;
    }
    // Measured on the paper as fed and swapped afterwards, so the half turn needs no case: 210 x
    // 297 with edges left 3, top 5, right 4, bottom 6 gives 286 x 203 in landscape.
    const double across = media.widthMm - media.leftMm - media.rightMm;
    const double down = media.lengthMm - media.topMm - media.bottomMm;
    page.printableWidthMm = landscape ? down : across;
    page.printableHeightMm = landscape ? across : down;
    return page;
}

} // namespace trelvino::print
