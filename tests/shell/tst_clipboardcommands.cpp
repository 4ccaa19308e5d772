#include "CodedImage.h"
#include "EditingShell.h"
#include "FakePlatform.h"
#include "MenuItems.h"
#include "RecordingFeedback.h"
#include "ShellFixture.h"

#include "document/AppState.h"
#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "raster/PixelMemory.h"
#include "shell/ActiveDocument.h"
#include "shell/ClipboardCommands.h"
#include "shell/EditCommands.h"
#include "shell/FileCommands.h"
#include "shell/MainMenus.h"
#include "shell/SelectionCommands.h"
#include "widgets/SurfaceWidget.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// Never produced by a coded image, whose green channel is 0.
constexpr ColorValue Background = 0x00FF00;
constexpr ColorValue Red = 0x0000FF;

// A picture that differs from a coded image of the same place at every pixel.
QImage pastePicture(int width, int height)
{
    QImage image = codedImage(width, height).image();
    image.invertPixels();
    return image;
}

Surface surfaceOf(const QImage& image)
{
    Surface s;
    if (!s.setImage(image))
        qFatal("no memory for a test picture");
    return s;
}

// `image` with `patch` laid over it at `at`, clipped to the image.
QImage stamped(const QImage& image, const QImage& patch, QPoint at)
{
    Surface s = surfaceOf(image);
    Surface::BitBlt(s, at.x(), at.y(), patch.width(), patch.height(), surfaceOf(patch), 0, 0);
    return s.image();
}

QImage filled(QImage image, const QRect& rect, ColorValue colour)
{
    Surface s = surfaceOf(image);
    s.fillRect(rect, colour);
    return s.image();
}

// The editing shell with a 60 x 40 coded image, remembering it as it opened.
struct Shell : EditingShell {
    QImage opened; // the document's image as it opened

    explicit Shell(QSize image = QSize(60, 40)) : EditingShell(image, Background)
    {
        if (paint)
            opened = doc().Buffer.image().copy();
    }

    // Puts a picture of the given size on the clipboard and pastes it; returns the picture.
    QImage paste(QSize size)
    {
        const QImage picture = pastePicture(size.width(), size.height());
        fake.clipboard.content = picture;
        clipboard->Paste();
        return picture;
    }

    // After a command that cleared the selection and dropped it: the document is marked
    // changed, Undo brings back the image `seen` with the selection floating over
    // `selection` again, and a second Undo clears it again.
    void verifyChangedAndUndoneTo(const QImage& seen, const QRect& selection)
    {
        QVERIFY(doc().Dirty);
        const QImage cleared = doc().Buffer.image().copy();
        edit->Undo();
        QCOMPARE(doc().Buffer.image(), seen);
        QVERIFY(doc().SelectArea.Visible);
        QCOMPARE(doc().BufferSelected.rect(), selection);
        edit->Undo();
        QCOMPARE(doc().Buffer.image(), cleared);
        QVERIFY(!doc().SelectArea.Visible);
    }

    // A press, a move and a release with the given tool, at image points of an unscrolled
    // canvas at zoom 100.
    void drag(int tool, QPoint from, QPoint to)
    {
        state.CurrentTool = tool;
        const QPoint border(1, 1);
        QTest::mousePress(paint->PaintArea, Qt::LeftButton, {}, from + border);
        QTest::mouseMove(paint->PaintArea, to + border);
        QTest::mouseRelease(paint->PaintArea, Qt::LeftButton, {}, to + border);
    }
};

} // namespace

class TestClipboardCommands : public QObject {
    Q_OBJECT
private slots:
    // The bitmap floats at the top-left of the canvas's visible part, its marquee zoomed,
    // with the image under it kept; beyond the image's edge what lies under it is the
    // background colour. The image shows the paste; no undo snapshot is taken.
    void pastePlacesTheBitmapAtTheVisibleTopLeft_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QSize>("bitmap");
        QTest::addColumn<QRect>("marquee");
        QTest::addColumn<QRect>("selection");

        QTest::newRow("canvas centred in the viewport")
            << QSize(60, 40) << 100.0 << QPoint(0, 0) << QSize(10, 8) << QRect(0, 0, 10, 8) << QRect(0, 0, 10, 8);
        QTest::newRow("scrolled to 300, 120 at zoom 300")
            << QSize(400, 300) << 300.0 << QPoint(300, 120) << QSize(20, 10) << QRect(300, 120, 60, 30)
            << QRect(100, 40, 20, 10);
        // Scrolled by a part of a pixel: the bitmap takes the nearest pixels, its marquee with it.
        QTest::newRow("scrolled to 301, 122 at zoom 300")
            << QSize(400, 300) << 300.0 << QPoint(301, 122) << QSize(20, 10) << QRect(300, 123, 60, 30)
            << QRect(100, 41, 20, 10);
        QTest::newRow("40 x 30 at zoom 300")
            << QSize(100, 100) << 300.0 << QPoint(0, 0) << QSize(40, 30) << QRect(0, 0, 120, 90) << QRect(0, 0, 40, 30);
        QTest::newRow("larger than the image")
            << QSize(30, 20) << 100.0 << QPoint(0, 0) << QSize(40, 30) << QRect(0, 0, 40, 30) << QRect(0, 0, 40, 30);
    }

    void pastePlacesTheBitmapAtTheVisibleTopLeft()
    {
        QFETCH(QSize, image);
        QFETCH(double, zoom);
        QFETCH(QPoint, scroll);
        QFETCH(QSize, bitmap);
        QFETCH(QRect, marquee);
        QFETCH(QRect, selection);

        Shell shell(image);
        shell.view(zoom, scroll);
        Document& doc = shell.doc();
        QCOMPARE(doc.hScrollValue(), scroll.x());
        QCOMPARE(doc.vScrollValue(), scroll.y());
        const QImage picture = pastePicture(bitmap.width(), bitmap.height());
        shell.fake.clipboard.content = picture;
        const QImage original = doc.Buffer.image().copy();

        shell.clipboard->Paste();

        QVERIFY(doc.SelectArea.Visible);
        QCOMPARE(doc.SelectArea.rect(), marquee);
        QCOMPARE(QPoint(doc.SelectionLeft, doc.SelectionTop), marquee.topLeft());
        QCOMPARE(doc.BufferSelected.rect(), selection);
        QCOMPARE(doc.BufferSelected.image(), picture);
        QCOMPARE(doc.SelectedBack.rect(), selection);
        Surface under(selection.width(), selection.height(), Background);
        Surface::BitBlt(under, 0, 0, selection.width(), selection.height(), surfaceOf(original), selection.left(),
                        selection.top());
        QCOMPARE(doc.SelectedBack.image(), under.image());
        QCOMPARE(doc.Buffer.image(), stamped(original, picture, selection.topLeft()));
        QVERIFY(doc.Dirty);
        QVERIFY(!doc.hasUndoSnapshot());
        QCOMPARE(shell.fake.clipboard.content, picture);
    }

    // A selection floating before the paste stays in the image where it was. Paste takes
    // no snapshot: Undo goes back to the press that moved the old selection, which floats
    // again where it was lifted, and the paste goes.
    void pasteWhileASelectionFloats()
    {
        Shell shell;
        Document& doc = shell.doc();
        shell.drag(ToolSelectArea, QPoint(20, 10), QPoint(30, 18));
        const QImage lifted = doc.BufferSelected.image().copy();
        shell.drag(ToolCursor, QPoint(22, 12), QPoint(42, 22)); // snapshots before the move
        const QImage moved = doc.Buffer.image().copy();
        QCOMPARE(doc.BufferSelected.rect(), QRect(40, 20, 10, 8));
        const QImage picture = pastePicture(12, 6);
        shell.fake.clipboard.content = picture;

        shell.clipboard->Paste();
        QCOMPARE(doc.BufferSelected.rect(), QRect(0, 0, 12, 6));
        QCOMPARE(doc.Buffer.image(), stamped(moved, picture, QPoint(0, 0)));

        shell.edit->Undo();
        QCOMPARE(doc.BufferSelected.rect(), QRect(20, 10, 10, 8));
        QCOMPARE(doc.BufferSelected.image(), lifted);
        QCOMPARE(doc.SelectArea.rect(), QRect(20, 10, 10, 8));
        QCOMPARE(doc.Buffer.image(), shell.opened);
    }

    // Paste takes no snapshot: Undo goes back to the one taken before it, at the stroke's
    // press, so the stroke and the paste made after it go; a second Undo brings both back.
    void undoAfterPaste()
    {
        Shell shell;
        Document& doc = shell.doc();
        shell.state.SelectorSettings[4].Value = 1;
        shell.drag(ToolPen, QPoint(30, 30), QPoint(40, 30));
        const QImage stroked = doc.Buffer.image().copy();
        QVERIFY(stroked != shell.opened);
        const QImage picture = shell.paste(QSize(10, 8));

        shell.edit->Undo();
        QVERIFY(!doc.SelectArea.Visible);
        QCOMPARE(doc.Buffer.image(), shell.opened);

        shell.edit->Undo();
        QVERIFY(doc.SelectArea.Visible);
        QCOMPARE(doc.SelectArea.rect(), QRect(0, 0, 10, 8));
        QCOMPARE(doc.Buffer.image(), stamped(stroked, picture, QPoint(0, 0)));
    }

    // Dragging a pasted picture away brings back the image under its first place.
    void draggingAPasteAwayRestoresTheImageUnderIt()
    {
        Shell shell;
        Document& doc = shell.doc();
        const QImage picture = shell.paste(QSize(10, 8));

        shell.drag(ToolCursor, QPoint(2, 2), QPoint(22, 12));

        QCOMPARE(doc.BufferSelected.rect(), QRect(20, 10, 10, 8));
        QCOMPARE(doc.Buffer.image(), stamped(shell.opened, picture, QPoint(20, 10)));
    }

    // Cut puts the selection on the clipboard and leaves the background colour in its
    // place, not what lay under a paste; Undo brings back the image the user saw.
    void cutOfAPastedSelection()
    {
        Shell shell;
        Document& doc = shell.doc();
        const QImage picture = shell.paste(QSize(10, 8));
        shell.drag(ToolCursor, QPoint(2, 2), QPoint(22, 12));
        const QImage seen = doc.Buffer.image().copy();
        doc.SetDirtyFalse();
        shell.fake.clipboard.content = QImage();

        shell.clipboard->Cut();

        QCOMPARE(shell.fake.clipboard.content, picture);
        QVERIFY(!doc.SelectArea.Visible);
        QCOMPARE(doc.Buffer.image(), filled(shell.opened, QRect(20, 10, 10, 8), Background));
        shell.verifyChangedAndUndoneTo(seen, QRect(20, 10, 10, 8));
    }

    // Copy leaves the document as it was; the paste floats a second copy at the visible
    // top-left while the copied selection stays where it was.
    void copyThenPaste()
    {
        Shell shell;
        Document& doc = shell.doc();
        shell.drag(ToolSelectArea, QPoint(20, 10), QPoint(30, 18));
        const QImage lifted = doc.BufferSelected.image().copy();
        const QImage image = doc.Buffer.image().copy();
        doc.SetDirtyFalse();

        shell.clipboard->Copy();
        QCOMPARE(shell.fake.clipboard.content, lifted);
        QVERIFY(!doc.Dirty);
        QVERIFY(doc.SelectArea.Visible);
        QCOMPARE(doc.Buffer.image(), image);

        shell.clipboard->Paste();
        QCOMPARE(doc.BufferSelected.rect(), QRect(0, 0, 10, 8));
        QCOMPARE(doc.BufferSelected.image(), lifted);
        QCOMPARE(doc.Buffer.image(), stamped(image, lifted, QPoint(0, 0)));
        QCOMPARE(doc.Buffer.image().copy(20, 10, 10, 8), lifted);
    }

    // Paste Special opens the bitmap as a new image and leaves the active document and its
    // floating selection alone.
    void pasteSpecialOpensANewImage()
    {
        Shell shell;
        Document& before = shell.doc();
        shell.selection->SelectAll();
        const QImage image = before.Buffer.image().copy();
        const QImage selected = before.BufferSelected.image().copy();
        const QImage picture = pastePicture(640, 480);
        shell.fake.clipboard.content = picture;

        shell.clipboard->PasteSpecial();

        frmPaint* paint = ActiveDocument(*shell.area);
        QVERIFY(paint && paint != shell.paint);
        const Document& doc = paint->document();
        QCOMPARE(doc.Name(), QStringLiteral("Untitled"));
        QCOMPARE(paint->windowTitle(), QStringLiteral("Untitled - 100%"));
        QCOMPARE(doc.GetZoomFactor(), 100.0);
        QCOMPARE(doc.Buffer.image(), picture);
        QVERIFY(doc.Path.isEmpty());
        QVERIFY(!doc.SelectArea.Visible);
        QVERIFY(doc.Dirty);
        QCOMPARE(shell.main.focusWidget(), shell.focusTarget);

        QCOMPARE(before.Buffer.image(), image);
        QCOMPARE(before.BufferSelected.image(), selected);
        QVERIFY(before.SelectArea.Visible);
        QVERIFY(!before.Dirty);
    }

    // A picture copied and pasted as a new image shares its pixels with the clipboard until
    // it is first drawn on. With no memory left for a copy of them the first stroke is refused
    // with a message and the picture stays as it is; with the memory it is drawn, and the
    // clipboard keeps the picture that was copied.
    void strokeOnAPasteSpecialWithoutMemoryForACopy()
    {
        Shell shell;
        RecordingFeedback feedback;
        feedback.asked = &shell.fake.prompts;
        shell.files->setDocumentHooks({nullptr, &feedback});
        shell.selection->SelectAll();
        shell.clipboard->Copy();
        shell.clipboard->PasteSpecial();
        frmPaint* pasted = ActiveDocument(*shell.area);
        QVERIFY(pasted && pasted != shell.paint);
        Document& doc = pasted->document();
        shell.state.CurrentTool = ToolPen;
        const QPoint border(1, 1);
        const auto stroke = [&] {
            QTest::mousePress(pasted->PaintArea, Qt::LeftButton, {}, QPoint(5, 5) + border);
            QTest::mouseMove(pasted->PaintArea, QPoint(20, 5) + border);
            QTest::mouseRelease(pasted->PaintArea, Qt::LeftButton, {}, QPoint(20, 5) + border);
        };

        {
            const ScarcePixelMemory scarce(60 * 40 * 4 - 1);
            stroke();
        }
        QCOMPARE(shell.fake.prompts.calls.size(), 1);
        QCOMPARE(shell.fake.prompts.calls[0].title, QStringLiteral("Tarnwick"));
        QCOMPARE(shell.fake.prompts.calls[0].text, QStringLiteral("There is not enough memory to change the picture."));
        QCOMPARE(doc.Buffer.size(), QSize(60, 40));
        QCOMPARE(doc.Buffer.image(), shell.opened);
        QVERIFY(!doc.hasUndoSnapshot());

        stroke();
        QCOMPARE(shell.fake.prompts.calls.size(), 1);
        QVERIFY(doc.Buffer.image() != shell.opened);
        QCOMPARE(shell.fake.clipboard.content, shell.opened);
        shell.edit->Undo();
        QCOMPARE(doc.Buffer.image(), shell.opened);
    }

    // With no bitmap on the clipboard the pastes do nothing; a bitmap larger than a picture
    // may be, one that cannot be read and one the memory to read cannot be had for are
    // refused with a message.
    void pastesWithoutAUsableBitmap_data()
    {
        QTest::addColumn<bool>("special");
        QTest::addColumn<QSize>("bitmap"); // empty: nothing on the clipboard
        QTest::addColumn<int>("failing"); // what reading the bitmap gives when it is not read
        QTest::addColumn<QString>("message");

        const QString tooWide = QStringLiteral(
            "The picture on the clipboard is too large: 32001 x 1 pixels. "
            "Pictures may have at most 32000 pixels on a side and 256 million pixels in all.");
        const QString noMemory = QStringLiteral("There is not enough memory to paste this picture.");
        const QString unreadable = QStringLiteral("The picture on the clipboard cannot be read.");
        const int read = ClipboardBitmap::Read;
        QTest::newRow("paste, empty clipboard") << false << QSize() << read << QString();
        QTest::newRow("paste special, empty clipboard") << true << QSize() << read << QString();
        QTest::newRow("paste, too wide") << false << QSize(32001, 1) << read << tooWide;
        QTest::newRow("paste special, too wide") << true << QSize(32001, 1) << read << tooWide;
        QTest::newRow("paste, no memory to read") << false << QSize(8, 8) << int(ClipboardBitmap::NoMemory) << noMemory;
        QTest::newRow("paste special, no memory to read") << true << QSize(8, 8) << int(ClipboardBitmap::NoMemory) << noMemory;
        QTest::newRow("paste, unreadable") << false << QSize(8, 8) << int(ClipboardBitmap::Unreadable) << unreadable;
    }

    void pastesWithoutAUsableBitmap()
    {
        QFETCH(bool, special);
        QFETCH(QSize, bitmap);
        QFETCH(int, failing);
        QFETCH(QString, message);

        Shell shell;
        Document& doc = shell.doc();
        const QImage image = doc.Buffer.image().copy();
        if (!bitmap.isEmpty())
            shell.fake.clipboard.content = Surface(bitmap.width(), bitmap.height()).image();
        shell.fake.clipboard.failing = static_cast<ClipboardBitmap::Outcome>(failing);

        special ? shell.clipboard->PasteSpecial() : shell.clipboard->Paste();

        QCOMPARE(shell.area->subWindowList().size(), 1);
        QVERIFY(!doc.SelectArea.Visible);
        QCOMPARE(doc.Buffer.image(), image);
        QVERIFY(!doc.Dirty);
        QVERIFY(shell.clipBoardTemp.isNull());
        if (message.isEmpty()) {
            QVERIFY(shell.fake.prompts.calls.isEmpty());
        } else {
            QCOMPARE(shell.fake.prompts.calls.size(), 1);
            QCOMPARE(shell.fake.prompts.calls[0].title, special ? QStringLiteral("Paste Special") : QStringLiteral("Paste"));
            QCOMPARE(shell.fake.prompts.calls[0].text, message);
        }
    }

    // Select All lifts the whole image, zoomed marquee and all, with the background colour
    // under it; it changes no pixel, takes no snapshot and does not mark the document
    // changed. A second Select All gives the same state.
    void selectAllLiftsTheWholeImage()
    {
        Shell shell(QSize(300, 200));
        shell.view(200, QPoint(30, 20));
        Document& doc = shell.doc();
        const QImage image = doc.Buffer.image().copy();
        for (int i = 0; i < 2; ++i) {
            shell.selection->SelectAll();
            QVERIFY(doc.SelectArea.Visible);
            QCOMPARE(doc.SelectArea.rect(), QRect(0, 0, 600, 400));
            QCOMPARE(QPoint(doc.SelectionLeft, doc.SelectionTop), QPoint(0, 0));
            QCOMPARE(doc.BufferSelected.rect(), QRect(0, 0, 300, 200));
            QCOMPARE(doc.BufferSelected.image(), image);
            QCOMPARE(doc.SelectedBack.rect(), QRect(0, 0, 300, 200));
            QCOMPARE(doc.SelectedBack.image(), Surface(300, 200, Background).image());
            QCOMPARE(doc.Buffer.image(), image);
            QVERIFY(!doc.Dirty);
            QVERIFY(!doc.hasUndoSnapshot());
        }
    }

    // Moving everything 10 pixels right and down uncovers background strips along the top
    // and the left edge.
    void selectAllThenDrag()
    {
        Shell shell;
        Document& doc = shell.doc();
        shell.selection->SelectAll();
        shell.drag(ToolCursor, QPoint(20, 20), QPoint(30, 30));

        QImage expected = Surface(60, 40, Background).image();
        expected = stamped(expected, shell.opened, QPoint(10, 10));
        QCOMPARE(doc.Buffer.image(), expected);
    }

    // Clear Selection fills the selection's rectangle with the background colour, also
    // where it was pasted over other pixels, and drops it; Undo brings back the image as
    // it was, with no selection shown.
    void clearSelection_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("select all") << QStringLiteral("select all") << QRect(0, 0, 60, 40);
        QTest::newRow("pasted") << QStringLiteral("paste") << QRect(0, 0, 10, 8);
        QTest::newRow("lifted and moved") << QStringLiteral("lift") << QRect(40, 20, 10, 8);
    }

    void clearSelection()
    {
        QFETCH(QString, how);
        QFETCH(QRect, rect);
        Shell shell;
        Document& doc = shell.doc();
        if (how == QStringLiteral("select all")) {
            shell.selection->SelectAll();
        } else if (how == QStringLiteral("paste")) {
            shell.paste(QSize(10, 8));
        } else {
            shell.drag(ToolSelectArea, QPoint(20, 10), QPoint(30, 18));
            shell.drag(ToolCursor, QPoint(22, 12), QPoint(42, 22));
        }
        const QImage seen = doc.Buffer.image().copy();
        doc.SetDirtyFalse();
        shell.state.SelColor[1] = Red;

        shell.selection->ClearSelection();

        QVERIFY(!doc.SelectArea.Visible);
        QCOMPARE(doc.Buffer.image(), filled(seen, rect, Red));
        shell.verifyChangedAndUndoneTo(seen, rect);
    }

    // With no selection shown Cut, Copy and Clear Selection leave the clipboard, the image,
    // the undo snapshot and the changed flag alone.
    void commandsNeedingASelectionWithoutOne()
    {
        Shell shell;
        Document& doc = shell.doc();
        shell.drag(ToolSelectArea, QPoint(20, 10), QPoint(30, 18));
        shell.drag(ToolSelectArea, QPoint(5, 5), QPoint(5, 5)); // a click drops the marquee
        QVERIFY(!doc.SelectArea.Visible);
        const QImage before = doc.Buffer.image().copy();
        doc.TakeUndoSnapshot();
        doc.Buffer.SetPixelV(0, 0, Red);
        doc.SetDirtyFalse();
        const QImage held = pastePicture(3, 3);
        shell.fake.clipboard.content = held;

        shell.clipboard->Copy();
        shell.clipboard->Cut();
        shell.selection->ClearSelection();

        QCOMPARE(shell.fake.clipboard.content, held);
        QCOMPARE(doc.Buffer.GetPixel(0, 0), Red);
        QVERIFY(!doc.Dirty);
        shell.edit->Undo(); // still undoes the change before the commands
        QCOMPARE(doc.Buffer.image(), before);
    }

    void noDocumentNoCommand()
    {
        Shell shell(QSize(0, 0));
        const QImage held = pastePicture(4, 3);
        shell.fake.clipboard.content = held;
        shell.clipboard->Cut();
        shell.clipboard->Copy();
        shell.clipboard->Paste();
        shell.clipboard->PasteSpecial();
        shell.selection->SelectAll();
        shell.selection->ClearSelection();
        QVERIFY(shell.area->subWindowList().isEmpty());
        QCOMPARE(shell.fake.clipboard.content, held);
        QVERIFY(shell.fake.prompts.calls.isEmpty());
    }

    // The Edit menu's items after Undo in the main window, reached by their actions and
    // their keys.
    void editMenu()
    {
        ReadyShell shell;
        frmMain& main = shell.window();
        const QMenu& menu = *main.menus().Edit;
        const QStringList items = namedItemsOf(menu);
        const QStringList expected{"Undo|&Undo|Ctrl+Z",
                                   "-",
                                   "Cut|&Cut|Ctrl+X",
                                   "Copy|C&opy|Ctrl+C",
                                   "Paste|&Paste|Ctrl+V",
                                   "-",
                                   "PasteSpecial|Pa&ste Special|Ctrl+B",
                                   "-",
                                   "SelectAll|Select &All|Ctrl+A",
                                   "ClearSelection|C&lear Selection|Del"};
        QCOMPARE(items.mid(0, expected.size()), expected);

        frmPaint* paint = main.files().createDocument(QStringLiteral("Coded"), codedImage(30, 20), QString());
        Document& doc = paint->document();
        const QImage image = doc.Buffer.image().copy();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        paint->setFocus();
        QTest::keyClick(paint->PaintArea, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(doc.SelectArea.Visible);
        menu.findChild<QAction*>(QStringLiteral("Copy"))->trigger();
        QCOMPARE(shell.fake.clipboard.content, image);
        menu.findChild<QAction*>(QStringLiteral("PasteSpecial"))->trigger();
        frmPaint* pasted = ActiveDocument(main.documentArea());
        QVERIFY(pasted && pasted != paint);
        QCOMPARE(pasted->document().Buffer.image(), image);
        QCOMPARE(main.focusWidget(), &main.LeftBar());

        main.documentArea().setActiveSubWindow(main.documentArea().subWindowList().first());
        QCOMPARE(ActiveDocument(main.documentArea()), paint);
        paint->setFocus();
        QTest::keyClick(paint->PaintArea, Qt::Key_Delete);
        QVERIFY(!doc.SelectArea.Visible);
        QCOMPARE(doc.Buffer.image(), Surface(30, 20, shell.state.SelColor[1]).image());
        menu.findChild<QAction*>(QStringLiteral("Paste"))->trigger();
        QCOMPARE(doc.Buffer.image(), image);
        QVERIFY(doc.SelectArea.Visible);
        menu.findChild<QAction*>(QStringLiteral("Cut"))->trigger();
        QVERIFY(!doc.SelectArea.Visible);
        QCOMPARE(doc.Buffer.image(), Surface(30, 20, shell.state.SelColor[1]).image());
    }
};

QTEST_MAIN(TestClipboardCommands)
#include "tst_clipboardcommands.moc"
