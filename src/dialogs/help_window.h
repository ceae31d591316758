// The help window TfrmHilfe: one page of help text per tool; not modal;
// docked below (or above) the main window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <optional>

#include "calc/tool.h"

class QPlainTextEdit;
class QTabWidget;

namespace trelvino::dialogs {

// Where the help window docks, in outer (frame) coordinates of the desktop:
// left edges aligned; directly below the main window, or directly above it
// when the room below it, down to the bottom edge of the main window's
// monitor (its top plus its height), is less than the help window's height
// (then even at a negative top).
QPoint dockedPosition(const QRect& mainFrame, int helpHeight, int screenBottom);

// The docked place, unless the window would stand wholly off every screen
// there: then moved just far enough onto `screen` (the main window's
// monitor) to show its title bar.
QPoint reachablePosition(QPoint docked, QSize size, const QRect& screen, int titleHeight);

class TfrmHilfe : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHilfe(QWidget* mainWindow);

    // Docks the window to the main window, shown or hidden.
    void SetPosition();
    // Shows the page of a tool (with none, the page it shows) without
    // modality and brings it to the front.
    void showPage(std::optional<calc::Tool> tool);
    // Turns to the page of the main window's tool (from now on, or once the
    // pages are built); with no tool the page stays.
    void followTool(std::optional<calc::Tool> tool);

    // The pages and their texts are built when the window first shows;
    // until then PageControl is empty and the page pointers are null.
    QTabWidget* PageControl;
    QWidget* tabHilfeMotorzug = nullptr;
    QWidget* tabHilfeSpritmix = nullptr;
    QWidget* tabHilfeSpritverbrauch = nullptr;
    QPlainTextEdit* MemoMotorsturz = nullptr;
    QPlainTextEdit* MemoSpritmix = nullptr;
    QPlainTextEdit* MemoSpritverbrauch = nullptr;

protected:
    bool event(QEvent* event) override;
    // The reading keys (arrows up and down, PageUp, PageDown, Home, End)
    // scroll the shown page's text wherever the focus is in the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ensurePages();

    QWidget* mainWindow_;
    calc::Tool toolPage_ = calc::Tool::Motorzug;
};

} // namespace trelvino::dialogs
