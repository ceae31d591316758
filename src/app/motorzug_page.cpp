// The thrust-line offset page: diagram with its overlay labels, the three
// inputs and the two offsets.
#include "app/motorzug_page.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "app/key_filters.h"
#include "app/motorzug_diagram.h"
#include "app/page_builder.h"
#include "platform/window.h"

namespace trelvino::app {

namespace {

// The colours of the backdrop and the overlay labels are set through the
// palette: a style sheet would put each label under the style-sheet style,
// whose set-up costs more at start than the labels themselves.
void setBackdrop(QWidget* widget, const QColor& colour) {
    platform::setColour(widget, QPalette::Window, colour);
    // A child widget does not paint its palette's Window colour by itself; without the automatic
    // fill the page would show through.
    widget->setAutoFillBackground(true);
}

// A caption on the white backdrop is black, whatever the theme's text.
void blackOnWhite(QWidget* label) {
    platform::setColour(label, QPalette::WindowText, Qt::black);
}

// The white backdrop and the picture, with the four overlay labels.
void placeDiagram(QWidget* page) {
    // Siblings stack in the order they are created, so the backdrop comes first, then the picture,
    // then the labels. Created later, the filled backdrop would hide the others.
    auto* shape = new QWidget(page);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setGeometry(4, 4, 205, 229);
    setBackdrop(shape, Qt::white);

    // The picture's origin lies at (12, 8) on the page, so a label's place is the picture point
    // plus that offset. Moving the picture means moving the four labels with it.
    auto* image = new MotorzugDiagram(page);
    image->setGeometry(12, 8, 173, 220);

    auto overlay = [page](const char* name, const QString& caption, const QString& hint) {
        auto* label = new platform::Label(page, name, caption);
        setBold(label);
        platform::setHint(label, hint);
        return label;
    };
    auto* vm = overlay("lblVM", QCoreApplication::translate("MotorzugPage", "VM"),
                       QCoreApplication::translate("MotorzugPage", "Versatz der Motorachse"));
    platform::setColour(vm, QPalette::WindowText, Qt::white); // straight on the firewall
    vm->setAlignment(Qt::AlignCenter);
    // Picture point (67, 166): just right of the arrow tip at x 66, with the other tip at x 80.
    vm->move(79, 174);
    vm->setAutoSize(true);

    auto* el = overlay("lblEL", QCoreApplication::translate("MotorzugPage", "Einbaulänge"),
                       QCoreApplication::translate("MotorzugPage", "Einbaulänge des Motors"));
    blackOnWhite(el);
    // The cowling's left side runs at page x 36 (24 + 12), right through this box; the white fill
    // keeps the line from crossing the caption.
    setBackdrop(el, Qt::white);
    // A box from the backdrop's left edge to the length arrow, the caption
    // against the arrow.
    el->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    el->setGeometry(4, 104, 73, 13);

    auto* rb = overlay(
        "lblRB", QCoreApplication::translate("MotorzugPage", "Rumpfbreite"),
        QCoreApplication::translate("MotorzugPage", "Breite des Rumpfs bzw. des Motordoms"));
    blackOnWhite(rb); // straight on the backdrop
    rb->setAlignment(Qt::AlignCenter);
    // The middle of the box, 44 + 97 / 2 = 92.5, is the middle of the width arrow: 12 + (18 + 143)
    // / 2 = 92.5.
    rb->setGeometry(44, 209, 97, 13);

    auto* vk = overlay("lblVK", QCoreApplication::translate("MotorzugPage", "VK"),
                       QCoreApplication::translate("MotorzugPage", "Versatz des Kopfspants"));
    blackOnWhite(vk);
    setBackdrop(vk, Qt::white);
    // The extension lines end at page x 184 (172 + 12) and lie at y 168 and 184, so the caption
    // starts just right of them and between their levels.
    vk->move(188, 169);
    vk->setAutoSize(true);
}

using F = calc::ThrustLineField;

// The rows hold member pointers because they are compile-time constants, made before a page
// exists. The hints and names are only marked for translation here, under the context "Felder".
constexpr FieldRow<MotorzugPage, F> fieldRows[] = {
    {.field = &MotorzugPage::edtRumpfbreite,
     .name = "edtRumpfbreite",
     .id = F::Rumpfbreite,
     .hint = QT_TRANSLATE_NOOP("Felder", "Breite des Rumpfs bzw. des Motordoms in mm"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Rumpfbreite"),
     .key = "Rumpfbreite"},
    {.field = &MotorzugPage::edtSpantwinkel,
     .name = "edtSpantwinkel",
     .id = F::Spantwinkel,
     .hint = QT_TRANSLATE_NOOP("Felder", "Gewünschter Seitenzug in Grad"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Seitenzug"),
     .key = "Spantwinkel"},
    {.field = &MotorzugPage::edtEinbaulaenge,
     .name = "edtEinbaulaenge",
     .id = F::Einbaulaenge,
     .hint = QT_TRANSLATE_NOOP("Felder", "Einbaulänge des Motors in mm"),
     .accessibleName = QT_TRANSLATE_NOOP("Felder", "Einbaulänge"),
     .key = "Einbaulaenge"},
};
// Results have no settings key: they follow from the three inputs and are not saved.
constexpr ResultRow<MotorzugPage, F> resultRows[] = {
    {&MotorzugPage::lblVersatzVK, F::VersatzVK,
     QT_TRANSLATE_NOOP("Felder", "Versatz des Kopfspants (VK)")},
    {&MotorzugPage::lblVersatzVM, F::VersatzVM,
     QT_TRANSLATE_NOOP("Felder", "Versatz der Motorachse (VM)")},
};
constexpr char section[] = "Motorzug";
// Checked while compiling, so a key that does not match stops the build.
static_assert(keysMatch<FieldRow<MotorzugPage, F>>(fieldRows, section));

} // namespace

// The page keeps a reference to numbers, which must therefore outlive it. The control pointers
// have no value until the body assigns them, so whatever uses the controls comes after their
// placing.
MotorzugPage::MotorzugPage(QWidget* parent, const NumberContext& numbers, KeyFilters& filters)
    : QWidget(parent), numbers_(numbers),
      fields_(this, fieldRows, resultRows, section, numbers.separator) {
    setObjectName(QStringLiteral("tabMotorzug"));
    placeDiagram(this);

    placeLabel(this, "lblRumpfbreite", QCoreApplication::translate("MotorzugPage", "Rumpfbreite:"),
               216, 19);
    // Each row's field stands 3 pixels above its captions (16 against 19), the drop that
    // placeEdit() counts on for a shared baseline. The rows are 24 pixels apart.
    fields_.place(&MotorzugPage::edtRumpfbreite, this, 284, 16, 33);
    placeLabel(this, "lblMotorzugmm", QCoreApplication::translate("MotorzugPage", "mm"), 324, 19);
    placeLabel(this, "lblMotorzug", QCoreApplication::translate("MotorzugPage", "Seitenzug:"), 216,
               43);
    fields_.place(&MotorzugPage::edtSpantwinkel, this, 284, 40, 33);
    placeLabel(this, "lblMotorzugGrad", QCoreApplication::translate("MotorzugPage", "Grad"), 324,
               43);
    placeLabel(this, "lblEinbaulaenge", QCoreApplication::translate("MotorzugPage", "Einbaulänge:"),
               216, 67);
    fields_.place(&MotorzugPage::edtEinbaulaenge, this, 284, 64, 33);
    placeLabel(this, "lblELmm", QCoreApplication::translate("MotorzugPage", "mm"), 324, 67);

    placeLabel(this, "lblVersatzVKText",
               QCoreApplication::translate("MotorzugPage", "Versatz des Kopfspants (VK):"), 216,
               96);
    // The caption is only the unit until a recompute writes the result. The label is kept in a
    // member because the result table reaches it through that pointer.
    lblVersatzVK = placeLabel(this, "lblVersatzVK",
                              QCoreApplication::translate("MotorzugPage", "mm"), 360, 96);
    placeLabel(this, "lblVersatzVMText",
               QCoreApplication::translate("MotorzugPage", "Versatz der Motorachse (VM):"), 216,
               112);
    lblVersatzVM = placeLabel(this, "lblVersatzVM",
                              QCoreApplication::translate("MotorzugPage", "mm"), 360, 112);
    for (platform::Label* result : {lblVersatzVK, lblVersatzVM}) {
        setBold(result);
        result->setRightBound(this); // a long result may reach the page's edge
    }

    btnHilfeMotorzug = placeButton(
        this, "btnHilfeMotorzug", QCoreApplication::translate("MotorzugPage", "Hilfe"), 328, 208,
        73, 25, QCoreApplication::translate("MotorzugPage", "Hilfe zu Motorzug / -sturz"));

    platform::chainTabOrder(fields_.inputs());
    // Wired last, when the inputs and both result labels exist. The callback captures this page,
    // so it must not be called after the page is gone.
    fields_.wire(filters, texts_, [this] { BerechnenSturz(); });
}

void MotorzugPage::BerechnenSturz() {
    // The calculation sees only texts_ and the separator, not the widgets; inputs and results both
    // pass through texts_, each under its ThrustLineField.
    calc::computeThrustLine(texts_, numbers_.separator);
}

void MotorzugPage::applyBuiltInDefaults() {
    fields_.applyDefaults();
}

void MotorzugPage::captureState(settings::WindowState& state) const {
    // Adds to a state that captureWindowState() also passes to the other pages. It runs once right
    // after the values are applied, too: the texts captured then tell a later save which fields
    // still show what was loaded.
    fields_.capture(state);
}

void MotorzugPage::applyState(const settings::WindowState& state) {
    // The callback answers false for each key, as the page has no saved value outside its field
    // table.
    applyInFileOrder(
        fields_, state, [](const settings::Key&) { return false; });
}

} // namespace trelvino::app
