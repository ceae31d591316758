// Under a dark palette every text stays readable: where a field or label
// keeps a fixed background by its role, its text colour is fixed to match.
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <cmath>

#include "app/application.h"
#include "app/main_window.h"
#include "dialogs/about_box.h"
#include "platform/controls.h"
#include "platform/error_box.h"
#include "recording_error_box.h"
#include "settings/ini_file.h"
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using namespace trelvino;

namespace {

double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours, from 1 (none) to 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette() {
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

} // namespace

TEST(DarkPalette, FixedBackgroundsCarryTextThatMatchesThem) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkPalette());
    std::filesystem::remove(settings::settingsPath());
    test::RecordingErrorBox box;
    platform::ErrorBox::install(&box);
    {
        app::Application program(',');
        app::TfrmMain* main = program.windows().frmMain;
        constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive,
                                                   QPalette::Disabled};
        for (auto* field : main->findChildren<platform::Edit*>()) {
            if (!field->isReadOnly())
                continue;
            for (QPalette::ColorGroup group : groups)
                EXPECT_GE(contrast(field->palette().color(group, QPalette::Base),
                                   field->palette().color(QPalette::Active, QPalette::Text)),
                          4.5)
                    << field->objectName().toStdString();
        }
        // The captions on the diagram's white backdrop.
        for (const char* name : {"lblEL", "lblRB", "lblVK"}) {
            auto* label = main->findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(label, nullptr) << name;
            EXPECT_GE(contrast(label->palette().color(QPalette::WindowText), Qt::white), 4.5)
                << name;
        }
        // The about box's navy title and links, and its plain texts, on the
        // box's own face.
        QWidget* info = program.windows().frmInfo;
        const QColor face = info->palette().color(QPalette::Window);
        for (auto* label : info->findChildren<QLabel*>()) {
            if (label->objectName() == QLatin1String("lblInfoShadow"))
                continue; // the title's shadow, not a text of its own
            EXPECT_GE(contrast(label->palette().color(QPalette::WindowText), face), 4.5)
                << label->objectName().toStdString() << " " << label->text().toStdString();
        }
        // The about box's OK button goes with the box's light face.
        auto* ok = info->findChild<QPushButton*>(QStringLiteral("btnOK"));
        ASSERT_NE(ok, nullptr);
        EXPECT_GE(contrast(ok->palette().color(QPalette::ButtonText),
                           ok->palette().color(QPalette::Button)),
                  4.5);
        EXPECT_GE(luminance(ok->palette().color(QPalette::Button)), 0.5) << "a light button";
        program.finish();
    }
    std::filesystem::remove(settings::settingsPath());
    platform::ErrorBox::install(nullptr);
    QApplication::setPalette(before);
}

// A field's colour says what it is, as the help explains: white to type
// into, light yellow a computed quantity, grey a computed price; under the
// light and the dark palette alike, each with black text.
TEST(DarkPalette, FieldsKeepTheColoursTheHelpNames) {
    const QPalette before = QApplication::palette();
    std::filesystem::remove(settings::settingsPath());
    test::RecordingErrorBox box;
    platform::ErrorBox::install(&box);
    const std::pair<const char*, QPalette> palettes[] = {{"light", before},
                                                         {"dark", darkPalette()}};
    const QColor white(255, 255, 255), yellow(255, 255, 176), grey(240, 240, 240);
    for (const auto& [name, palette] : palettes) {
        QApplication::setPalette(palette);
        app::Application program(',');
        int counts[3] = {};
        for (auto* field : program.windows().frmMain->findChildren<platform::Edit*>()) {
            const bool quantity = field->objectName().startsWith(QLatin1String("edtMenge"));
            const int kind = !field->isReadOnly() ? 0 : quantity ? 1 : 2;
            ++counts[kind];
            const QColor face[] = {white, yellow, grey};
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                EXPECT_EQ(field->palette().color(group, QPalette::Base), face[kind])
                    << name << " " << field->objectName().toStdString();
                EXPECT_EQ(field->palette().color(group, QPalette::Text), QColor(Qt::black))
                    << name << " " << field->objectName().toStdString();
            }
        }
        EXPECT_EQ(counts[0], 20) << name << ": inputs";
        EXPECT_EQ(counts[1], 6) << name << ": quantities";
        EXPECT_EQ(counts[2], 7) << name << ": prices and the methanol share";
        program.finish();
    }
    std::filesystem::remove(settings::settingsPath());
    platform::ErrorBox::install(nullptr);
    QApplication::setPalette(before);
}
