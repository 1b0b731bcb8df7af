// Families the look names, resolved once through fontconfig: the same face and the same pixels as
// Qt finds for the name alone, the named family kept after the resolved one.
#include "platform/drawing/FontFamilies.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace huebox;

namespace {

QImage Drawn(const QFont& font)
{
    QImage image(260, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0x33, 0x66, 0x99));
    painter.drawText(QPoint(4, 28), QStringLiteral("#FF9966 Wavy gj, 0123456789"));
    return image;
}

TEST(FontFamilies, TheResolvedFamilyGivesTheSameFaceAndPixelsAsTheNamedOne)
{
    const QStringList lists[] = {{"Arial"}, {"Times New Roman"}, {"Verdana"}, {"Courier New"}, {"Liberation Sans"},
                                 {"No Such Family Anywhere"}, {"Verdana", "Liberation Mono"}, {"Verdana", "Arial"}};
    for (const QStringList& named : lists) {
        SCOPED_TRACE(named.join(", ").toStdString());
        const QStringList families = ResolvedFontFamilies(named);
        EXPECT_EQ(families.mid(families.size() - named.size()), named) << "the named families stay, after";
        EXPECT_LE(families.size(), named.size() + 1);
        for (const bool bold : {false, true}) {
            QFont plain;
            plain.setFamilies(named);
            plain.setPixelSize(13);
            plain.setBold(bold);
            QFont resolved = plain;
            resolved.setFamilies(families);
            EXPECT_EQ(QFontInfo(resolved).family(), QFontInfo(plain).family());
            EXPECT_EQ(Drawn(resolved), Drawn(plain));
        }
    }
}

TEST(FontFamilies, AnInstalledFamilyIsGivenAlone)
{
    EXPECT_EQ(ResolvedFontFamilies({"Liberation Sans"}), QStringList{"Liberation Sans"});
    // One installed family in the list: Qt takes it, and nothing is put before it.
    EXPECT_EQ(ResolvedFontFamilies({"Verdana", "Liberation Mono"}), (QStringList{"Verdana", "Liberation Mono"}));
    EXPECT_EQ(ResolvedFontFamilies({}), QStringList{});
}

} // namespace
