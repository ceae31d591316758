// The options dialog TfrmOptionen: what is saved at exit, tooltips and
// always-on-top. Modal; closing only hides it.
#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class QGroupBox;
class QPushButton;

namespace trelvino::platform {
class CheckBox;
}
namespace trelvino::settings {
class WindowState;
}

namespace trelvino::dialogs {

class TfrmOptionen : public QDialog {
    Q_OBJECT
public:
    // `mainWindow` is the window the dialog centres on and whose hint
    // switch cbTooltips also sets.
    explicit TfrmOptionen(QWidget* mainWindow);

    void FormShow();
    void cbTooltipsClick();
    void FormClose();

    // Saving: run with the dialog as sender at exit (every section) and
    // with btnSpeichern on its click (options section skipped).
    enum class SaveSender { Dialog, SaveButton };
    using SaveHandler = std::function<void(SaveSender)>;
    void setSaveHandler(SaveHandler handler) { save_ = std::move(handler); }
    void SpeichernOptionen(SaveSender sender);
    // The exit's save, with the dialog as sender: the program's end runs it
    // before it destroys any window. A failure is shown and the exit goes on.
    void saveAtExit();

    // What the dialog owns of the saved state: the save flags and the two
    // switches. Applying sets the boxes in the file's order; the hint
    // switches follow cbTooltips, changed or not.
    void captureState(settings::WindowState& state) const;
    void applyState(const settings::WindowState& state);
    bool onTop() const;

    // Runs when the dialog has closed (the main window enables its timer).
    void setOnClosed(std::function<void()> handler) { onClosed_ = std::move(handler); }

    QGroupBox* gbOptionenSpeichern;
    platform::CheckBox* cbFensterposition;
    platform::CheckBox* cbAktivesTool;
    platform::CheckBox* cbMotorzug;
    platform::CheckBox* cbSpritmix;
    platform::CheckBox* cbSpritverbrauch;
    QPushButton* btnSpeichern;
    QGroupBox* gbOptionenSonstiges;
    platform::CheckBox* cbTooltips;
    platform::CheckBox* cbOnTop;
    QPushButton* btnOK;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Creates the check boxes of a group from the table of boxes, in its
    // order.
    QList<QWidget*> placeBoxes(QGroupBox* TfrmOptionen::*group);

    QWidget* mainWindow_;
    SaveHandler save_;
    std::function<void()> onClosed_;
    bool shownBefore_ = false;
};

} // namespace trelvino::dialogs
