#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"

#include <QTest>

namespace {

constexpr ColorValue White = 0xFFFFFF;
constexpr ColorValue Black = 0x000000;
constexpr ColorValue Red = 0x0000FF;
constexpr ColorValue Blue = 0xFF0000;

// Pictures as rows of letters: '.' white, '#' black, 'r' red, 'b' blue.
ColorValue colourOf(char c)
{
    switch (c) {
    case '#': return Black;
    case 'r': return Red;
    case 'b': return Blue;
    default: return White;
    }
}

char letterOf(ColorValue colour)
{
    switch (colour) {
    case Black: return '#';
    case Red: return 'r';
    case Blue: return 'b';
    case White: return '.';
    default: return '?';
    }
}

template <typename S>
S surfaceFrom(const QStringList& rows)
{
    S s(int(rows.first().size()), int(rows.size()));
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            s.SetPixelV(x, y, colourOf(rows[y][x].toLatin1()));
    return s;
}

QStringList rowsOf(const Surface& s)
{
    QStringList rows;
    for (int y = 0; y < s.height(); ++y) {
        QString row;
        for (int x = 0; x < s.width(); ++x)
            row += QLatin1Char(letterOf(s.GetPixel(x, y)));
        rows << row;
    }
    return rows;
}

// A walled-off corner, a wall, and a black block standing in the open area.
const QStringList Picture{
    "....#...",
    "....#...",
    "#####...",
    "........",
    ".##.....",
    ".##.....",
};

class CountingView : public DocumentView {
public:
    int repaints = 0;
    void showCanvas() override { ++repaints; }
    void captionChanged() override {}
};

struct Fill {
    Document doc;
    AppState state;
    CountingView view;

    explicit Fill(ColorValue foreground)
    {
        doc.Buffer = surfaceFrom<Surface>(Picture);
        doc.setView(&view);
        state.CurrentTool = ToolFloodfill;
        state.SelColor[0] = foreground;
    }

    void call(int x, int y, bool held = true) { ApplyTool(doc, state, x, y, 100, held); }
};

} // namespace

class TestFloodfillTool : public QObject {
    Q_OBJECT
private slots:
    // One press fills the area of the pressed colour, solid in the foreground colour
    // whatever fill style the shape tools left, and repaints once.
    void fillsTheAreaUnderThePointer_data()
    {
        QTest::addColumn<ColorValue>("foreground");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("walled-off corner") << Red << QPoint(1, 1)
                                           << QStringList{"rrrr#...", "rrrr#...", "#####...", "........", ".##.....", ".##....."};
        QTest::newRow("open area around the block") << Red << QPoint(7, 5)
                                                    << QStringList{"....#rrr", "....#rrr", "#####rrr", "rrrrrrrr", "r##rrrrr", "r##rrrrr"};
        QTest::newRow("the wall") << Blue << QPoint(4, 0)
                                  << QStringList{"....b...", "....b...", "bbbbb...", "........", ".##.....", ".##....."};
        QTest::newRow("already the foreground") << Black << QPoint(2, 2) << Picture;
        QTest::newRow("left of the image") << Red << QPoint(-1, 3) << Picture;
        QTest::newRow("below the image") << Red << QPoint(0, 6) << Picture;
    }

    void fillsTheAreaUnderThePointer()
    {
        QFETCH(ColorValue, foreground);
        QFETCH(QPoint, at);
        QFETCH(QStringList, expected);

        Fill fill(foreground);
        for (Surface* s : {static_cast<Surface*>(&fill.doc.Buffer), static_cast<Surface*>(&fill.doc.BufferSelected)}) {
            s->FillStyle = 1; // transparent, as "Border Only" leaves it
            s->FillColor = 0x00FF00;
        }
        fill.call(at.x(), at.y());

        QCOMPARE(rowsOf(fill.doc.Buffer), expected);
        QCOMPARE(fill.doc.Buffer.FillColor, foreground);
        QCOMPARE(fill.doc.BufferSelected.FillColor, foreground);
        QCOMPARE(fill.view.repaints, 1);
    }

    // Every call of a drag fills where it lands, in the foreground colour of that call;
    // calls off the image fill nothing.
    void dragFillsEveryAreaItCrosses()
    {
        Fill fill(Red);
        fill.call(1, 1);
        fill.call(-3, 3);
        fill.call(1, 4);
        fill.state.SelColor[0] = Blue;
        fill.call(2, 5, false);

        const QStringList expected{"rrrr#...", "rrrr#...", "#####...", "........", ".bb.....", ".bb....."};
        QCOMPARE(rowsOf(fill.doc.Buffer), expected);
    }

    // While a selection floats, the fill works on the selection's pixels in its own
    // coordinates and the image shows it stamped in; a point outside the selection fills
    // nothing, even where the image has an area of that colour.
    void fillsOnlyTheFloatingSelection_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QStringList>("selection");

        QTest::newRow("its top-left pixel") << QPoint(4, 2) << QStringList{"r#.", "#..", "..."};
        QTest::newRow("its open area") << QPoint(6, 4) << QStringList{".#r", "#rr", "rrr"};
        QTest::newRow("outside it") << QPoint(1, 1) << QStringList{".#.", "#..", "..."};
    }

    void fillsOnlyTheFloatingSelection()
    {
        QFETCH(QPoint, at);
        QFETCH(QStringList, selection);

        Fill fill(Red);
        Document& doc = fill.doc;
        doc.BufferSelected = surfaceFrom<PlacedSurface>({".#.", "#..", "..."});
        doc.BufferSelected.Left = 4;
        doc.BufferSelected.Top = 2;
        doc.SelectArea.Visible = true;
        doc.RenderView();
        QStringList image = rowsOf(doc.Buffer);

        fill.call(at.x(), at.y());

        QCOMPARE(rowsOf(doc.BufferSelected), selection);
        for (int y = 0; y < 3; ++y)
            image[2 + y].replace(4, 3, selection[y]);
        QCOMPARE(rowsOf(doc.Buffer), image);
    }
};

QTEST_MAIN(TestFloodfillTool)
#include "tst_floodfilltool.moc"
