#include "EditingShell.h"

#include "document/PaintCanvas.h"

#include <QTest>

namespace {

constexpr ColorValue Background = 0x00FF00; // never in a coded image narrower than 256
constexpr ColorValue Ink = 0x80FF80;
constexpr QSize ImageSize(300, 200);

// What a document shows, and what it would show after a floating selection moves on.
struct Shown {
    QImage image;
    bool floating = false;
    QRect marquee;
    QPoint settled;
    QRect selection;
    QImage selected;
    QImage under;
};

// The editing shell with a coded image at a zoom, scrolled. Steps name image pixels from the
// top-left of the visible part.
struct Shell : EditingShell {
    int k = 1;
    QPoint origin; // the image pixel at the visible top-left

    Shell(double zoom, QPoint scroll) : EditingShell(ImageSize, Background)
    {
        state.SelColor[0] = Ink;
        state.SelectorSettings[4].Value = 1; // pen width
        view(zoom, scroll);
        k = doc().zoomScale();
        origin = scroll / k;
        // A picture unlike the image, for a paste with nothing copied.
        QImage picture = codedImage(10, 8).image();
        picture.invertPixels();
        fake.clipboard.content = picture;
    }

    // The middle of an image pixel on the canvas, with its border.
    QPoint onCanvas(QPoint pixel) const { return (origin + pixel) * k + QPoint(k / 2 + 1, k / 2 + 1); }

    void drag(int tool, QPoint from, QPoint to)
    {
        state.CurrentTool = tool;
        QTest::mousePress(paint->PaintArea, Qt::LeftButton, {}, onCanvas(from));
        QTest::mouseMove(paint->PaintArea, onCanvas(to));
        QTest::mouseRelease(paint->PaintArea, Qt::LeftButton, {}, onCanvas(to));
    }

    // One step: a tool drag or click at image pixels, or a command.
    void run(const QString& step)
    {
        const QStringList words = step.split(QLatin1Char(' '));
        QList<int> n;
        for (const QString& w : words.mid(1))
            n << w.toInt();
        const QString& what = words.first();
        if (what == QLatin1String("line"))
            drag(ToolPen, {n[0], n[1]}, {n[2], n[3]});
        else if (what == QLatin1String("lift"))
            drag(ToolSelectArea, {n[0], n[1]}, {n[2], n[3]});
        else if (what == QLatin1String("move"))
            drag(ToolCursor, {n[0], n[1]}, {n[2], n[3]});
        else if (what == QLatin1String("click"))
            drag(ToolSelectArea, {n[0], n[1]}, {n[0], n[1]});
        else if (what == QLatin1String("cropclick"))
            drag(ToolCrop, {n[0], n[1]}, {n[0], n[1]});
        else if (what == QLatin1String("selectall"))
            selection->SelectAll();
        else if (what == QLatin1String("clear"))
            selection->ClearSelection();
        else if (what == QLatin1String("copy"))
            clipboard->Copy();
        else if (what == QLatin1String("cut"))
            clipboard->Cut();
        else if (what == QLatin1String("paste"))
            clipboard->Paste();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    void run(const QStringList& steps)
    {
        for (const QString& step : steps)
            run(step);
    }

    Shown shown()
    {
        Document& d = doc();
        Shown s;
        s.image = d.Buffer.image().copy();
        s.floating = d.selectionShown();
        if (s.floating) {
            s.marquee = d.SelectArea.rect();
            s.settled = QPoint(d.SelectionLeft, d.SelectionTop);
            s.selection = d.BufferSelected.rect();
            s.selected = d.BufferSelected.image().copy();
            s.under = d.SelectedBack.image().copy();
        }
        return s;
    }
};

// Checks through QTest; the caller stops when the test failed.
void compareShown(const Shown& actual, const Shown& expected)
{
    QCOMPARE(actual.image.size(), expected.image.size());
    QVERIFY(actual.image == expected.image);
    QCOMPARE(actual.floating, expected.floating);
    QCOMPARE(actual.marquee, expected.marquee);
    QCOMPARE(actual.settled, expected.settled);
    QCOMPARE(actual.selection, expected.selection);
    QVERIFY(actual.selected == expected.selected);
    QVERIFY(actual.under == expected.under);
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT
private slots:
    // Undo brings back the picture shown when the last snapshot was taken (before the step
    // marked *), floating selection and what lies under it included, so moving the selection
    // afterwards goes on from there; a second Undo brings back the picture shown before the
    // first. Each is checked against a document that went there without Undo.
    void undoShowsThePictureAsItWas_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QString>("script");

        const QList<std::pair<const char*, const char*>> scripts = {
            {"line, select all", "*line 5 5 40 5|selectall"},
            {"paste over an undone line", "lift 2 2 12 10|copy|click 60 40|*line 0 3 40 3|paste"},
            {"stroke, paste", "*line 5 5 40 5|paste"},
            {"crop click ends a selection", "lift 20 10 30 18|*cropclick 25 14"},
            {"lifted selection moved", "lift 20 10 30 18|*move 22 12 42 22"},
            {"paste moved", "paste|*move 2 2 22 12"},
            {"line into select all", "selectall|*line 5 5 40 5"},
            {"moved selection cleared", "lift 20 10 30 18|move 22 12 42 22|*clear"},
            {"moved paste cut", "paste|move 2 2 22 12|*cut"},
            {"a new lift drops the moved one", "lift 2 2 8 6|move 3 3 23 13|*lift 20 10 30 20"},
            {"a lift", "line 5 5 40 5|*lift 20 2 30 8"},
        };
        for (const auto& [name, script] : scripts) {
            QTest::addRow("%s, zoom 100", name) << 100.0 << QPoint(0, 0) << QString::fromLatin1(script);
            QTest::addRow("%s, zoom 300 scrolled", name) << 300.0 << QPoint(90, 60) << QString::fromLatin1(script);
        }
    }

    void undoShowsThePictureAsItWas()
    {
        QFETCH(double, zoom);
        QFETCH(QPoint, scroll);
        QFETCH(QString, script);
        QStringList steps = script.split(QLatin1Char('|'));
        int marked = 0;
        while (!steps[marked].startsWith(QLatin1Char('*')))
            ++marked;
        steps[marked].remove(0, 1);

        // After the script and `undos` Undos the document shows what one shows that went
        // through `reference` without Undo, and after a drag of the selection it still does.
        const auto compareUndoneWith = [&](int undos, const QStringList& reference) {
            Shell undone(zoom, scroll);
            QCOMPARE(QPoint(undone.doc().hScrollValue(), undone.doc().vScrollValue()), scroll);
            undone.run(steps);
            for (int i = 0; i < undos; ++i)
                undone.edit->Undo();
            Shell without(zoom, scroll);
            without.run(reference);
            compareShown(undone.shown(), without.shown());
            const QString drag = QStringLiteral("move 1 1 16 10");
            undone.run(drag);
            without.run(drag);
            compareShown(undone.shown(), without.shown());
        };
        compareUndoneWith(1, steps.mid(0, marked));
        if (!QTest::currentTestFailed())
            compareUndoneWith(2, steps);
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
