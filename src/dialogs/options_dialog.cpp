// The options dialog's controls and handlers.
#include "dialogs/options_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "platform/controls.h"
#include "platform/frame.h"
#include "platform/window.h"
#include "platform/wiring.h"
#include "settings/window_state.h"

namespace trelvino::dialogs {

namespace {

platform::CheckBox* placeCheckBox(QWidget* parent, const char* name, const QString& caption, int y,
                                  const QString& hint) {
    auto* box = new platform::CheckBox(parent, name, caption);
    box->setGeometry(8, y, parent->width() - 14, 17);
    platform::setHint(box, hint);
    return box;
}

// The boxes the settings file keeps, in its order.
struct SavedBox {
    platform::CheckBox* TfrmOptionen::*box;
    std::string_view section;
    std::string_view key;
};

constexpr SavedBox savedBoxes[] = {
    {&TfrmOptionen::cbTooltips, "Optionen", "Tooltips"},
    {&TfrmOptionen::cbOnTop, "Optionen", "OnTop"},
    {&TfrmOptionen::cbFensterposition, "Fenster", "Speichern"},
    {&TfrmOptionen::cbAktivesTool, "Tools", "Speichern"},
    {&TfrmOptionen::cbMotorzug, "Motorzug", "Speichern"},
    {&TfrmOptionen::cbSpritmix, "Spritmix", "Speichern"},
    {&TfrmOptionen::cbSpritverbrauch, "Verbrauch", "Speichern"},
};
static_assert(std::ranges::all_of(savedBoxes, [](const SavedBox& row) {
    return settings::hasKey(row.section, row.key);
}));

} // namespace

TfrmOptionen::TfrmOptionen(QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("frmOptionen"));
    setWindowTitle(QStringLiteral("Optionen"));
    platform::setFixedClientSize(this, 329, 153);
    setModal(true);

    gbOptionenSpeichern = new QGroupBox(QStringLiteral(" Beim Beenden speichern "), this);
    gbOptionenSpeichern->setObjectName(QStringLiteral("gbOptionenSpeichern"));
    gbOptionenSpeichern->setGeometry(8, 8, 153, 137);
    cbFensterposition =
        placeCheckBox(gbOptionenSpeichern, "cbFensterposition", QStringLiteral("Fensterposition"),
                      18, QStringLiteral("Aktuelle Fensterposition speichern"));
    cbAktivesTool =
        placeCheckBox(gbOptionenSpeichern, "cbAktivesTool", QStringLiteral("Aktives Tool"), 36,
                      QStringLiteral("Aktuelles Tool beim nächsten Start sofort aktivieren"));
    cbMotorzug = placeCheckBox(
        gbOptionenSpeichern, "cbMotorzug", QStringLiteral("Werte Motorzug / -sturz"), 54,
        QStringLiteral("Eingetragene Werte im Tool [Motorzug / -sturz] speichern"));
    cbSpritmix =
        placeCheckBox(gbOptionenSpeichern, "cbSpritmix", QStringLiteral("Werte Sprit mixen"), 72,
                      QStringLiteral("Eingetragene Werte im Tool [Sprit mixen] speichern"));
    cbSpritverbrauch = placeCheckBox(
        gbOptionenSpeichern, "cbSpritverbrauch", QStringLiteral("Werte Spritverbrauch"), 90,
        QStringLiteral("Eingetragene Werte im Tool Spritverbrauch speichern"));
    btnSpeichern = new QPushButton(QStringLiteral("Jetzt speichern"), gbOptionenSpeichern);
    btnSpeichern->setObjectName(QStringLiteral("btnSpeichern"));
    btnSpeichern->setGeometry(8, 108, 137, 23);
    btnSpeichern->setAutoDefault(false);
    platform::setHint(btnSpeichern, QStringLiteral("Optionen jetzt speichern"));
    platform::onClick(btnSpeichern, this, [this] { SpeichernOptionen(SaveSender::SaveButton); });

    gbOptionenSonstiges = new QGroupBox(QStringLiteral(" Sonstiges "), this);
    gbOptionenSonstiges->setObjectName(QStringLiteral("gbOptionenSonstiges"));
    gbOptionenSonstiges->setGeometry(168, 8, 153, 57);
    cbTooltips =
        placeCheckBox(gbOptionenSonstiges, "cbTooltips", QStringLiteral("Tooltips anzeigen"), 16,
                      QStringLiteral("Diese kleinen Hinweise aktivieren"));
    platform::setHintMode(cbTooltips, platform::HintMode::Always);
    cbTooltips->setChecked(true);
    cbTooltips->setOnClick([this] { cbTooltipsClick(); });
    cbOnTop = placeCheckBox(gbOptionenSonstiges, "cbOnTop", QStringLiteral("Immer im Vordergrund"),
                            34, QStringLiteral("Trelvino immer im Vordergrund anzeigen"));

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(208, 112, 73, 25);
    platform::setHintMode(btnOK, platform::HintMode::Never);
    platform::onClick(btnOK, this, [this] { accept(); });

    setTabOrder(cbFensterposition, cbAktivesTool);
    setTabOrder(cbAktivesTool, cbMotorzug);
    setTabOrder(cbMotorzug, cbSpritmix);
    setTabOrder(cbSpritmix, cbSpritverbrauch);
    setTabOrder(cbSpritverbrauch, btnSpeichern);
    setTabOrder(btnSpeichern, cbTooltips);
    setTabOrder(cbTooltips, cbOnTop);
    setTabOrder(cbOnTop, btnOK);
}

TfrmOptionen::~TfrmOptionen() {
    // Destroying the dialog saves every section; a failure is shown and the
    // exit goes on.
    platform::onEvent([this] { SpeichernOptionen(SaveSender::Dialog); });
}

void TfrmOptionen::SpeichernOptionen(SaveSender sender) {
    if (save_)
        save_(sender);
}

void TfrmOptionen::captureState(settings::WindowState& state) const {
    for (const SavedBox& row : savedBoxes)
        state.set(row.section, row.key, (this->*row.box)->isChecked());
}

void TfrmOptionen::applyState(const settings::WindowState& state) {
    for (const SavedBox& row : savedBoxes)
        (this->*row.box)->setChecked(state.get<bool>(row.section, row.key));
    cbTooltipsClick();
}

bool TfrmOptionen::onTop() const {
    return cbOnTop->isChecked();
}

void TfrmOptionen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform::onEvent([this] { FormShow(); });
}

void TfrmOptionen::FormShow() {
    // The first showing places the dialog once more, kept on screen.
    const bool first = !std::exchange(shownBefore_, true);
    platform::placeFrame(this, [this, first] {
        const QRect main = platform::outerFrame(mainWindow_);
        const QSize own = platform::outerFrame(this).size();
        if (!first)
            return platform::centredIn(main, own);
        return QPoint(std::max(0, main.left() + (main.width() - own.width()) / 2),
                      std::max(0, main.top() + (main.height() - own.height()) / 2));
    });
}

void TfrmOptionen::cbTooltipsClick() {
    platform::setShowHints(this, cbTooltips->isChecked());
    platform::setShowHints(mainWindow_, cbTooltips->isChecked());
}

void TfrmOptionen::done(int result) {
    QDialog::done(result);
    platform::onEvent([this] { FormClose(); });
}

void TfrmOptionen::FormClose() {
    if (onClosed_)
        onClosed_();
}

} // namespace trelvino::dialogs
