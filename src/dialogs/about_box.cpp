// The about box's controls, its centring on the main window and the links
// handed to the desktop.
#include "dialogs/about_box.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>

#include "dialogs/author.h"
#include "platform/controls.h"
#include "platform/error_box.h"
#include "platform/frame.h"
#include "platform/links.h"
#include "platform/wayland_frame.h"
#include "platform/window.h"
#include "platform/wiring.h"

namespace trelvino::dialogs {

namespace {

constexpr QColor silver{0xc0, 0xc0, 0xc0};
constexpr QColor navy{0x00, 0x00, 0x80};
// The light dialog face the navy and silver texts were chosen for.
constexpr QColor lightFace{0xf0, 0xf0, 0xf0};

// A label of a fixed box, its text at the box's top.
platform::Label* placeBoxedLabel(QWidget* parent, const char* name, const QString& caption,
                                 const QRect& box, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new platform::Label(parent, name, caption);
    label->setGeometry(box);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

platform::Label* placeTitle(QWidget* parent, const char* name, const QRect& box,
                            const QColor& colour) {
    auto* label = placeBoxedLabel(parent, name, QString(), box, Qt::AlignHCenter);
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QString::fromLatin1(platform::layoutFace)});
    font.setBold(true);
    font.setPixelSize(16);
    label->setFont(font);
    platform::setColour(label, QPalette::WindowText, colour);
    return label;
}

void makeLink(platform::Label* label, const QString& hint) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    platform::setColour(label, QPalette::WindowText, navy);
    label->setCursor(Qt::PointingHandCursor);
    // The links' hints show whatever the tooltip switch says.
    platform::setHint(label, hint, platform::HintMode::Always);
    label->makeKeyboardLink();
}

// A sunken horizontal line across the box.
QFrame* placeSunkenLine(QWidget* parent, const char* name, const QRect& box) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setGeometry(box);
    return bevel;
}

} // namespace

TfrmInfo::TfrmInfo(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::CustomizeWindowHint),
      mainWindow_(mainWindow) {
    // Owned by the main window: the window manager keeps it with the main
    // window, so that it is never minimised alone, which would leave the
    // main window blocked with nothing to answer.
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QCoreApplication::translate("TfrmInfo", "Info über Trelvino"));
    platform::setFixedClientSize(this, 289, 169);
    setModal(true);
    // The dialog font one pixel smaller than the main window's, so that the
    // update note keeps to its two lines.
    QFont dialogFont = font();
    dialogFont.setPixelSize(10);
    setFont(dialogFont);
    // The title and the links keep their fixed navy and silver, so the box
    // keeps the light face they stand on, with black text, also under a
    // dark desktop theme (navy on a dark face cannot be read): a whole
    // palette made from the light face, so that the OK button and the
    // bevels go with it (a dark theme's button would stand on it dark).
    QPalette light(lightFace, lightFace);
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::ButtonText, Qt::black);
    setPalette(light);

    // Created back to front: the silver shadow first, the navy title on top.
    lblInfoShadow = placeTitle(this, "lblInfoShadow", {9, 5, 272, 19}, silver);
    lblInfoTitle = placeTitle(this, "lblInfoTitle", {8, 4, 273, 19}, navy);
    Bevel1 = placeSunkenLine(this, "Bevel1", {4, 48, 281, 2});
    lblRechte = placeBoxedLabel(this, "lblRechte", QString::fromUtf8(author::rightsNotice),
                                {8, 26, 45, 13});
    lblMailadresse =
        placeBoxedLabel(this, "lblMailadresse", QString::fromUtf8(author::name), {52, 26, 89, 13});
    makeLink(lblMailadresse, QCoreApplication::translate("TfrmInfo", "Mail an %1")
                                 .arg(QString::fromUtf8(author::mailAddress)));
    lblMailadresse->setOnClick([this] { lblMailadresseClick(); });
    lblWebadresse = placeBoxedLabel(this, "lblWebadresse", QString::fromUtf8(author::webAddress),
                                    {155, 26, 126, 13}, Qt::AlignRight);
    lblWebadresse->setWordWrap(true); // its height is fitted when the box is shown
    makeLink(lblWebadresse, QCoreApplication::translate("TfrmInfo", "%1's Homepage")
                                .arg(QString::fromUtf8(author::nickname)));
    lblWebadresse->setOnClick([this] { lblWebadresseClick(); });
    lblHilfe1 = placeBoxedLabel(this, "lblHilfe1", QString(), {16, 56, 257, 29});
    lblHilfe1->setWordWrap(true);
    lblHilfe2 =
        placeBoxedLabel(this, "lblHilfe2",
                        QCoreApplication::translate(
                            "TfrmInfo", "Die aktuellste Version steht jederzeit zum Download "
                                        "auf der oben angegebenen Webseite bereit."),
                        {16, 88, 249, 29});
    lblHilfe2->setWordWrap(true);
    Bevel2 = placeSunkenLine(this, "Bevel2", {4, 124, 281, 2});

    btnOK = new QPushButton(QCoreApplication::translate("TfrmInfo", "OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(108, 136, 73, 25);
    btnOK->setFocusPolicy(Qt::ClickFocus);
    platform::onClick(btnOK, this, [this] { accept(); });

    platform::chainTabOrder({lblMailadresse, lblWebadresse});
    platform::frameForWayland(this);

    platform::onEvent([this] { FormCreate(); });
}

void TfrmInfo::FormCreate() {
    lblInfoTitle->setCaption(platform::applicationTitle());
    lblInfoShadow->setCaption(platform::applicationTitle());
}

void TfrmInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform::onEvent([this] { FormShow(); });
}

void TfrmInfo::FormShow() {
    // Each showing starts on the box itself, not on a link: Enter closes
    // it, Tab reaches the mail link and then the web link.
    setFocus(Qt::OtherFocusReason);
    // Measured here rather than at start: the box's own face is loaded only
    // when someone opens it.
    lblWebadresse->resize(lblWebadresse->width(),
                          lblWebadresse->heightForWidth(lblWebadresse->width()));
    // Outer sizes, halves rounded towards zero; partly off the screen when
    // the main window is.
    platform::placeFrame(this, [this] {
        return platform::centredIn(platform::outerFrame(mainWindow_),
                                   platform::outerFrame(this).size());
    });
}

void TfrmInfo::lblMailadresseClick() {
    platform::LinkOpener::current().open(QStringLiteral("mailto:") +
                                         QString::fromUtf8(author::mailAddress) +
                                         QStringLiteral("?subject=Trelvino"));
}

void TfrmInfo::lblWebadresseClick() {
    platform::LinkOpener::current().open(QString::fromUtf8(author::webAddress));
}

} // namespace trelvino::dialogs
