// A number text measured from its characters and neighbour pairs has the
// advance and the caption size the whole text has when laid out, in the
// program's face, its bold face, a larger size and the face a desktop
// without it falls back to; other texts are laid out whole.
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "case_name.h"
#include "platform/number_widths.h"
#include "platform/window.h"

namespace {

using trelvino::platform::NumberWidths;

struct Face {
    const char* name;
    const char* family;
    int pixels;
    bool bold;
};

QFont fontOf(const Face& face) {
    QFont font(QString::fromLatin1(face.family));
    font.setPixelSize(face.pixels);
    font.setStretch(96);
    font.setBold(face.bold);
    return font;
}

// Every text of one to three characters of a number, so every neighbour
// pair and every pair of pairs.
std::vector<QString> shortNumberTexts() {
    const QString letters = QStringLiteral("0123456789+-.,E m");
    std::vector<QString> texts;
    for (const QChar a : letters) {
        texts.emplace_back(a);
        for (const QChar b : letters) {
            texts.push_back(QString(a) + b);
            for (const QChar c : letters)
                texts.push_back(QString(a) + b + c);
        }
    }
    return texts;
}

// The short texts and results as the tools write them, the longest too.
std::vector<QString> numberTexts() {
    std::vector<QString> texts = shortNumberTexts();
    for (const char* result :
         {"12,50", "59994,00", "100000,00", "64197530484736", "-1,9933988", "17320,5 mm", "2,6 mm",
          "1,23456789012345E+20", "-9,87654321E-15", "1.000,50", "111111111111111"})
        texts.push_back(QString::fromLatin1(result));
    return texts;
}

class NumberWidthsTest : public ::testing::TestWithParam<Face> {};

TEST_P(NumberWidthsTest, ANumberTextMeasuresAsLaidOutWhole) {
    const QFont font = fontOf(GetParam());
    const QFontMetrics whole(font);
    NumberWidths widths(font);
    for (const QString& text : numberTexts()) {
        ASSERT_EQ(widths.advance(text), whole.horizontalAdvance(text)) << text.toStdString();
        for (const int flags : {0, int(Qt::AlignRight), int(Qt::AlignLeft | Qt::AlignBottom)})
            ASSERT_EQ(widths.captionSize(text),
                      whole.boundingRect(0, 0, 2000, 2000, flags, text).size())
                << text.toStdString() << " flags " << flags;
    }
}

TEST_P(NumberWidthsTest, AnyOtherTextIsLaidOutWhole) {
    const QFont font = fontOf(GetParam());
    const QFontMetrics whole(font);
    NumberWidths widths(font);
    for (const char* text : {"", "INF", "12,50 €", "Öl", "ffi 7", "1e5", "3 l/h", "\u2026"}) {
        const QString q = QString::fromUtf8(text);
        EXPECT_EQ(widths.advance(q), whole.horizontalAdvance(q)) << text;
        EXPECT_EQ(widths.captionSize(q), std::nullopt) << text;
    }
}

TEST(NumberWidths, AFontsWidthsAreSharedAndAnotherFontHasItsOwn) {
    const QFont font = fontOf({"regular", trelvino::platform::layoutFace, 11, false});
    const auto once = NumberWidths::of(font);
    EXPECT_EQ(NumberWidths::of(font), once);
    EXPECT_NE(NumberWidths::of(fontOf({"bold", trelvino::platform::layoutFace, 11, true})), once);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, NumberWidthsTest,
    ::testing::Values(Face{"program face", trelvino::platform::layoutFace, 11, false},
                      Face{"program face bold", trelvino::platform::layoutFace, 11, true},
                      Face{"program face 17 px", trelvino::platform::layoutFace, 17, false},
                      Face{"DejaVu Sans", "DejaVu Sans", 11, false}),
    trelvino::test::CaseName());

} // namespace
