/*
 * Checks the greyscale commands through a started shell. It covers converting a document's edit
 * target with or without a floating selection, and undoing that conversion. It also covers the
 * progress display and input blocking while a large picture converts, and the Image menu entries
 * that reach the commands. Expected pictures are worked out here pixel by pixel with GreyLevel and
 * compared with what the document holds after the command.
 */
#include "CodedImage.h"
#include "ShellFixture.h"

#include "document/ColorBlends.h"
#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "shell/EditCommands.h"
#include "shell/FileCommands.h"
#include "shell/GreyscaleCommands.h"
#include "shell/MainMenus.h"
#include "widgets/SurfaceWidget.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// `image` with every pixel made Black & White.
QImage blackAndWhite(QImage image)
{
    // Applies GreyLevel to every pixel and writes the result to all three channels, giving the
    // expected Black & White picture.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = GreyLevel(fromQRgb(image.pixel(x, y)));
            image.setPixel(x, y, toQRgb(RGB(grey, grey, grey)));
        }
    return image;
}

QStringList captions(const QMenu& menu)
{
    QStringList items;
    // Separators become "-" so a menu's layout compares as one string list.
    for (const QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return items;
}

} // namespace

class TestGreyscaleCommands : public QObject {
    Q_OBJECT
private slots:
    // The edit target turns grey (a shown selection only, stamped at its place), the
    // document is marked changed, and Undo brings the target's pixels back.
    void greyscaleOfTheEditTarget_data()
    {
        QTest::addColumn<QRect>("selection"); // null: none shown
        QTest::newRow("image") << QRect();
        QTest::newRow("selection") << QRect(2, 1, 3, 2);
    }

    void greyscaleOfTheEditTarget()
    {
        QFETCH(QRect, selection);
        StartedShell shell;
        frmPaint* paint = shell.main->files().createDocument(QStringLiteral("Untitled"), codedImage(6, 4), QString());
        Document& doc = paint->document();
        if (!selection.isNull()) {
            // The selection gets inverted coded pixels, so it differs from the image under it and
            // stamping the wrong pixels would show.
            Surface pixels = codedImage(selection.width(), selection.height());
            pixels.invert();
            doc.BufferSelected.takePixels(pixels);
            doc.BufferSelected.Left = selection.left();
            doc.BufferSelected.Top = selection.top();
            doc.SelectArea.Visible = true;
            doc.RenderView();
        }
        // The edit target is the selection when one is shown and the whole buffer otherwise, so
        // both are copied before the command runs.
        const QImage image = doc.Buffer.image().copy();
        const QImage target = doc.EditTarget().image().copy();

        shell.main->greyscale().Greyscale(GreyscaleScheme::BlackAndWhite);

        QCOMPARE(doc.EditTarget().image(), blackAndWhite(target));
        if (selection.isNull()) {
            QCOMPARE(doc.Buffer.image(), blackAndWhite(image));
        } else {
            // The selection's grey pixels must appear in the buffer at its place. The area outside
            // it is compared after the selection rectangle is set to 0 in both pictures, so only
            // the surroundings count.
            QCOMPARE(doc.Buffer.image().copy(selection), blackAndWhite(target));
            QImage outside = doc.Buffer.image().copy();
            QImage before = image;
            for (QImage* picture : {&outside, &before})
                for (int y = selection.top(); y <= selection.bottom(); ++y)
                    for (int x = selection.left(); x <= selection.right(); ++x)
                        picture->setPixel(x, y, 0);
            QCOMPARE(outside, before);
        }
        QVERIFY(doc.Dirty);
        QVERIFY(shell.main->ProcessBg().isHidden());

        shell.main->edit().Undo();
        // One Undo brings back the edit target's pixels from before the conversion.
        QCOMPARE(doc.EditTarget().image(), target);
    }

    // While a large picture is converted, the window gets its events at times: the progress
    // display shows a growing bar, the window refuses to close, and input meanwhile is
    // dropped. Afterwards the display is gone and the window may close again.
    void progressWhileConverting()
    {
        StartedShell shell;
        frmMain& main = *shell.main;
        main.setDesignSize(QSize(1000, 700));
        main.show();
        QLineEdit typed(&main);
        // A 3000 by 3000 picture makes the conversion long enough for events to run several times
        // during it.
        frmPaint* paint = main.files().createDocument(QStringLiteral("Untitled"), Surface(3000, 3000, 0xFF), QString());

        QList<int> barWidths;
        bool shownAndBlocked = true;
        QTimer sampler;
        // A zero-interval timer fires each time the conversion lets events run. Each firing
        // records whether the strip and bar are shown and the window is blocked, notes the bar's
        // width, and types A into the line edit, where it must be dropped.
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            shownAndBlocked = shownAndBlocked && main.ProcessBg().isVisible() && main.ProcessBar().isVisible()
                              && main.isBlocked();
            barWidths << main.ProcessBar().width();
            QTest::keyClick(&typed, Qt::Key_A);
        });
        sampler.start(0);
        main.greyscale().Greyscale(GreyscaleScheme::RedAndWhite);
        sampler.stop();

        // Needing at least two samples proves that events did run. The widths must never shrink,
        // must grow overall, and must never exceed the scale width.
        QVERIFY2(barWidths.size() >= 2, "events ran during the conversion");
        QVERIFY(shownAndBlocked);
        QVERIFY(std::is_sorted(barWidths.begin(), barWidths.end()));
        QVERIFY(barWidths.last() > barWidths.first());
        QVERIFY(barWidths.last() <= main.Process().ScaleWidth());
        QVERIFY(typed.text().isEmpty());
        QCOMPARE(paint->document().Buffer.GetPixel(2999, 2999), RGB(255, 76, 76)); // pure red has grey level 76
        QVERIFY(main.ProcessBg().isHidden());
        QVERIFY(!main.isBlocked());
        // After the conversion the same key is accepted, so the blocking has ended.
        QTest::keyClick(&typed, Qt::Key_A);
        QCOMPARE(typed.text(), QStringLiteral("a"));
    }

    // Make Greyscale and Image Attributes follow Invert Image; the submenu holds the seven
    // variants in three groups. Without a document they do nothing; with one, each item
    // converts the active document.
    void imageMenu()
    {
        StartedShell shell;
        frmMain& main = *shell.main;
        QMenu& menu = *main.menus().Image;
        const QStringList items = captions(menu);
        const qsizetype invert = items.indexOf(QStringLiteral("&Invert Image"));
        // Make Greyscale must follow Invert Image directly, and Image Attributes comes after a
        // separator.
        QCOMPARE(items.mid(invert, 4), (QStringList{"&Invert Image", "Make &Greyscale", "-", "Image &Attributes"}));
        QMenu* submenu = menu.findChild<QAction*>(QStringLiteral("GreyScalemenu"))->menu();
        QCOMPARE(captions(*submenu), (QStringList{"&Black && White", "-", "&Red && White", "R&ed && Black", "-",
                                                  "&Green && White", "Gr&een && Black", "-", "B&lue && White",
                                                  "Bl&ue && Black"}));

        // Indexes match the submenu positions, skipping the separators at 1, 4 and 7. Each pair
        // gives the colour a black pixel should get: the White variants change black, and the
        // Black variants keep it.
        const std::pair<int, ColorValue> fromBlack[] = {{0, 0x000000}, {2, 0x0000FF}, {3, 0x000000}, {5, 0x00FF00},
                                                        {6, 0x000000}, {8, 0xFF0000}, {9, 0x000000}};
        // Without a document these items and Image Attributes must do nothing, and no modal dialog
        // may open.
        for (const auto& [index, colour] : fromBlack)
            menu.findChild<QAction*>(QStringLiteral("Greyscale(%1)").arg(index))->trigger(); // no document
        menu.findChild<QAction*>(QStringLiteral("ImageSize"))->trigger();
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        frmPaint* paint = main.files().createDocument(QStringLiteral("Untitled"), Surface(2, 2, 0), QString());
        for (const auto& [index, colour] : fromBlack) {
            // The picture is reset to black before each item, so each result depends on that item
            // alone.
            paint->document().Buffer.fillRect(QRect(0, 0, 2, 2), 0);
            menu.findChild<QAction*>(QStringLiteral("Greyscale(%1)").arg(index))->trigger();
            QCOMPARE(paint->document().Buffer.GetPixel(1, 1), colour);
        }
    }
};

QTEST_MAIN(TestGreyscaleCommands)
#include "tst_greyscalecommands.moc"
