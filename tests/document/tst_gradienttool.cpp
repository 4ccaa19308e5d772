#include "RecordingFeedback.h"
#include "ReferenceGradient.h"
#include "document/AppState.h"
#include "document/CanvasMouse.h"
#include "document/Document.h"
#include "document/ToolEngine.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

namespace {

constexpr ColorValue White = 0xFFFFFF;
constexpr ColorValue Black = 0x000000;
constexpr ColorValue Untouched = -1;

ColorValue grey(int level)
{
    return RGB(level, level, level);
}

// A white image in a document with the gradient tool current, driven through the tool
// engine: the press point is set as the canvas's press sets it, then the calls follow.
struct Gradient {
    Document doc;
    AppState state;
    RecordingFeedback feedback;

    explicit Gradient(QSize image, ColorValue fore = Black, ColorValue back = White)
    {
        doc.Buffer = Surface(image.width(), image.height(), White);
        state.CurrentTool = ToolGradient;
        state.SelColor = {fore, back};
    }

    void floatSelection(QRect rect)
    {
        doc.BufferSelected = PlacedSurface(rect.width(), rect.height(), White);
        doc.BufferSelected.Left = rect.left();
        doc.BufferSelected.Top = rect.top();
        doc.SelectArea.Visible = true;
    }

    // Press at an unrounded image point, move through `moves`, release at `release`.
    void drag(QPointF press, const QList<QPoint>& moves, QPoint release, double zoom = 100)
    {
        hold(press, moves, zoom);
        ApplyTool(doc, state, release.x(), release.y(), zoom, false, &feedback);
    }

    // The press and the moves, without the release.
    void hold(QPointF press, const QList<QPoint>& moves, double zoom)
    {
        doc.Buffer.CurrentX = static_cast<float>(press.x());
        doc.Buffer.CurrentY = static_cast<float>(press.y());
        doc.BufferSelected.CurrentX = static_cast<float>(press.x() - doc.BufferSelected.Left);
        doc.BufferSelected.CurrentY = static_cast<float>(press.y() - doc.BufferSelected.Top);
        const QPoint pressed(static_cast<int>(press.x()), static_cast<int>(press.y()));
        ApplyTool(doc, state, pressed.x(), pressed.y(), zoom, true, &feedback);
        for (const QPoint& p : moves)
            ApplyTool(doc, state, p.x(), p.y(), zoom, true, &feedback);
    }
};

// Every pixel a colour of its own, so that a pixel painted that should have been left shows.
QImage speckled(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(static_cast<quint32>(size.width() * 1000 + size.height()));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFEu));
    return image;
}

// The unrounded image point a press on canvas pixel (x, y) gives at a zoom.
QPointF pressPoint(QPoint canvas, double zoom)
{
    const double k = zoom / 100.0;
    return QPointF((canvas.x() + 0.5) / k - 0.5, (canvas.y() + 0.5) / k - 0.5);
}

// Row y of a surface, white pixels as Untouched.
QList<ColorValue> rowOf(const Surface& s, int y)
{
    QList<ColorValue> out;
    for (int x = 0; x < s.width(); ++x)
        out << (s.GetPixel(x, y) == White ? Untouched : s.GetPixel(x, y));
    return out;
}

int countOf(const Surface& s, ColorValue colour)
{
    int count = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            count += s.GetPixel(x, y) == colour;
    return count;
}

// The rectangle the pixels of one colour fill, or an empty one when they fill none.
QRect filledBy(const Surface& s, ColorValue colour)
{
    QRect r;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.GetPixel(x, y) == colour)
                r |= QRect(x, y, 1, 1);
    return countOf(s, colour) == r.width() * r.height() ? r : QRect();
}

} // namespace

class TestGradientTool : public QObject {
    Q_OBJECT
private slots:
    // A drag along a row: three-pixel bands across the whole image, one every half pixel of
    // drag whose rounded start moves; each later band covers the earlier ones, so a column
    // shows the band laid one pixel further on. Every row is the same.
    void dragAlongARow_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QList<ColorValue>>("colours"); // foreground, background
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QList<ColorValue>>("expected");

        const QList<ColorValue> toGrey100{Black, grey(100)};
        const QList<ColorValue> rightwards{Untouched, grey(0), grey(10), grey(20), grey(30), grey(40), grey(50), grey(60),
                                           grey(70), grey(80), grey(90), grey(100), grey(100), grey(100), Untouched, Untouched};
        QTest::newRow("rightwards, ten steps") << QSize(16, 6) << toGrey100 << 100.0 << QPointF(2, 3) << QPoint(12, 3)
                                               << QPoint(12, 3) << rightwards;
        // The guides reach the farthest corner at every zoom: all forty rows are painted.
        QTest::newRow("rightwards at zoom 400, from the top row")
            << QSize(16, 40) << toGrey100 << 400.0 << QPointF(2, 0) << QPoint(12, 0) << QPoint(12, 0) << rightwards;
        QTest::newRow("released elsewhere: the bands end at the last move")
            << QSize(16, 6) << toGrey100 << 100.0 << QPointF(2, 3) << QPoint(12, 3) << QPoint(15, 3) << rightwards;
        QTest::newRow("leftwards")
            << QSize(16, 6) << toGrey100 << 100.0 << QPointF(12, 3) << QPoint(2, 3) << QPoint(2, 3)
            << QList<ColorValue>{Untouched, grey(100), grey(100), grey(100), grey(90), grey(80), grey(70), grey(60),
                                 grey(50), grey(40), grey(30), grey(20), grey(10), grey(0), Untouched, Untouched};
        // A drag of 10.7 pixels has eleven steps; the last band, at 10.5, is step ten.
        QTest::newRow("the background is reached only at the rounded length")
            << QSize(16, 6) << toGrey100 << 100.0 << QPointF(1.3, 3) << QPoint(12, 3) << QPoint(12, 3)
            << QList<ColorValue>{grey(0), grey(0), grey(18), grey(18), grey(36), grey(36), grey(55), grey(55),
                                 grey(73), grey(73), grey(91), grey(91), grey(91), grey(91), Untouched, Untouched};
        QTest::newRow("each channel on its own way")
            << QSize(10, 4) << QList<ColorValue>{RGB(200, 0, 50), RGB(0, 200, 50)} << 100.0 << QPointF(2, 1)
            << QPoint(6, 1) << QPoint(6, 1)
            << QList<ColorValue>{Untouched, RGB(200, 0, 50), RGB(150, 50, 50), RGB(100, 100, 50), RGB(50, 150, 50),
                                 RGB(0, 200, 50), RGB(0, 200, 50), RGB(0, 200, 50), Untouched, Untouched};
    }

    void dragAlongARow()
    {
        QFETCH(QSize, image);
        QFETCH(QList<ColorValue>, colours);
        QFETCH(double, zoom);
        QFETCH(QPointF, press);
        QFETCH(QPoint, move);
        QFETCH(QPoint, release);
        QFETCH(QList<ColorValue>, expected);

        Gradient g(image, colours[0], colours[1]);
        g.drag(press, {move}, release, zoom);
        for (int y = 0; y < image.height(); ++y)
            QCOMPARE(rowOf(g.doc.Buffer, y), expected);
    }

    // A drag shorter than a pixel: every band in the foreground colour, three pixels wide,
    // across the image and perpendicular to the drag (horizontal when the ends meet).
    void shortDragPaintsTheForeground_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<QRect>("painted");

        QTest::newRow("press and release on one pixel") << QPointF(5, 5) << QPoint(5, 5) << QRect(0, 4, 12, 3);
        QTest::newRow("half a pixel: two bands") << QPointF(4.5, 5) << QPoint(5, 5) << QRect(3, 0, 4, 10);
    }

    void shortDragPaintsTheForeground()
    {
        QFETCH(QPointF, press);
        QFETCH(QPoint, move);
        QFETCH(QRect, painted);

        Gradient g(QSize(12, 10), Black, grey(100));
        g.drag(press, {move}, move);
        QCOMPARE(filledBy(g.doc.Buffer, Black), painted);
        QCOMPARE(countOf(g.doc.Buffer, White), 12 * 10 - painted.width() * painted.height());
    }

    // With a selection floating, the bands land in it where they would land in the image;
    // the image around it keeps its pixels.
    void floatingSelectionTakesTheBands()
    {
        const QRect selection(5, 2, 8, 6);
        Gradient plain(QSize(20, 10), Black, grey(120));
        plain.drag(QPointF(3, 8), {QPoint(9, 5), QPoint(15, 1)}, QPoint(15, 1));

        Gradient floating(QSize(20, 10), Black, grey(120));
        floating.floatSelection(selection);
        floating.drag(QPointF(3, 8), {QPoint(9, 5), QPoint(15, 1)}, QPoint(15, 1));

        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                const ColorValue expected = selection.contains(x, y) ? plain.doc.Buffer.GetPixel(x, y) : White;
                QCOMPARE(floating.doc.Buffer.GetPixel(x, y), expected);
            }
        QCOMPARE(countOf(floating.doc.BufferSelected, White), 0);
        QCOMPARE(floating.doc.BufferSelected.GetPixel(0, 0), plain.doc.Buffer.GetPixel(5, 2));
    }

    // The release paints exactly what drawing every band in full, one after the other over the
    // ones before, paints: in every direction, for drags of no length and drags far beyond each
    // edge, into a floating selection, at several zooms, on pictures of odd and even sizes.
    void sameAsBandByBand_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("press"); // canvas pixels
        QTest::addColumn<QPoint>("move");  // image pixels
        QTest::addColumn<QRect>("selection");

        const QList<QPoint> directions{{1, 0}, {5, 1}, {5, 2}, {1, 1}, {2, 5}, {1, 5}, {0, 1}, {-1, 5}, {-2, 5}, {-1, 1},
                                       {-5, 2}, {-5, 1}, {-1, 0}, {-5, -1}, {-1, -1}, {-1, -5}, {0, -1}, {1, -5}, {1, -1},
                                       {5, -2}, {3, 4}, {-4, -3}};
        for (const QSize image : {QSize(61, 47), QSize(64, 40)})
            for (const double zoom : {100.0, 150.0, 400.0, 1000.0}) {
                const double k = zoom / 100.0;
                const QPoint middle(static_cast<int>(image.width() / 2 * k + 3), static_cast<int>(image.height() / 3 * k + 1));
                const QPointF at = pressPoint(middle, zoom);
                const QPoint pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
                const QString size = QStringLiteral("%1x%2 at %3").arg(image.width()).arg(image.height()).arg(zoom);
                for (const QPoint d : directions)
                    for (const int length : {1, 4, 27})
                        QTest::addRow("%s, by %d,%d x %d", qPrintable(size), d.x(), d.y(), length)
                            << image << zoom << middle << pixel + d * length << QRect();
                QTest::addRow("%s, no length", qPrintable(size)) << image << zoom << middle << pixel << QRect();
                const int w = image.width();
                const int h = image.height();
                const QList<QPoint> beyond{{-300, pixel.y()}, {w + 300, pixel.y()}, {pixel.x(), -300}, {pixel.x(), h + 300},
                                           {-300, -250}, {w + 250, h + 300}, {-280, h + 300}, {w + 300, -290}};
                for (const QPoint far : beyond)
                    QTest::addRow("%s, beyond the edge to %d,%d", qPrintable(size), far.x(), far.y())
                        << image << zoom << middle << far << QRect();
                const QPoint corner(static_cast<int>((w - 1) * k), static_cast<int>((h - 1) * k));
                QTest::addRow("%s, corner to corner", qPrintable(size)) << image << zoom << QPoint(0, 0) << QPoint(w - 1, h - 1) << QRect();
                QTest::addRow("%s, from the far corner out", qPrintable(size)) << image << zoom << corner << QPoint(w + 40, h + 9) << QRect();
                QTest::addRow("%s, edge to edge", qPrintable(size)) << image << zoom << QPoint(0, middle.y()) << QPoint(w - 1, pixel.y()) << QRect();
                for (const QRect selection : {QRect(9, 6, 30, 21), QRect(-5, -4, w + 3, 20)})
                    for (const QPoint d : {QPoint(7, 3), QPoint(-2, 9), QPoint(0, -8), QPoint(-200, 0)})
                        QTest::addRow("%s, into the selection %d,%d %dx%d, by %d,%d", qPrintable(size), selection.x(), selection.y(),
                                      selection.width(), selection.height(), d.x(), d.y())
                            << image << zoom << middle << pixel + d << selection;
            }
        QTest::newRow("large odd picture, diagonal") << QSize(301, 257) << 100.0 << QPoint(10, 250) << QPoint(290, 3) << QRect();
        QTest::newRow("large odd picture, shallow") << QSize(301, 257) << 100.0 << QPoint(0, 5) << QPoint(300, 40) << QRect();
        QTest::newRow("large even picture, steep") << QSize(300, 256) << 100.0 << QPoint(150, 0) << QPoint(140, 255) << QRect();
        QTest::newRow("one row") << QSize(40, 1) << 100.0 << QPoint(3, 0) << QPoint(30, 0) << QRect();
        QTest::newRow("one column") << QSize(1, 40) << 100.0 << QPoint(0, 30) << QPoint(0, 2) << QRect();
    }

    void sameAsBandByBand()
    {
        QFETCH(QSize, image);
        QFETCH(double, zoom);
        QFETCH(QPoint, press);
        QFETCH(QPoint, move);
        QFETCH(QRect, selection);

        // Far apart colours change at nearly every band; near ones stay for many bands.
        for (const QList<ColorValue>& colours : {QList<ColorValue>{RGB(10, 200, 30), RGB(250, 20, 140)},
                                                 QList<ColorValue>{RGB(100, 100, 100), RGB(103, 100, 98)}}) {
            Gradient g(image, colours[0], colours[1]);
            QVERIFY(g.doc.Buffer.setImage(speckled(image)));
            if (!selection.isEmpty()) {
                g.floatSelection(selection);
                QVERIFY(g.doc.BufferSelected.setImage(speckled(selection.size())));
            }
            g.hold(pressPoint(press, zoom), {move}, zoom);
            const ReferenceRelease expected = referenceGradientRelease(g.doc, g.state, zoom);
            QVERIFY(expected.drewBand);
            ApplyTool(g.doc, g.state, move.x(), move.y(), zoom, false, &g.feedback);

            const Surface& target = selection.isEmpty() ? g.doc.Buffer : static_cast<const Surface&>(g.doc.BufferSelected);
            QVERIFY(target.image() == expected.picture);
            QCOMPARE(QPointF(target.CurrentX, target.CurrentY), expected.lastEnd);
        }
    }

    // Through the canvas's mouse: while dragging, the rubber band follows the pointer, the
    // read-out shows its angle right-aligned and the image stays as it was; the release
    // hides the band and shows "N/A" centred.
    void angleReadOut_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("press"); // canvas pixels
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<QString>("shown");

        const QPoint centre(100, 100);
        QTest::newRow("right") << 100.0 << centre << QPoint(180, 100) << QStringLiteral("0 \u00B0 ");
        QTest::newRow("left") << 100.0 << centre << QPoint(20, 100) << QStringLiteral("180 \u00B0 ");
        QTest::newRow("up") << 100.0 << centre << QPoint(100, 30) << QStringLiteral("90 \u00B0 ");
        QTest::newRow("down") << 100.0 << centre << QPoint(100, 190) << QStringLiteral("270 \u00B0 ");
        QTest::newRow("up and right") << 100.0 << centre << QPoint(160, 40) << QStringLiteral("45 \u00B0 ");
        QTest::newRow("down and left") << 100.0 << centre << QPoint(40, 160) << QStringLiteral("225 \u00B0 ");
        QTest::newRow("a little up and right") << 100.0 << centre << QPoint(190, 70) << QStringLiteral("18 \u00B0 ");
        QTest::newRow("just below the row: 359.7 shows 360") << 100.0 << QPoint(0, 100) << QPoint(199, 101)
                                                             << QStringLiteral("360 \u00B0 ");
        QTest::newRow("no move: 90") << 100.0 << centre << centre << QStringLiteral("90 \u00B0 ");
        QTest::newRow("zoom 300, by whole pixels") << 300.0 << QPoint(151, 151) << QPoint(62, 240)
                                                   << QStringLiteral("225 \u00B0 ");
    }

    void angleReadOut()
    {
        QFETCH(double, zoom);
        QFETCH(QPoint, press);
        QFETCH(QPoint, move);
        QFETCH(QString, shown);

        Document doc;
        AppState state;
        RecordingFeedback feedback;
        CanvasMouse mouse(doc, state);
        mouse.setFeedback(&feedback);
        doc.Buffer = Surface(200, 200, White);
        doc.setZoomFactor(zoom);
        state.CurrentTool = ToolGradient;

        mouse.MouseDown(Qt::LeftButton, press);
        mouse.MouseMove(move);
        QCOMPARE(feedback.angleText, shown);
        QCOMPARE(feedback.angleAlignment, Qt::AlignRight);
        const int k = static_cast<int>(zoom / 100);
        const OverlayLine& band = doc.FollowLine;
        QVERIFY(band.Visible);
        // From the press pixel to the pointer's pixel, in canvas pixels.
        QCOMPARE(QLine(band.X1, band.Y1, band.X2, band.Y2),
                 QLine(press.x() / k * k, press.y() / k * k, move.x() / k * k, move.y() / k * k));
        QCOMPARE(countOf(doc.Buffer, White), 200 * 200);

        mouse.MouseUp(Qt::LeftButton, move);
        QCOMPARE(feedback.angleText, QStringLiteral("N/A"));
        QCOMPARE(feedback.angleAlignment, Qt::AlignHCenter);
        QVERIFY(!doc.FollowLine.Visible);
        QVERIFY(countOf(doc.Buffer, White) < 200 * 200);
    }
};

QTEST_MAIN(TestGradientTool)
#include "tst_gradienttool.moc"
