// The captions beside the fields and the fields' texts share one baseline,
// on every page, at every scale.
#include <QImage>
#include <QTabWidget>
#include <optional>

#include "app/spritmix_page.h"
#include "app_fixture.h"
#include "platform/controls.h"
#include "platform/elided_field.h"

using namespace trelvino;

namespace {

// The first and last rows, in device pixels of the window, that a widget's
// text inks, leaving out `inset` logical pixels all round (a field's frame).
std::optional<std::pair<int, int>> inkRows(QWidget* widget, int inset) {
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int margin = qCeil(inset * ratio);
    std::optional<std::pair<int, int>> rows;
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                rows = rows ? std::pair{rows->first, y} : std::pair{y, y};
                break;
            }
    if (!rows)
        return rows;
    const int top = qRound(widget->mapTo(widget->window(), QPoint()).y() * ratio);
    return std::pair{rows->first + top, rows->second + top};
}

} // namespace

using Baselines = AppTest;

// Each caption stands 3 pixels below the top of the field beside it; both
// show the same probe text here, whose ink must cover the same rows.
TEST_F(Baselines, CaptionsAndFieldTextsLineUp) {
    const QString probe = QStringLiteral("80");
    int pairs = 0;
    for (int page = 0; page < main->PageControl->count(); ++page) {
        main->PageControl->setCurrentIndex(page);
        QApplication::processEvents();
        // No text cursor in the pictures: it reaches below the baseline.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        for (auto* field : main->PageControl->widget(page)->findChildren<platform::Edit*>()) {
            if (!field->isVisibleTo(main))
                continue;
            for (auto* caption : field->parentWidget()->findChildren<platform::Label*>(
                     QString(), Qt::FindDirectChildrenOnly)) {
                if (caption->y() != field->y() + 3 || caption->x() >= field->x() ||
                    caption->text().isEmpty() || !caption->isVisibleTo(main))
                    continue;
                const std::string names =
                    caption->objectName().toStdString() + " / " + field->objectName().toStdString();
                const QString captionText = caption->text(), fieldText = field->text();
                caption->setCaption(probe);
                field->setText(probe);
                const auto captionInk = inkRows(caption, 0);
                const auto fieldInk = inkRows(field, 3);
                caption->setCaption(captionText);
                field->setText(fieldText);
                ASSERT_TRUE(captionInk && fieldInk) << names;
                // On a scaled screen, a device pixel of rounding at most
                // (the caption is centred in its box of whole pixels).
                const int slack = main->devicePixelRatio() > 1 ? 1 : 0;
                EXPECT_LE(std::abs(captionInk->second - fieldInk->second), slack)
                    << names << ": baselines at " << captionInk->second << " and "
                    << fieldInk->second;
                EXPECT_LE(std::abs(captionInk->first - fieldInk->first), slack) << names;
                ++pairs;
            }
        }
    }
    EXPECT_GE(pairs, 10) << "captions found beside fields";
}

// A result too long for its field is drawn cut with "…" by the program,
// not by the field: its text still stands on the rows a whole one does.
TEST_F(Baselines, ACutResultStandsWhereAWholeOneDoes) {
    auto* mix = main->tabSpritmix;
    main->PageControl->setCurrentWidget(mix);
    QApplication::processEvents();
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    platform::Edit* price = mix->edtPreisMengeMethanol;
    mix->edtMengeGesamtMethanol->setTextUtf8("5");
    mix->edtPreisMethanol->setTextUtf8("2,5");
    ASSERT_FALSE(platform::isElided(price));
    const auto whole = inkRows(price, 3);
    mix->edtPreisMethanol->setTextUtf8("20000");
    ASSERT_TRUE(platform::isElided(price)) << price->textUtf8();
    const auto cut = inkRows(price, 3);
    ASSERT_TRUE(whole && cut);
    EXPECT_EQ(cut->first, whole->first) << "tops of the digits";
}
