// Saving the fuel mix table as a PDF from the window: the menu item beside
// Drucken, Qt's own file dialog in the documents folder, a file replaced
// only after the user agreed, the write error box, and the no-printer box
// that offers the file instead. The dialogs are answered by a timer armed
// beforehand, which gives up (closing every dialog) after a few seconds,
// so no test blocks on a modal window.
#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>

#include "app/background_print.h"
#include "app/spritmix_page.h"
#include "app_fixture.h"
#include "case_name.h"
#include "test_print_server.h"

using trelvino::test::printServer;
using trelvino::test::TestPrintServer;

namespace {

// Answers the modal windows as they come, one step each, until the steps
// are done; after the bound it rejects whatever is still open.
class ModalAnswers : public QObject {
public:
    using Step = std::function<bool(QWidget* modal)>; // false: not this one yet
    explicit ModalAnswers(std::deque<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, &ModalAnswers::tick);
        timer_.start();
        started_.start();
    }
    bool done() const { return steps_.empty(); }

private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (started_.elapsed() > 8000) {
            if (modal)
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        if (modal && !steps_.empty() && steps_.front()(modal))
            steps_.pop_front();
    }

    std::deque<Step> steps_;
    QTimer timer_;
    QElapsedTimer started_;
};

QFileDialog* fileDialog(QWidget* modal) {
    return qobject_cast<QFileDialog*>(modal);
}

// Accepts the file dialog with the file it offers (or another).
ModalAnswers::Step acceptFile(QString* offered, const QString& other = {}) {
    return [offered, other](QWidget* modal) {
        QFileDialog* dialog = fileDialog(modal);
        if (!dialog)
            return false;
        if (offered)
            *offered = dialog->selectedFiles().value(0);
        if (!other.isEmpty())
            dialog->selectFile(other);
        // Queued: the dialog's question box opens in a loop of its own.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return true;
    };
}

ModalAnswers::Step answerQuestion(QString* text, QMessageBox::StandardButton answer) {
    return [text, answer](QWidget* modal) {
        auto* question = qobject_cast<QMessageBox*>(modal);
        if (!question)
            return false;
        *text = question->text();
        question->button(answer)->click();
        return true;
    };
}

ModalAnswers::Step rejectFile() {
    return [](QWidget* modal) {
        if (!fileDialog(modal))
            return false;
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        return true;
    };
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class PdfSave : public AppTest {
protected:
    void SetUp() override {
        // No printer: the file takes the locale's paper.
        printServer().answer(TestPrintServer::Answer::NoDefaultPrinter);
        // The documents folder, as the desktop's user folders name it.
        ASSERT_TRUE(QDir(home.path()).mkpath("config") && QDir(home.path()).mkpath("Dokumente"));
        QFile dirs(home.filePath("config/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"" + documents().toUtf8() + "\"\n");
        dirs.close();
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        AppTest::SetUp();
        main->PageControl->setCurrentIndex(1);
        QApplication::processEvents();
    }
    void TearDown() override {
        AppTest::TearDown();
        qunsetenv("XDG_CONFIG_HOME");
    }
    QString documents() const { return home.filePath("Dokumente"); }
    QString defaultFile() const { return documents() + "/Spritmix.pdf"; }
    bool saved() const {
        return !main->printing_->running() && contents(defaultFile()).startsWith("%PDF-");
    }

    QTemporaryDir home;
};

TEST_F(PdfSave, TheMenuItemFollowsDruckenAndHasAnAccessKeyOfItsOwn) {
    const QList<QAction*> items = main->findChild<QMenu*>("mnuProgramm")->actions();
    ASSERT_TRUE(items.contains(main->mnuProgrammPdf));
    EXPECT_TRUE(main->mnuProgrammPdf->shortcut().isEmpty());
    for (QAction* item : items) {
        const QString text = item->text();
        const int key = text.indexOf('&');
        if (item != main->mnuProgrammPdf && key >= 0) {
            EXPECT_NE(text.at(key + 1).toLower(), QChar('s')) << text.toStdString();
        }
    }
    for (const int page : {0, 2, 1, 0}) {
        main->PageControl->setCurrentIndex(page);
        EXPECT_EQ(main->mnuProgrammPdf->isEnabled(), page == 1) << "page " << page;
        EXPECT_EQ(main->mnuProgrammPdf->isEnabled(), main->mnuProgrammDrucken->isEnabled());
    }
}

TEST_F(PdfSave, SavesTheTableInTheDocumentsFolderUnderItsDefaultName) {
    QString offered;
    const ModalAnswers answers({[&](QWidget* modal) {
        QFileDialog* dialog = fileDialog(modal);
        if (!dialog)
            return false;
        // Qt's own dialog, in German.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Als PDF speichern");
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept).remove('&').toStdString(), "Speichern");
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), documents().toStdString());
        return acceptFile(&offered)(modal);
    }});
    main->mnuProgrammPdf->trigger();
    EXPECT_EQ(offered.toStdString(), defaultFile().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([this] { return saved(); }, 10000));
    EXPECT_TRUE(box.texts.empty());
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
}

struct ReplaceCase {
    const char* name;
    QMessageBox::StandardButton answer;
    bool replaced;
};

class PdfReplace : public PdfSave, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(PdfReplace, AnExistingFileIsReplacedOnlyAfterAsking) {
    {
        QFile old(defaultFile());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    QString question;
    std::deque<ModalAnswers::Step> steps{acceptFile(nullptr),
                                         answerQuestion(&question, GetParam().answer)};
    if (!GetParam().replaced)
        steps.push_back(rejectFile()); // back in the dialog: the user gives up
    const ModalAnswers answers(std::move(steps));
    main->mnuProgrammPdf->trigger();
    EXPECT_TRUE(answers.done());
    EXPECT_TRUE(question.contains("Spritmix.pdf existiert bereits")) << question.toStdString();
    if (GetParam().replaced) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return saved(); }, 10000));
    } else {
        EXPECT_FALSE(main->printing_->running());
        EXPECT_EQ(contents(defaultFile()), "the old file");
    }
    EXPECT_TRUE(box.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, PdfReplace,
                         ::testing::Values(ReplaceCase{"Ja replaces", QMessageBox::Yes, true},
                                           ReplaceCase{"Nein keeps", QMessageBox::No, false}),
                         trelvino::test::CaseName());

TEST_F(PdfSave, AFileThatCannotBeWrittenIsNamedInTheErrorBox) {
    {
        QFile notAFolder(documents() + "/Ablage");
        ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    }
    const QString path = documents() + "/Ablage/Spritmix.pdf";
    main->printing_->savePdf(main->tabSpritmix->printTexts(), ',', path);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !box.texts.empty(); }, 10000));
    EXPECT_EQ(box.texts, std::vector<std::string>{"nach " + path.toStdString() +
                                                  " kann nicht geschrieben werden."});
    EXPECT_FALSE(main->printing_->running());
}

struct OfferCase {
    const char* name;
    bool chosen;
};

class PdfOffer : public PdfSave, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(PdfOffer, TheNoPrinterBoxOffersTheFile) {
    box.chooseOffer = GetParam().chosen;
    QString offered;
    const ModalAnswers answers({acceptFile(&offered)});
    main->mnuProgrammDrucken->trigger();
    // The first printout of the process loads the printer module as well.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !box.texts.empty(); }, 10000));
    EXPECT_EQ(box.texts, std::vector<std::string>{"Zur Zeit ist kein Standard-Drucker gewählt."});
    EXPECT_EQ(box.offers, std::vector<std::string>{"Als PDF speichern …"});
    if (GetParam().chosen) {
        EXPECT_EQ(offered.toStdString(), defaultFile().toStdString());
        EXPECT_TRUE(QTest::qWaitFor([this] { return saved(); }, 10000));
    } else {
        EXPECT_FALSE(answers.done()) << "no file dialog";
        EXPECT_FALSE(QFile::exists(defaultFile()));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PdfOffer,
                         ::testing::Values(OfferCase{"chosen", true}, OfferCase{"declined", false}),
                         trelvino::test::CaseName());

// A printer chosen in PRINTER that the server does not know leaves the user
// without a printer just as well: the box names it and offers the file.
TEST_F(PdfSave, AnUnknownChosenPrinterOffersTheFileAsWell) {
    qputenv("PRINTER", "Brief");
    box.chooseOffer = false;
    main->mnuProgrammDrucken->trigger();
    const bool answered = QTest::qWaitFor([this] { return !box.texts.empty(); }, 10000);
    qunsetenv("PRINTER");
    ASSERT_TRUE(answered);
    EXPECT_EQ(box.texts.front().rfind("Der Standard-Drucker „Brief“, den die Umgebungsvariable "
                                      "PRINTER nennt, ist dem Druckdienst",
                                      0),
              0u)
        << box.texts.front();
    EXPECT_EQ(box.offers, std::vector<std::string>{"Als PDF speichern …"});
}

// While a printout waits for its server, the save asks for no file: the
// progress window comes forward, as for a second Ctrl+P.
TEST_F(PdfSave, WhileAPrintoutRunsTheProgressWindowComesForward) {
    printServer().answer(TestPrintServer::Answer::Silent);
    main->mnuProgrammDrucken->trigger();
    ASSERT_TRUE(main->printing_->running());
    bool dialogShown = false;
    const ModalAnswers answers({[&](QWidget* modal) {
        dialogShown = fileDialog(modal) != nullptr;
        return rejectFile()(modal);
    }});
    main->mnuProgrammPdf->trigger();
    QTest::qWait(100);
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(main->printing_->progressWindow()->isVisible());
    main->printing_->cancel();
    EXPECT_TRUE(box.texts.empty());
}

// A save waits at most a few seconds for the server to name the paper;
// meanwhile its progress window says so, and Abbrechen ends it without a
// file and without a word.
TEST_F(PdfSave, AbbrechenWhileTheServerIsSilentLeavesNoFile) {
    printServer().answer(TestPrintServer::Answer::Silent);
    main->printing_->savePdf(main->tabSpritmix->printTexts(), ',', defaultFile());
    QDialog* progress = main->printing_->progressWindow();
    ASSERT_TRUE(QTest::qWaitFor([progress] { return progress->isVisible(); }, 2000));
    EXPECT_EQ(progress->findChild<QLabel*>("lblDrucken")->text().toStdString(), "Speichere …");
    main->printing_->btnAbbrechen->click();
    EXPECT_FALSE(main->printing_->running());
    QTest::qWait(1000); // the thread ends its cancelled save meanwhile
    EXPECT_FALSE(QFile::exists(defaultFile()));
    EXPECT_TRUE(box.texts.empty());
}
