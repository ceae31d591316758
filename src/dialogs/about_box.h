// The about box TfrmInfo: the title with its shadow, the author's mail and
// web links, the notes on updates and the OK button. Modal; centred on the
// main window each time it is shown.
#pragma once

#include <QDialog>

class QFrame;
class QPushButton;

namespace trelvino::platform {
class Label;
}

namespace trelvino::dialogs {

class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* mainWindow);

    void FormCreate();
    void FormShow();
    void lblMailadresseClick();
    void lblWebadresseClick();

    // From back to front.
    platform::Label* lblInfoShadow;
    platform::Label* lblInfoTitle;
    QFrame* Bevel1;
    platform::Label* lblRechte;
    platform::Label* lblMailadresse;
    platform::Label* lblWebadresse;
    platform::Label* lblHilfe1;
    platform::Label* lblHilfe2;
    QFrame* Bevel2;
    QPushButton* btnOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* mainWindow_;
};

} // namespace trelvino::dialogs
