#include "document/ColorBlends.h"
#include "document/Greyscale.h"
#include "raster/PixelRows.h"
#include "raster/Surface.h"

#include <QTest>

#include <algorithm>
#include <vector>

Q_DECLARE_METATYPE(GreyscaleScheme)

namespace {
constexpr ColorValue White = 0xFFFFFF;
constexpr ColorValue Black = 0x000000;
} // namespace

class TestGreyscale : public QObject {
    Q_OBJECT
private slots:
    // Each variant on white (grey level 254), black (0) and a mid colour (grey level 22).
    void variantColours_data()
    {
        QTest::addColumn<GreyscaleScheme>("scheme");
        QTest::addColumn<ColorValue>("pixel");
        QTest::addColumn<ColorValue>("expected");

        const ColorValue mid = 0x0A141E; // grey level 22 = 0x16
        const struct {
            const char* name;
            GreyscaleScheme scheme;
            ColorValue fromWhite, fromBlack, fromMid;
        } rows[] = {
            {"black & white", GreyscaleScheme::BlackAndWhite, 0xFEFEFE, Black, 0x161616},
            {"red & white", GreyscaleScheme::RedAndWhite, 0xFEFEFF, 0x0000FF, 0x1616FF},
            {"red & black", GreyscaleScheme::RedAndBlack, 0x0000FE, Black, 0x000016},
            {"green & white", GreyscaleScheme::GreenAndWhite, 0xFEFFFE, 0x00FF00, 0x16FF16},
            {"green & black", GreyscaleScheme::GreenAndBlack, 0x00FE00, Black, 0x001600},
            {"blue & white", GreyscaleScheme::BlueAndWhite, 0xFFFEFE, 0xFF0000, 0xFF1616},
            {"blue & black", GreyscaleScheme::BlueAndBlack, 0xFE0000, Black, 0x160000},
        };
        for (const auto& row : rows) {
            QTest::addRow("%s, white", row.name) << row.scheme << White << row.fromWhite;
            QTest::addRow("%s, black", row.name) << row.scheme << Black << row.fromBlack;
            QTest::addRow("%s, mid", row.name) << row.scheme << mid << row.fromMid;
        }
    }

    void variantColours()
    {
        QFETCH(GreyscaleScheme, scheme);
        QFETCH(ColorValue, pixel);
        QFETCH(ColorValue, expected);
        Surface surface(21, 2, pixel); // a whole block of 16 pixels and a rest
        MakeGreyscale(surface, scheme);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 21; ++x)
                QCOMPARE(surface.GetPixel(x, y), expected);
    }

    // Every 24-bit colour once (4096 x 4096) in black and white, which shows each pixel's
    // grey level: each pixel becomes exactly the opaque grey of its GreyLevel, and the rows
    // are reported done in order, one by one.
    void everyColourMatchesGreyLevel()
    {
        const int side = 4096;
        Surface surface(side, side);
        const PixelRows rows = surface.rowsForWriting();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                rows.row(y)[x] = toQRgb(y * side + x);

        std::vector<int> reported;
        MakeGreyscale(surface, GreyscaleScheme::BlackAndWhite, [&reported](int rowsDone) { reported.push_back(rowsDone); });

        QCOMPARE(int(reported.size()), side);
        for (int i = 0; i < side; ++i)
            QCOMPARE(reported[i], i + 1);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int colour = y * side + x;
                const QRgb pixel = rows.row(y)[x];
                if (pixel != toQRgb(GreyscaleColor(GreyscaleScheme::BlackAndWhite, GreyLevel(colour))))
                    QFAIL(qPrintable(QStringLiteral("colour %1 became %2").arg(colour, 6, 16).arg(pixel, 8, 16)));
            }
    }

    // Each variant on 256 x 256 colours (red across, green down, blue their mean), which meet
    // every grey level from 0 to 254: each pixel becomes the opaque pixel of the variant's
    // colour for its GreyLevel.
    void everyVariantOnEveryGreyLevel_data()
    {
        QTest::addColumn<GreyscaleScheme>("scheme");
        QTest::newRow("black & white") << GreyscaleScheme::BlackAndWhite;
        QTest::newRow("red & white") << GreyscaleScheme::RedAndWhite;
        QTest::newRow("red & black") << GreyscaleScheme::RedAndBlack;
        QTest::newRow("green & white") << GreyscaleScheme::GreenAndWhite;
        QTest::newRow("green & black") << GreyscaleScheme::GreenAndBlack;
        QTest::newRow("blue & white") << GreyscaleScheme::BlueAndWhite;
        QTest::newRow("blue & black") << GreyscaleScheme::BlueAndBlack;
    }

    void everyVariantOnEveryGreyLevel()
    {
        QFETCH(GreyscaleScheme, scheme);
        const auto colourAt = [](int x, int y) { return RGB(x, y, (x + y) / 2); };
        Surface surface(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                surface.SetPixelV(x, y, colourAt(x, y));
        MakeGreyscale(surface, scheme);
        std::vector<bool> levelMet(255);
        const PixelRows rows = surface.rowsForWriting();
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const int grey = GreyLevel(colourAt(x, y));
                levelMet[grey] = true;
                QCOMPARE(rows.row(y)[x], toQRgb(GreyscaleColor(scheme, grey)));
            }
        QVERIFY(std::find(levelMet.begin(), levelMet.end(), false) == levelMet.end());
    }
};

QTEST_MAIN(TestGreyscale)
#include "tst_greyscale.moc"
