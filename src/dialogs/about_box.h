// The about box TfrmInfo: the title with its shadow, the author's links.
#pragma once

#include <QDialog>

namespace trelvino::dialogs {

class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* mainWindow);

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* mainWindow_;
};

} // namespace trelvino::dialogs
