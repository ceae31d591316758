// The help window TfrmHilfe: one page of help text per tool; not modal;
// docked below (or above) the main window.
#pragma once

#include <QWidget>

class QTabWidget;

namespace trelvino::dialogs {

class TfrmHilfe : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHilfe(QWidget* mainWindow);

    // Docks the window to the main window.
    void SetPosition();
    // Shows the page of a tool without modality and brings it to the front.
    void showPage(int index);

    QTabWidget* PageControl;

protected:
    bool event(QEvent* event) override;

private:
    QWidget* mainWindow_;
};

} // namespace trelvino::dialogs
