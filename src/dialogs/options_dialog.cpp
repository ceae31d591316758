// The options dialog's controls and handlers.
#include "dialogs/options_dialog.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "platform/controls.h"
#include "platform/frame.h"
#include "platform/group_frame.h"
#include "platform/wayland_frame.h"
#include "platform/window.h"
#include "platform/wiring.h"
#include "settings/window_state.h"

namespace trelvino::dialogs {

namespace {

// The check boxes: each one's group, name, caption, top, hint and the
// settings key that keeps it.
struct Box {
    // Pointers to members, because the table is a compile-time constant and no dialog exists yet;
    // this->* resolves them for one instance.
    QGroupBox* TfrmOptionen::*group;
    platform::CheckBox* TfrmOptionen::*box;
    const char* name;
    // Captions and hints are only marked for translation here; placeBoxes looks them up at run
    // time, when the dialog is built.
    const char* caption;
    int y;
    const char* hint;
    // Section and key count only as a pair: five rows share the key "Speichern" and differ by
    // section alone.
    std::string_view section;
    std::string_view key;
};

// Row order matters: it sets the order in which boxes are created, passed by Tab within their
// group, captured and applied.
constexpr Box boxes[] = {
    {&TfrmOptionen::gbOptionenSpeichern, &TfrmOptionen::cbFensterposition, "cbFensterposition",
     QT_TRANSLATE_NOOP("TfrmOptionen", "Fensterposition"), 18,
     QT_TRANSLATE_NOOP("TfrmOptionen", "Aktuelle Fensterposition speichern"), "Fenster",
     "Speichern"},
    {&TfrmOptionen::gbOptionenSpeichern, &TfrmOptionen::cbAktivesTool, "cbAktivesTool",
     QT_TRANSLATE_NOOP("TfrmOptionen", "Aktives Tool"), 36,
     QT_TRANSLATE_NOOP("TfrmOptionen", "Aktuelles Tool beim nächsten Start sofort aktivieren"),
     "Tools", "Speichern"},
    {&TfrmOptionen::gbOptionenSpeichern, &TfrmOptionen::cbMotorzug, "cbMotorzug",
     QT_TRANSLATE_NOOP("TfrmOptionen", "Werte Motorzug / -sturz"), 54,
     QT_TRANSLATE_NOOP("TfrmOptionen", "Eingetragene Werte im Tool [Motorzug / -sturz] speichern"),
     "Motorzug", "Speichern"},
    {&TfrmOptionen::gbOptionenSpeichern, &TfrmOptionen::cbSpritmix, "cbSpritmix",
     QT_TRANSLATE_NOOP("TfrmOptionen", "Werte Sprit mixen"), 72,
     QT_TRANSLATE_NOOP("TfrmOptionen", "Eingetragene Werte im Tool [Sprit mixen] speichern"),
     "Spritmix", "Speichern"},
    {&TfrmOptionen::gbOptionenSpeichern, &TfrmOptionen::cbSpritverbrauch, "cbSpritverbrauch",
     QT_TRANSLATE_NOOP("TfrmOptionen", "Werte Spritverbrauch"), 90,
     QT_TRANSLATE_NOOP("TfrmOptionen", "Eingetragene Werte im Tool Spritverbrauch speichern"),
     "Verbrauch", "Speichern"},
    {&TfrmOptionen::gbOptionenSonstiges, &TfrmOptionen::cbTooltips, "cbTooltips",
     QT_TRANSLATE_NOOP("TfrmOptionen", "Tooltips anzeigen"), 16,
     QT_TRANSLATE_NOOP("TfrmOptionen", "Diese kleinen Hinweise aktivieren"), "Optionen",
     "Tooltips"},
    {&TfrmOptionen::gbOptionenSonstiges, &TfrmOptionen::cbOnTop, "cbOnTop",
     QT_TRANSLATE_NOOP("TfrmOptionen", "Immer im Vordergrund"), 34,
     QT_TRANSLATE_NOOP("TfrmOptionen", "Trelvino immer im Vordergrund anzeigen"), "Optionen",
     "OnTop"},
};
// A section or key that the settings do not know stops the build, so captureState and applyState
// never use an unknown one.
static_assert(std::ranges::all_of(boxes, [](const Box& row) {
    return settings::hasKey(row.section, row.key);
}));

} // namespace

// The control pointers have no initialisers in the class, so the constructor must set each of them
// before any other method runs. mainWindow_ is kept as a plain pointer and used again at each
// showing and each hint switch.
TfrmOptionen::TfrmOptionen(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      mainWindow_(mainWindow) {
    // Owned by the main window: the window manager keeps it with the main
    // window, so that it is never minimised alone, which would leave the
    // main window blocked with nothing to answer.
    setObjectName(QStringLiteral("frmOptionen"));
    setWindowTitle(QCoreApplication::translate("TfrmOptionen", "Optionen"));
    // Leaves a margin of 8 around the groups: 168 + 153 + 8 = 329 across and 8 + 137 + 8 = 153
    // down.
    platform::setFixedClientSize(this, 329, 153);
    setModal(true);

    // Classic frames: the check boxes stand close under the captions.
    gbOptionenSpeichern = new platform::GroupFrame(
        this, "gbOptionenSpeichern",
        QCoreApplication::translate("TfrmOptionen", " Beim Beenden speichern "));
    gbOptionenSpeichern->setGeometry(8, 8, 153, 137);
    // Needs the group created and sized first, since placeBoxes reads its pointer and its width.
    const QList<QWidget*> saveBoxes = placeBoxes(&TfrmOptionen::gbOptionenSpeichern);
    btnSpeichern = new QPushButton(QCoreApplication::translate("TfrmOptionen", "Jetzt speichern"),
                                   gbOptionenSpeichern);
    btnSpeichern->setObjectName(QStringLiteral("btnSpeichern"));
    // The last save box ends at 90 + 17 = 107, so the button starts just below it.
    btnSpeichern->setGeometry(8, 108, 137, 23);
    // Push buttons in a QDialog are auto-default; without this, Enter could trigger a save while
    // this button has the focus.
    btnSpeichern->setAutoDefault(false);
    platform::setHint(btnSpeichern,
                      QCoreApplication::translate("TfrmOptionen", "Optionen jetzt speichern"));
    platform::onClick(btnSpeichern, this, [this] { SpeichernOptionen(SaveSender::SaveButton); });

    gbOptionenSonstiges = new platform::GroupFrame(
        this, "gbOptionenSonstiges", QCoreApplication::translate("TfrmOptionen", " Sonstiges "));
    gbOptionenSonstiges->setGeometry(168, 8, 153, 57);
    const QList<QWidget*> otherBoxes = placeBoxes(&TfrmOptionen::gbOptionenSonstiges);
    platform::setHintMode(cbTooltips, platform::HintMode::Always);
    // Hints on and cbOnTop off at a first start without settings file; a
    // file that lacks their keys gives the opposite (the keys' defaults).
    cbTooltips->setChecked(true);
    cbTooltips->setOnClick([this] { cbTooltipsClick(); });

    btnOK = new QPushButton(QCoreApplication::translate("TfrmOptionen", "OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(208, 112, 73, 25);
    platform::setHintMode(btnOK, platform::HintMode::Never);
    platform::onClick(btnOK, this, [this] { accept(); });

    // Comes last because every control in the chain must already exist. The order is the save
    // boxes, their button, the other boxes, then OK.
    platform::chainTabOrder(saveBoxes + QList<QWidget*>{btnSpeichern} + otherBoxes +
                            QList<QWidget*>{btnOK});
    platform::frameForWayland(this);
}

void TfrmOptionen::saveAtExit() {
    platform::onEvent([this] { SpeichernOptionen(SaveSender::Dialog); });
}

void TfrmOptionen::SpeichernOptionen(SaveSender sender) {
    // The handler may not be set; calling an empty std::function would throw.
    if (save_)
        save_(sender);
}

// Picks the rows whose group is the given member, creates their boxes and stores each one in its
// own member. A row naming a third group would need its own call in the constructor, or its
// pointer would stay unset and captureState and applyState would dereference it.
QList<QWidget*> TfrmOptionen::placeBoxes(QGroupBox* TfrmOptionen::*group) {
    QGroupBox* parent = this->*group;
    QList<QWidget*> placed;
    for (const Box& row : boxes) {
        if (row.group != group)
            continue;
        auto* box = new platform::CheckBox(
            parent, row.name, QCoreApplication::translate("TfrmOptionen", row.caption));
        // y counts from the top of the group, not of the dialog. In a group 153 wide the box is
        // 139 wide and ends 6 before the right edge.
        box->setGeometry(8, row.y, parent->width() - 14, 17);
        platform::setHint(box, QCoreApplication::translate("TfrmOptionen", row.hint));
        this->*row.box = box;
        placed.append(box);
    }
    return placed;
}

void TfrmOptionen::captureState(settings::WindowState& state) const {
    for (const Box& row : boxes)
        state.set(row.section, row.key, (this->*row.box)->isChecked());
}

void TfrmOptionen::applyState(const settings::WindowState& state) {
    for (const Box& row : boxes)
        (this->*row.box)->setChecked(state.get<bool>(row.section, row.key));
    // Must follow the loop, so that cbTooltips already holds the loaded value when it is passed on
    // to both windows.
    cbTooltipsClick();
}

bool TfrmOptionen::onTop() const {
    return cbOnTop->isChecked();
}

void TfrmOptionen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform::onEvent([this] { FormShow(); });
}

// Runs at every showing, by way of showEvent. Positions are worked out in outer frames, so title
// bar and borders count towards the centring.
void TfrmOptionen::FormShow() {
    // The first showing places the dialog once more, kept on screen.
    const bool first = !std::exchange(shownBefore_, true);
    // The flag is read and set before this call and captured by value, so one showing keeps to one
    // placement rule however often the function is run.
    platform::placeFrame(this, [this, first] {
        const QRect main = platform::outerFrame(mainWindow_);
        const QSize own = platform::outerFrame(this).size();
        return first ? platform::centredByPlacement(main, own) : platform::centredIn(main, own);
    });
}

void TfrmOptionen::cbTooltipsClick() {
    platform::setShowHints(this, cbTooltips->isChecked());
    platform::setShowHints(mainWindow_, cbTooltips->isChecked());
}

// OK, Esc and the title bar's close button all end here, since QDialog's accept and reject both
// call done. The base call comes first, so the dialog is already hidden when the closing handler
// runs.
void TfrmOptionen::done(int result) {
    QDialog::done(result);
    platform::onEvent([this] { FormClose(); });
}

void TfrmOptionen::FormClose() {
    if (onClosed_)
        onClosed_();
}

} // namespace trelvino::dialogs
