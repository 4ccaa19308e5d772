#include "CodedImage.h"
#include "raster/PixelMemory.h"
#include "raster/Surface.h"
#include "raster/SurfaceSnapshot.h"

#include <QPainter>
#include <QTest>

#include <functional>
#include <map>

namespace {

// 40 x 30 pixels that say where they are, around a black block ten pixels wide, rows 5 to 16.
Surface picture()
{
    Surface s = codedImage(40, 30);
    s.fillRect(QRect(5, 5, 10, 12), 0);
    return s;
}

// Every way a surface's pixels change, each leaving most rows alone where it can.
const std::map<QString, std::function<void(Surface&)>>& changes()
{
    static const std::map<QString, std::function<void(Surface&)>> all = {
        {"pixel", [](Surface& s) { s.SetPixelV(3, 4, 0x123456); }},
        {"thin line", [](Surface& s) { s.Line(2, 5, 30, 9, 0x123456); }},
        {"wide line past the top", [](Surface& s) { s.setDrawWidth(9); s.Line(2, 1, 30, 2, 0x123456); }},
        {"dot", [](Surface& s) { s.setDrawWidth(5); s.PSet(10, 28, 0x123456); }},
        {"box filled", [](Surface& s) { s.FillStyle = 0; s.FillColor = 0xABCDEF; s.setDrawWidth(3); s.Box(5, 5, 20, 12, 0x123456); }},
        {"ellipse", [](Surface& s) { s.FillStyle = 0; s.setDrawWidth(4); s.Ellipse(4, 6, 30, 20); }},
        {"flood fill", [](Surface& s) { s.FloodFill(7, 7, 0x123456); }},
        {"fill rect", [](Surface& s) { s.fillRect(QRect(-5, 20, 100, 4), 0x123456); }},
        {"invert", [](Surface& s) { s.invert(); }},
        {"flip horizontal", [](Surface& s) { s.flipHorizontal(); }},
        {"flip vertical", [](Surface& s) { s.flipVertical(); }},
        {"clear", [](Surface& s) { s.Cls(); }},
        {"copy in", [](Surface& s) { Surface::BitBlt(s, 10, 10, 8, 8, Surface(8, 8, 0x123456), 0, 0); }},
        {"copy within, overlapping", [](Surface& s) { Surface::BitBlt(s, 3, 5, 20, 20, s, 0, 0); }},
        {"stretch onto itself", [](Surface& s) { Surface::StretchBlt(s, 0, 0, 40, 30, s, 5, 5, 10, 10); }},
        {"text", [](Surface& s) { s.CurrentX = 2; s.CurrentY = 8; s.Print(QStringLiteral("Wq")); }},
        {"rows written", [](Surface& s) { s.rowsForWriting(12, 13).row(12)[5] = 0xFF123456; }},
        {"painter", [](Surface& s) { QPainter(&s.imageForWriting()).fillRect(0, 0, 9, 9, Qt::red); }},
        {"bigger", [](Surface& s) { s.resize(50, 45); }},
        {"smaller", [](Surface& s) { s.resize(20, 10); }},
        {"new picture", [](Surface& s) { s.takePixels(codedImage(12, 60)); }},
        {"assigned", [](Surface& s) { s = Surface(7, 7, 0x123456); }},
        {"rows, then another size", [](Surface& s) { s.SetPixelV(1, 1, 0x123456); s.Line(0, 20, 39, 20, 0); s.resize(41, 31); }},
        {"every row, one by one", [](Surface& s) { for (int y = 0; y < 30; ++y) s.SetPixelV(y, y, 0x123456); }},
        {"moved from", [](Surface& s) { Surface taken = std::move(s); taken.invert(); }},
        {"nothing", [](Surface&) {}},
    };
    return all;
}

} // namespace

class TestSurfaceSnapshot : public QObject {
    Q_OBJECT
private slots:
    // Whatever the change, the snapshot keeps the picture from before it; exchanging gives
    // that picture back and keeps the changed one, and exchanging again redoes.
    void exchangeUndoesAndRedoes_data()
    {
        QTest::addColumn<QString>("change");
        for (const auto& [name, run] : changes())
            QTest::newRow(qPrintable(name)) << name;
    }

    void exchangeUndoesAndRedoes()
    {
        QFETCH(QString, change);
        Surface surface = picture();
        SurfaceSnapshot snapshot(surface);
        surface.SetPixelV(0, 0, 0xFEDCBA); // written before the first snapshot
        snapshot.take();
        const QImage before = surface.image().copy();

        changes().at(change)(surface);
        const QImage after = surface.image().copy();
        QCOMPARE(snapshot.picture(), before);

        snapshot.exchange();
        QCOMPARE(surface.image(), before);
        QCOMPARE(snapshot.picture(), after);
        snapshot.exchange();
        QCOMPARE(surface.image(), after);
        QCOMPARE(snapshot.picture(), before);

        // Undone, then changed again without a new snapshot: the snapshot still holds the
        // picture that was undone.
        snapshot.exchange();
        surface.SetPixelV(39, 29, 0x010203);
        surface.Line(0, 15, 39, 15, 0x040506);
        QCOMPARE(snapshot.picture(), after);
    }

    // Before it is first taken a snapshot has nothing to give back.
    void exchangeBeforeTheFirstSnapshot()
    {
        Surface surface = picture();
        SurfaceSnapshot snapshot(surface);
        surface.resize(10, 10);
        snapshot.exchange();
        QCOMPARE(surface.image(), picture().image().copy(0, 0, 10, 10));
    }

    // Without the memory to keep the rows a change overwrites, the snapshot gives up and says
    // so: exchanging does nothing until it is taken again. A picture put in whole is kept
    // without memory.
    void snapshotWithoutMemory_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("lost");
        QTest::newRow("rows written") << "fill rect" << true;
        QTest::newRow("picture put in") << "new picture" << false;
    }

    void snapshotWithoutMemory()
    {
        QFETCH(QString, change);
        QFETCH(bool, lost);
        Surface surface = picture();
        SurfaceSnapshot snapshot(surface);
        snapshot.take();
        const QImage before = surface.image().copy();
        {
            const ScarcePixelMemory scarce(1000);
            changes().at(change)(surface);
        }
        const QImage after = surface.image().copy();
        QCOMPARE(snapshot.lost(), lost);
        QVERIFY(snapshot.exchange());
        QCOMPARE(surface.image(), lost ? after : before);

        snapshot.take();
        QVERIFY(!snapshot.lost());
        const QImage now = surface.image().copy();
        surface.SetPixelV(1, 2, 0x123456);
        QVERIFY(snapshot.exchange());
        QCOMPARE(surface.image(), now);
    }

    // A new snapshot starts from the present picture, in the buffer of the last one; copies
    // of the surface are not watched and keep their pixels whatever the surface does.
    void snapshotsFollowOneAnother()
    {
        Surface surface = codedImage(40, 30);
        SurfaceSnapshot snapshot(surface);
        snapshot.take();
        surface.Line(0, 3, 39, 3, 0x123456);
        const Surface first = surface;
        snapshot.take();
        QCOMPARE(snapshot.picture(), first.image());
        surface.Line(0, 7, 39, 7, 0x654321);
        Surface copy = surface;
        copy.invert();
        copy = codedImage(3, 3);
        const QImage second = surface.image().copy();

        snapshot.exchange();
        QCOMPARE(surface.image(), first.image());
        QCOMPARE(snapshot.picture(), second);
    }
};

QTEST_MAIN(TestSurfaceSnapshot)
#include "tst_surfacesnapshot.moc"
