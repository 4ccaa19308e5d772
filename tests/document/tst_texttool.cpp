#include "RecordingFeedback.h"

#include "document/AppState.h"
#include "document/Document.h"
#include "document/TextBox.h"
#include "document/ToolEngine.h"

#include <QTest>

namespace {

constexpr ColorValue Yellow = 0x00FFFF;
constexpr ColorValue Blue = 0xFF0000;
constexpr ColorValue Red = 0x0000FF;

// A yellow image in a document with the text tool current; the bar shows a bold serif font.
struct TextFixture {
    Document doc;
    AppState state;
    RecordingFeedback feedback;

    explicit TextFixture(double zoom, double size = 10)
    {
        doc.Buffer = Surface(120, 80, Yellow);
        doc.setViewGeometry(QSize(300, 200), 16, 16);
        doc.setZoomFactor(zoom);
        state.CurrentTool = ToolText;
        state.SelectorSettings[7].Value = size;
        state.SelColor = {Blue, Red};
        feedback.font.name = QStringLiteral("DejaVu Serif");
        feedback.font.bold = true;
    }

    void press(int x, int y) { ApplyTool(doc, state, x, y, doc.GetZoomFactor(), true, &feedback); }

    // The image with `lines` printed one under the other from (x, y) in the bar's font.
    Surface printedByHand(Surface s, int x, int y, const QStringList& lines, double size) const
    {
        s.Font = feedback.font;
        s.Font.size = size;
        s.ForeColor = Blue;
        const int lineHeight = s.TextHeight(QStringLiteral("x"));
        for (int i = 0; i < lines.size(); ++i) {
            s.CurrentX = static_cast<float>(x);
            s.CurrentY = static_cast<float>(y + i * lineHeight);
            s.Print(lines[i]);
        }
        return s;
    }
};

} // namespace

class TestTextTool : public QObject {
    Q_OBJECT
private slots:
    // Every press, move and release puts the box at the image pixel under the pointer, in the
    // bar's font at the chosen size times the zoom, one letter M wide and one line high.
    void pressPlacesTheBox_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("held");
        QTest::newRow("100 %, press") << 100.0 << true;
        QTest::newRow("300 %, release") << 300.0 << false;
    }
    void pressPlacesTheBox()
    {
        QFETCH(double, zoom);
        QFETCH(bool, held);
        TextFixture f(zoom, 12);
        const QImage before = f.doc.Buffer.image();
        f.doc.SelectArea.Visible = true;
        ApplyTool(f.doc, f.state, 7, 5, zoom, held, &f.feedback);

        const TextBox& box = f.doc.TextInput;
        QVERIFY(box.Visible);
        QVERIFY(!f.doc.SelectArea.Visible);
        QCOMPARE(box.ForeColor, Blue);
        QCOMPARE(box.BackColor, Red);
        QCOMPARE(f.doc.Buffer.Font.name, QStringLiteral("DejaVu Serif"));
        QVERIFY(f.doc.Buffer.Font.bold);
        QCOMPARE(f.doc.Buffer.Font.size, 12.0); // the image prints unscaled
        QCOMPARE(f.doc.Buffer.image(), before);

        const int k = static_cast<int>(zoom / 100);
        Surface probe;
        probe.Font = f.doc.Buffer.Font;
        probe.Font.size = 12 * zoom / 100;
        QCOMPARE(textInputRect(f.doc),
                 QRect(7 * k, 5 * k, probe.TextWidth(QStringLiteral("M")), probe.TextHeight(QStringLiteral("M"))));
    }

    // The box grows with its text; a press elsewhere moves it, text and all, and prints nothing.
    void pressMovesABoxThatHoldsText()
    {
        TextFixture f(200);
        f.press(3, 4);
        const QRect empty = textInputRect(f.doc);
        f.doc.TextInput.Text = QStringLiteral("ab\ncd");
        const QRect typed = textInputRect(f.doc);
        QVERIFY(typed.width() > empty.width());
        QCOMPARE(typed.height(), 2 * empty.height());

        const QImage before = f.doc.Buffer.image();
        f.press(20, 9);
        QCOMPARE(f.doc.TextInput.Text, QStringLiteral("ab\ncd"));
        QCOMPARE(textInputRect(f.doc), QRect(QPoint(40, 18), typed.size()));
        QCOMPARE(f.doc.Buffer.image(), before);
    }

    // Apply prints each line at the box's left edge, one line height under the last, at the
    // chosen size whatever the zoom, over the image's pixels; then the box is empty and hidden.
    void applyPrintsTheLines_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("two lines") << 100.0 << QStringLiteral("ab\ncd") << QStringList{"ab", "cd"};
        QTest::newRow("at 200 %") << 200.0 << QStringLiteral("ab\ncd") << QStringList{"ab", "cd"};
        QTest::newRow("empty line between") << 300.0 << QStringLiteral("W\n\nW") << QStringList{"W", "", "W"};
        QTest::newRow("ends with a line break") << 100.0 << QStringLiteral("ab\n") << QStringList{"ab"};
    }
    void applyPrintsTheLines()
    {
        QFETCH(double, zoom);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        TextFixture f(zoom, 14);
        const Surface original = f.doc.Buffer;
        f.press(30, 20);
        f.doc.TextInput.Text = text;
        ApplyText(f.doc, nullptr);

        QCOMPARE(f.doc.Buffer.image(), f.printedByHand(original, 30, 20, lines, 14).image());
        QVERIFY(f.doc.Buffer.image() != original.image());
        QCOMPARE(f.doc.Buffer.GetPixel(30, 20), Yellow); // only the glyphs are drawn
        QVERIFY(!f.doc.TextInput.Visible);
        QVERIFY(f.doc.TextInput.Text.isEmpty());
        QVERIFY(f.doc.Dirty);
    }

    // Nothing to print: an empty box only goes away, a hidden one stays as it is, and
    // Cancel throws the text away.
    void nothingPrinted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("shownAfter");
        QTest::newRow("apply empty box") << QString() << true << false << false;
        QTest::newRow("apply hidden box") << QStringLiteral("kept") << false << false << false;
        QTest::newRow("cancel") << QStringLiteral("dropped") << true << true << false;
    }
    void nothingPrinted()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(bool, cancel);
        QFETCH(bool, shownAfter);
        TextFixture f(100);
        const QImage before = f.doc.Buffer.image();
        f.press(10, 10);
        f.doc.TextInput.Text = text;
        f.doc.TextInput.Visible = shown;
        cancel ? CancelText(f.doc) : ApplyText(f.doc, nullptr);

        QCOMPARE(f.doc.Buffer.image(), before);
        QCOMPARE(f.doc.TextInput.Visible, shownAfter);
        QCOMPARE(f.doc.TextInput.Text, shown ? QString() : text);
        QVERIFY(!f.doc.Dirty);
    }

    // A floating selection shown at the time of Apply takes the text, at the box's place
    // relative to it, and the image shows it stamped.
    void applyIntoAFloatingSelection()
    {
        TextFixture f(100);
        f.press(12, 14);
        f.doc.TextInput.Text = QStringLiteral("Wy");
        f.doc.BufferSelected = PlacedSurface(50, 30, Red);
        f.doc.BufferSelected.Left = 10;
        f.doc.BufferSelected.Top = 10;
        f.doc.SelectArea.Visible = true;
        const Surface selection = f.doc.BufferSelected;
        const Surface image = f.doc.Buffer;
        ApplyText(f.doc, nullptr);

        const Surface expected = f.printedByHand(selection, 2, 4, {"Wy"}, 10);
        QCOMPARE(f.doc.BufferSelected.image(), expected.image());
        QCOMPARE(f.doc.Buffer.image().copy(10, 10, 50, 30), expected.image());
        QCOMPARE(f.doc.Buffer.GetPixel(9, 9), image.GetPixel(9, 9));
    }
};

QTEST_MAIN(TestTextTool)
#include "tst_texttool.moc"
