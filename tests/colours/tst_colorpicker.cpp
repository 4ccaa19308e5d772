#include "FakePlatform.h"

#include "colours/ColourPanel.h"
#include "colours/frmColor.h"
#include "document/AppState.h"
#include "document/TextInputEdit.h"
#include "document/frmPaint.h"
#include "shell/FileCommands.h"
#include "shell/frmMain.h"
#include "widgets/SurfaceWidget.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
constexpr ColorValue Untouched = 0x123456;
const ColorValue Red = RGB(255, 0, 0);
const ColorValue Blue = RGB(0, 0, 255);
const ColorValue White = RGB(255, 255, 255);
const ColorValue Black = RGB(0, 0, 0);
const ColorValue LeftColumnGrey = RGB(137, 137, 137); // row 118 of the field's left column

// The main window with black and white in the colour boxes and, unless asked otherwise,
// one document open whose colours are marked so that any change shows.
struct Picker {
    explicit Picker(bool withDocument = true)
    {
        main.setDesignSize(QSize(1000, 700));
        main.show();
        if (withDocument) {
            document = main.files().createDocument(QStringLiteral("a"), Surface(4, 4), QString());
            document->document().Buffer.ForeColor = Untouched;
            setTextColours(Untouched, Untouched);
        }
    }

    void setTextColours(ColorValue text, ColorValue base)
    {
        document->document().TextInput.ForeColor = text;
        document->document().TextInput.BackColor = base;
        document->placeTextInput();
    }
    // The document's drawing colour and its text box's text and background colours.
    QList<ColorValue> documentColours() const
    {
        const QPalette palette = document->TextInput->palette();
        return {document->document().Buffer.ForeColor, fromQRgb(palette.color(QPalette::Text).rgb()),
                fromQRgb(palette.color(QPalette::Base).rgb())};
    }

    frmColor& open(int box)
    {
        QTest::mouseClick(&main.colours().SelColor(box), Qt::LeftButton, {}, QPoint(3, 3));
        frmColor* dialog = main.colorPicker();
        if (!dialog)
            qFatal("the colour picker did not open");
        return *dialog;
    }

    // A mouse event on a picture box at a point inside its border.
    static void mouse(SurfaceWidget& box, QEvent::Type type, QPoint inside)
    {
        const QPointF at = inside + QPoint(box.borderWidth(), box.borderWidth());
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton, held, {});
        QApplication::sendEvent(&box, &event);
    }
    static void click(SurfaceWidget& box, QPoint inside)
    {
        mouse(box, QEvent::MouseButtonPress, inside);
        mouse(box, QEvent::MouseButtonRelease, inside);
    }

    static QList<ColorValue> shown(frmColor& d)
    {
        return {RGB(d.lblRGB(0).text().toInt(), d.lblRGB(1).text().toInt(), d.lblRGB(2).text().toInt()),
                d.NewColor().BackColor()};
    }
    // The centres of the two circles.
    static QList<QPoint> markerCentres(frmColor& d)
    {
        return {d.SelObject(0).geometry().center(), d.SelObject(1).geometry().center()};
    }

    FakePlatform fake;
    AppState state;
    frmMain main{state, fake.platform()};
    frmPaint* document = nullptr;
};
}

class ColorPickerTest : public QObject {
    Q_OBJECT
private slots:
    // A click on the foreground box opens the picker over the window, which it blocks,
    // showing the box's colour on a red field; OK without a pick keeps black and runs the
    // colour change, with no document to reach.
    void firstOpeningShowsTheBoxColour()
    {
        Picker p(false);
        p.state.SelColor = {Black, RGB(10, 20, 30)};
        frmColor& d = p.open(0);
        QVERIFY(d.isVisible());
        QCOMPARE(d.windowModality(), Qt::WindowModal);
        QVERIFY(p.main.isBlocked());
        QCOMPARE(d.windowTitle(), QStringLiteral("Color Picker"));
        QCOMPARE(d.lblTitle().text(), QStringLiteral("Select foreground color:"));
        QCOMPARE(p.state.ColorPickTarget, 0);
        QCOMPARE(Picker::shown(d), (QList<ColorValue>{Black, Black}));
        QCOMPARE(d.OldColor().BackColor(), Black);
        QCOMPARE(d.Line1Y(), 0.0f);
        const Surface& field = d.ColorSel().surface();
        QCOMPARE(field.size(), QSize(255, 255));
        QCOMPARE(field.GetPixel(0, 0), White);
        QCOMPARE(field.GetPixel(254, 0), Red);
        QCOMPARE(field.GetPixel(254, 254), Black);
        QVERIFY(d.SelObject(0).x() < 0);

        // The mixer shows the background; OK must still refresh it from the boxes.
        p.state.SelColor[1] = RGB(1, 1, 1);
        d.Command1(1).click();
        QVERIFY(!d.isVisible());
        QVERIFY(!p.main.isBlocked());
        QCOMPARE(p.state.SelColor[0], Black);
        QCOMPARE(p.main.colours().SelColor(1).BackColor(), RGB(1, 1, 1));
        QCOMPARE(p.main.colours().Gradient().surface().GetPixel(56, 6), RGB(1, 1, 1));
    }

    // A press picks, a drag follows (even outside the field, held to its border), and the
    // release picks where it ends. The pick shows in the labels, NewColor and the document,
    // but no colour box changes before OK.
    void fieldPicksUnderTheMarkers_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("expected");
        QTest::newRow("top left") << QPoint(0, 0) << QPoint(0, 0) << QPoint(0, 0) << White;
        QTest::newRow("top right") << QPoint(254, 0) << QPoint(254, 0) << QPoint(254, 0) << Red;
        QTest::newRow("bottom row") << QPoint(100, 254) << QPoint(100, 254) << QPoint(100, 254) << Black;
        QTest::newRow("dragged out to the lower left") << QPoint(10, 10) << QPoint(-30, 400) << QPoint(0, 254)
                                                       << Black;
        QTest::newRow("dragged out to the upper right") << QPoint(10, 200) << QPoint(300, -5) << QPoint(254, 0)
                                                        << Red;
    }
    void fieldPicksUnderTheMarkers()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QPoint, centre);
        QFETCH(int, expected);
        Picker p;
        frmColor& d = p.open(1);
        Picker::mouse(d.ColorSel(), QEvent::MouseButtonPress, press);
        Picker::mouse(d.ColorSel(), QEvent::MouseMove, release);
        QCOMPARE(Picker::markerCentres(d), (QList<QPoint>{centre, centre}));
        Picker::mouse(d.ColorSel(), QEvent::MouseButtonRelease, release);
        QCOMPARE(Picker::markerCentres(d), (QList<QPoint>{centre, centre}));
        QCOMPARE(Picker::shown(d), (QList<ColorValue>{expected, expected}));
        QCOMPARE(p.documentColours(), (QList<ColorValue>{expected, expected, Untouched}));
        QCOMPARE(p.state.SelColor, (std::array<ColorValue, 2>{Black, White}));

        // Without a button held a move picks nothing.
        Picker::mouse(d.ColorSel(), QEvent::MouseMove, QPoint(0, 0));
        QCOMPARE(d.NewColor().BackColor(), expected);
    }

    // Every way out hides the dialog and frees the window; only OK writes the target box
    // and runs the colour change. The preview stays in the document either way.
    void closePaths_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("applied");
        QTest::newRow("OK") << 0 << true;
        QTest::newRow("Cancel") << 1 << false;
        QTest::newRow("Escape") << 2 << false;
        QTest::newRow("close box") << 3 << false;
    }
    void closePaths()
    {
        QFETCH(int, way);
        QFETCH(bool, applied);
        Picker p;
        frmColor& d = p.open(1);
        QPointer<frmColor> alive(&d);
        Picker::click(d.ColorSel(), QPoint(254, 0));
        switch (way) {
        case 0: d.Command1(1).click(); break;
        case 1: d.Command1(0).click(); break;
        case 2: QTest::keyClick(&d, Qt::Key_Escape); break;
        default: QVERIFY(d.close()); break;
        }
        QVERIFY(alive);
        QVERIFY(!d.isVisible());
        QVERIFY(!p.main.isBlocked());
        const ColorValue back = applied ? Red : White;
        QCOMPARE(p.state.SelColor, (std::array<ColorValue, 2>{Black, back}));
        QCOMPARE(p.main.colours().SelColor(1).BackColor(), back);
        // OK pushes both boxes to the document; otherwise the preview stays as it was.
        const QList<ColorValue> expected = applied ? QList<ColorValue>{Black, Black, Red}
                                                   : QList<ColorValue>{Red, Red, Untouched};
        QCOMPARE(p.documentColours(), expected);
    }

    // The dialog keeps its pick between openings, even for the other box: OK without a new
    // pick applies it. Title and the old colour follow the box that opened it.
    void keepsItsValuesBetweenOpenings()
    {
        Picker p;
        p.state.SelColor = {RGB(5, 6, 7), White};
        frmColor& first = p.open(0);
        Picker::click(first.ColorSel(), QPoint(0, 0));
        Picker::mouse(first.ColorMap(), QEvent::MouseButtonPress, QPoint(5, 85));
        Picker::mouse(first.ColorMap(), QEvent::MouseButtonRelease, QPoint(5, 85));
        Picker::click(first.ColorSel(), QPoint(254, 100));
        const QList<ColorValue> picked = Picker::shown(first);
        first.Command1(0).click();

        frmColor& again = p.open(1);
        QCOMPARE(&again, &first);
        QCOMPARE(again.lblTitle().text(), QStringLiteral("Select background color:"));
        QCOMPARE(again.OldColor().BackColor(), White);
        QCOMPARE(Picker::shown(again), picked);
        QCOMPARE(again.Line1Y(), 85.0f);
        QCOMPARE(Picker::markerCentres(again), (QList<QPoint>{QPoint(254, 100), QPoint(254, 100)}));
        QCOMPARE(again.ColorSel().surface().GetPixel(254, 0), Blue);
        again.Command1(1).click();
        QCOMPARE(p.state.SelColor, (std::array<ColorValue, 2>{RGB(5, 6, 7), picked[0]}));
    }

    // A drag on the strip moves the hue marker only; the release draws the field of the
    // hue under it and picks again at the markers' centre. Before any pick that centre
    // lies left of the field, so the left column's grey is picked with the markers hidden.
    void hueChangeRedrawsAtTheRelease_data()
    {
        QTest::addColumn<bool>("pickFirst");
        QTest::addColumn<int>("releaseY");
        QTest::addColumn<float>("markerY");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("expected");
        QTest::newRow("no pick yet") << false << 85 << 85.0f << Blue << LeftColumnGrey;
        QTest::newRow("picked at the top right") << true << 85 << 85.0f << Blue << Blue;
        QTest::newRow("released below the strip") << true << 400 << 254.0f << RGB(255, 3, 0) << RGB(255, 3, 0);
    }
    void hueChangeRedrawsAtTheRelease()
    {
        QFETCH(bool, pickFirst);
        QFETCH(int, releaseY);
        QFETCH(float, markerY);
        QFETCH(int, hue);
        QFETCH(int, expected);
        Picker p;
        frmColor& d = p.open(0);
        if (pickFirst)
            Picker::click(d.ColorSel(), QPoint(254, 0));
        SurfaceWidget& strip = d.ColorMap();
        Picker::mouse(strip, QEvent::MouseButtonPress, QPoint(5, 30));
        Picker::mouse(strip, QEvent::MouseMove, QPoint(5, 170));
        QCOMPARE(d.Line1Y(), 170.0f);
        QCOMPARE(d.Line1().y(), 170);
        QCOMPARE(d.ColorSel().surface().GetPixel(254, 0), Red);
        Picker::mouse(strip, QEvent::MouseButtonRelease, QPoint(5, releaseY));
        QCOMPARE(d.Line1Y(), markerY);
        QCOMPARE(d.ColorSel().surface().GetPixel(254, 0), hue);
        QCOMPARE(Picker::shown(d), (QList<ColorValue>{expected, expected}));
        QCOMPARE(p.documentColours()[0], expected);
        QCOMPARE(d.SelObject(0).x() < 0, !pickFirst);

        // A move after the release moves nothing.
        Picker::mouse(strip, QEvent::MouseMove, QPoint(5, 10));
        QCOMPARE(d.Line1Y(), markerY);
    }
};

QTEST_MAIN(ColorPickerTest)
#include "tst_colorpicker.moc"
