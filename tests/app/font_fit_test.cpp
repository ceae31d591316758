// Whatever face fontconfig gives, no caption runs into the control after it
// or out of its box: the face is narrowed at start from the measured widths
// (this test also runs with only DejaVu Sans installed).
#include <QFontInfo>

#include "app/font_fit.h"
#include "app_fixture.h"
#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dialog.h"

using namespace trelvino;

using FontFit = AppTest;

TEST_F(FontFit, NoCaptionOverlapsTheNextControlOrLeavesItsBox) {
    const app::Windows& w = program.windows();
    const std::vector<QWidget*> windows{w.frmMain, w.frmInfo, w.frmHilfe, w.frmOptionen};
    for (const app::Overflow& o : app::captionOverflows(windows))
        ADD_FAILURE() << o.widget->objectName().toStdString() << " ("
                      << o.widget->metaObject()->className() << ", \""
                      << o.widget->property("text").toString().toStdString()
                      << o.widget->property("title").toString().toStdString() << "\") runs "
                      << o.pixels << " px too far";
    const QFontInfo face(QApplication::font());
    RecordProperty("face", face.family().toStdString());
    RecordProperty("stretch", QApplication::font().stretch());
}
