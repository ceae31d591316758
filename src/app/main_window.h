// The main window TfrmMain: caption, menu, the page control with the three
// tools, the one-shot timer, the first activation and the menu handlers.
// The tools' own controls and recomputes live in their page classes.
#pragma once

#include <QMainWindow>
#include <optional>

#include "app/key_filters.h"
#include "app/number_context.h"
#include "app/windows.h"
#include "calc/tool.h"

class QAction;
class QTabWidget;
class QTimer;

namespace trelvino::app {

class BackgroundPrint;
class MotorzugPage;
class SpritmixPage;
class SpritverbrauchPage;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The windows created after this one are reached through `windows`
    // once they exist (from the first activation on).
    TfrmMain(Windows& windows, NumberContext numbers);
    ~TfrmMain() override;

    // Activation: the first one applies the initial values; every one
    // recomputes all tools.
    void FormActivate();
    void tabChange();
    void Timer1Timer();
    void HilfeClick();
    // The window has moved (also while the user drags it): docks the help
    // window, shown or hidden.
    void FormMove();
    // Starts the printout off the window thread (see BackgroundPrint).
    void btnDruckenClick();
    // Asks for a file and saves the fuel mix table there as a PDF, off the
    // window thread as the printout.
    void mnuProgrammPdfClick();
    void mnuProgrammOptionenClick();
    void mnuHilfeInfoClick();
    void mnuProgrammBeendenClick();

    // The three tools' recomputes, in the order of the activation.
    void recomputeAll();
    // Puts the window centred on the primary screen (outer size; a
    // negative place becomes 0).
    void centreOnScreen();
    QPoint centredPosition() const;
    // Puts the window's outer top-left corner at a saved place, exactly,
    // unless its title bar could not be reached on any screen there.
    void placeAt(QPoint saved);
    // The built-in defaults of a first start without a settings file.
    void applyBuiltInDefaults();

    // The tool whose page is active; none (after an index from the settings
    // file that names no tool) until the user picks a page.
    std::optional<calc::Tool> activeTool() const;
    void setActiveTool(std::optional<calc::Tool> tool);

    bool initialValuesApplied() const { return initialValuesApplied_; }
    const NumberContext& numbers() const { return numbers_; }

    QTabWidget* PageControl;
    MotorzugPage* tabMotorzug;
    SpritmixPage* tabSpritmix;
    SpritverbrauchPage* tabSpritverbrauch;
    QTimer* Timer1;
    QAction* mnuProgrammOptionen;
    QAction* mnuProgrammDrucken;
    QAction* mnuProgrammPdf;
    QAction* mnuProgrammBeenden;
    QAction* mnuHilfeReiter;
    QAction* mnuHilfeInfo;
    BackgroundPrint* printing_;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenu();
    void showActivePage();

    Windows& windows_;
    NumberContext numbers_;
    KeyFilters filters_;
    bool initialValuesApplied_ = false;
    bool returnFromErrorBox_ = false;
    bool noActivePage_ = false;
};

} // namespace trelvino::app
