// The printout as the window runs it: the printing itself on a thread of
// its own, so that a print server that hangs never freezes the window; a
// busy cursor at once and a small progress window "Drucke …" with
// "Abbrechen" shortly after; the printout's error in the error box when
// it ends, which the printing thread tells the window. The window thread
// never waits for the printing thread, except for a moment when the
// program ends; from then on a printing thread still waiting for its
// server never touches the toolkit.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/mix_table_texts.h"

class QDialog;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace trelvino::print {
struct PrintControl;
}

namespace trelvino::app {

class BackgroundPrint : public QObject {
public:
    // The progress window belongs to `window`, which shows the busy cursor.
    explicit BackgroundPrint(QWidget* window);
    // Cancels a printout still running and gives it a moment to cancel its
    // job; a printing thread that is still waiting then is left to itself
    // (it owns what it uses) and shut out of the toolkit.
    ~BackgroundPrint() override;

    // Starts printing the texts; while a printout runs, brings its progress
    // window forward instead.
    void start(const print::MixTableTexts& texts, char separator);
    // Saves the texts' table as a PDF file at the path, in the same way
    // ("Speichere …" in the progress window); while a printout or a save
    // runs, brings its progress window forward instead.
    void savePdf(const print::MixTableTexts& texts, char separator, const QString& path);
    // The box of a printout that found no default printer offers this in
    // a button "Als PDF speichern …" beside OK.
    void offerPdfWithoutPrinter(std::function<void()> savePdf) { savePdf_ = std::move(savePdf); }
    bool running() const { return run_ != nullptr; }
    void bringForward();
    // Abbrechen: the printing thread stops waiting and cancels a job it
    // has created; the window is free at once. Only a job that could not be
    // cancelled (it may still print, or has been printed already) is
    // reported later, in the error box.
    void cancel();

    QDialog* progressWindow() const { return progress_; }
    QPushButton* btnAbbrechen;

private:
    struct Run;
    // Runs the work on a printing thread, the label in the progress window,
    // the silence message when the window gives up on it.
    void begin(std::function<void(print::PrintControl&)> work, const QString& label,
               std::string silence);
    // The printing thread has ended the run.
    void ended(const std::shared_ptr<Run>& run);
    void giveUp();
    void showProgress();
    void end();

    QWidget* window_;
    QDialog* progress_;
    QLabel* label_;
    std::function<void()> savePdf_;
    QTimer* progressDelay_; // one-shot: the progress window
    QTimer* bound_;         // one-shot: the window gives up
    std::shared_ptr<Run> run_;
    // Cancelled or given up, their threads not yet ended.
    std::vector<std::shared_ptr<Run>> cancelled_;
};

// How long the window lets a printout run without a word before it shows
// the progress window.
inline constexpr int progressDelayMs = 250;

} // namespace trelvino::app
