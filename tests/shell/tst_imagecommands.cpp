#include "CodedImage.h"
#include "DocumentArea.h"
#include "FakePlatform.h"
#include "MenuItems.h"
#include "ShellFixture.h"

#include "document/AppState.h"
#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "shell/ActiveDocument.h"
#include "shell/EditCommands.h"
#include "shell/FileCommands.h"
#include "shell/ImageCommands.h"
#include "shell/MainMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

enum Command { FlipH, FlipV, Invert };

// What a command should make of a picture, worked out with Qt's own image operations.
QImage transformed(QImage image, Command command)
{
    switch (command) {
    case FlipH: return image.mirrored(true, false);
    case FlipV: return image.mirrored(false, true);
    case Invert: image.invertPixels(); return image;
    }
    return image;
}

// `image` with `patch` laid over it at `at`.
QImage stamped(QImage image, const QImage& patch, QPoint at)
{
    for (int y = 0; y < patch.height(); ++y)
        for (int x = 0; x < patch.width(); ++x)
            image.setPixel(at + QPoint(x, y), patch.pixel(x, y));
    return image;
}

// A document area with the file, edit and image commands, and one open document.
struct Shell : DocumentArea {
    std::unique_ptr<EditCommands> edit = std::make_unique<EditCommands>(*area, fake.prompts);
    std::unique_ptr<ImageCommands> image = std::make_unique<ImageCommands>(*area, fake.prompts);
    frmPaint* paint = nullptr;

    explicit Shell(QSize size) : paint(openCoded(size)) {}

    Document& doc() { return paint->document(); }

    // A floating selection over `rect` whose pixels differ from the image's.
    void floatSelection(const QRect& rect)
    {
        Surface pixels = codedImage(rect.width(), rect.height());
        pixels.invert();
        doc().BufferSelected.takePixels(pixels);
        doc().BufferSelected.Left = rect.left();
        doc().BufferSelected.Top = rect.top();
        doc().SelectArea.Visible = true;
        doc().RealignZoom(-1, -1);
        doc().RenderView();
    }

    void run(Command command)
    {
        switch (command) {
        case FlipH: image->FlipHorizontal(); break;
        case FlipV: image->FlipVertical(); break;
        case Invert: image->InvertImage(); break;
        }
    }
};

} // namespace

class TestImageCommands : public QObject {
    Q_OBJECT
private slots:
    // Each command transforms the edit target, stamps a shown selection at its place,
    // leaves the rest of the image alone and marks the document changed.
    void commandTransformsTheEditTarget_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("selection"); // null: none shown

        const QRect none;
        const QRect inside(2, 1, 3, 2);
        for (auto [command, name] : {std::pair{FlipH, "flip horizontal"}, std::pair{FlipV, "flip vertical"},
                                     std::pair{Invert, "invert"}}) {
            QTest::addRow("%s, image", name) << int(command) << QSize(6, 4) << none;
            QTest::addRow("%s, selection", name) << int(command) << QSize(6, 4) << inside;
        }
        QTest::newRow("flip vertical, 1 pixel high") << int(FlipV) << QSize(5, 1) << none;
        QTest::newRow("flip horizontal, 1 pixel wide") << int(FlipH) << QSize(1, 5) << none;
    }

    void commandTransformsTheEditTarget()
    {
        QFETCH(int, command);
        QFETCH(QSize, size);
        QFETCH(QRect, selection);
        Shell shell(size);
        Document& doc = shell.doc();
        if (!selection.isNull())
            shell.floatSelection(selection);
        const QImage image = doc.Buffer.image().copy();
        const QImage selected = doc.BufferSelected.image().copy();
        QVERIFY(!doc.Dirty);

        shell.run(Command(command));

        if (selection.isNull()) {
            QCOMPARE(doc.Buffer.image(), transformed(image, Command(command)));
        } else {
            const QImage expected = transformed(selected, Command(command));
            QCOMPARE(doc.BufferSelected.image(), expected);
            QCOMPARE(doc.BufferSelected.rect(), selection);
            QVERIFY(doc.SelectArea.Visible);
            QCOMPARE(doc.Buffer.image(), stamped(image, expected, selection.topLeft()));
        }
        QVERIFY(doc.Dirty);
    }

    // A snapshot (as a press takes), a stroke, then the command, then Undo twice: the
    // flips take no snapshot, so Undo goes back before the stroke; Invert snapshots, so
    // Undo goes back to the stroke. The second Undo brings the command's result back.
    void undoAfterACommand_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("withSelection");
        for (auto [command, name] : {std::pair{FlipH, "flip horizontal"}, std::pair{FlipV, "flip vertical"},
                                     std::pair{Invert, "invert"}}) {
            QTest::addRow("%s, image", name) << int(command) << false;
            QTest::addRow("%s, selection", name) << int(command) << true;
        }
    }

    void undoAfterACommand()
    {
        QFETCH(int, command);
        QFETCH(bool, withSelection);
        Shell shell(QSize(7, 5));
        Document& doc = shell.doc();
        const QRect selection(1, 1, 4, 3);
        if (withSelection)
            shell.floatSelection(selection);
        const QImage original = doc.EditTarget().image().copy();
        doc.TakeUndoSnapshot();
        doc.EditTarget().SetPixelV(0, 0, 0x00FF00);
        doc.RenderView();
        const QImage stroked = doc.EditTarget().image().copy();

        shell.run(Command(command));
        const QImage result = transformed(stroked, Command(command));
        QCOMPARE(doc.EditTarget().image(), result);

        shell.edit->Undo();
        QCOMPARE(doc.EditTarget().image(), command == Invert ? stroked : original);
        if (withSelection)
            QCOMPARE(doc.Buffer.image().copy(selection), doc.BufferSelected.image());
        shell.edit->Undo();
        QCOMPARE(doc.EditTarget().image(), result);
    }

    // The Image menu's items in the main window, which do nothing without a document and
    // act on the active one when there is one; Ctrl+I inverts.
    void imageMenu()
    {
        ReadyShell shell;
        frmMain& main = shell.window();
        QMenu& menu = *main.menus().Image;
        QCOMPARE(itemsOf(menu).mid(0, 4), (QStringList{"Flip &Horizontal|", "Flip &Vertical|", "-", "&Invert Image|Ctrl+I"}));
        QVERIFY(menu.menuAction()->isVisible());

        const QStringList names{"FlipHorizontal", "FlipVertical", "InvertImage"};
        for (const QString& name : names)
            menu.findChild<QAction*>(name)->trigger(); // no document: nothing happens

        frmPaint* paint = main.files().createDocument(QStringLiteral("Untitled"), codedImage(4, 3), QString());
        QCOMPARE(ActiveDocument(main.documentArea()), paint);
        const QImage image = paint->document().Buffer.image().copy();
        menu.findChild<QAction*>(QStringLiteral("FlipHorizontal"))->trigger();
        menu.findChild<QAction*>(QStringLiteral("FlipVertical"))->trigger();
        QCOMPARE(paint->document().Buffer.image(), image.mirrored(true, true));

        QVERIFY(QTest::qWaitForWindowActive(&main));
        paint->setFocus();
        QTest::keyClick(paint->PaintArea, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(paint->document().Buffer.image(), transformed(image.mirrored(true, true), Invert));
    }
};

QTEST_MAIN(TestImageCommands)
#include "tst_imagecommands.moc"
