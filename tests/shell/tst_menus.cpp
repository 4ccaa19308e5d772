/*
 * Qt Test cases for the main window's menus: which items exist, which items each menu's
 * aboutToShow handler enables for a given document, selection and clipboard state, and the Window
 * menu's tiling, cascading and document list. The Shell fixture builds frmMain on the fake
 * platform but swaps in a real QtClipboard, then adds any missing clipboard items to the Edit menu
 * so the Edit open handler has all of them to set. TileRects and CascadeRects are checked as pure
 * functions on a 400 by 300 area, and the Window commands then against the live MDI viewport.
 * Cascade also runs a filter script from the fake folder's filters directory, which copies
 * result.bmp over the picture, so a filtered document shows up by its inverted pixels.
 */
#include "CodedImage.h"
#include "FakePlatform.h"
#include "MenuItems.h"

#include "document/AppState.h"
#include "document/frmPaint.h"
#include "platform/QtClipboard.h"
#include "raster/Picture.h"
#include "shell/ActiveDocument.h"
#include "shell/FileCommands.h"
#include "shell/MainMenus.h"
#include "shell/WindowArrangement.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// The Edit items of the clipboard commands, which the Edit menu's open handler rules.
const QStringList ClipboardItems{"Cut", "Copy", "Paste", "PasteSpecial", "SelectAll", "ClearSelection"};

// Returns the first action whose objectName equals name, or nullptr; the fixture relies on nullptr
// to decide which clipboard items still need adding.
QAction* item(const QMenu& menu, const QString& name)
{
    for (QAction* action : menu.actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// The names of the menu's enabled items.
QStringList enabledItems(const QMenu& menu)
{
    QStringList names;
    // Separators are skipped since they can report enabled too; names come in menu order, which is
    // why the expected lists in the data rows follow menu order.
    for (const QAction* action : menu.actions())
        if (!action->isSeparator() && action->isEnabled())
            names << action->objectName();
    return names;
}

// A main window on the fake platform, but with the desktop's clipboard (offscreen, in
// this process), so bitmaps and text can be put on it.
struct Shell {
    FakePlatform fake;
    // The platform copy holds a pointer to this clipboard; members are destroyed in reverse order,
    // so declaring it before main keeps it alive while main is torn down.
    QtClipboard clipboard;
    // Passed by reference into frmMain and declared before main, so it outlives the window as
    // well.
    AppState state;
    std::unique_ptr<frmMain> main;

    Shell()
    {
        // fake.platform() yields a local Platform whose clipboard pointer is replaced before the
        // window is built, so the main window uses the real clipboard while every other service
        // stays fake.
        Platform platform = fake.platform();
        platform.clipboard = &clipboard;
        main = std::make_unique<frmMain>(state, platform);
        main->setDesignSize(QSize(1000, 700));
        main->show();
        // The clipboard commands' items, where the menu does not hold them yet, so the
        // open handler has every item it rules.
        QMenu& edit = *main->menus().Edit;
        // Only absent items are added, each inserted before Preferences, so Preferences stays last
        // and no name appears twice.
        for (const QString& name : ClipboardItems)
            if (!item(edit, name)) {
                auto* action = new QAction(name, &edit);
                action->setObjectName(name);
                edit.insertAction(item(edit, QStringLiteral("Preferences")), action);
            }
    }

    MainMenus& menus() { return main->menus(); }
    QMdiArea& area() { return main->documentArea(); }

    frmPaint* addDocument(const QString& name)
    {
        // Every document gets the same 8 by 6 coded image and an empty path string.
        return main->files().createDocument(name, codedImage(8, 6), QString());
    }

    void closeDocuments()
    {
        area().closeAllSubWindows();
        // Running deferred deletions lets any sub-window closed through deleteLater be destroyed
        // before the next check reads the sub-window list or rebuilds the Window menu.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A filter that copies the program folder's "result.bmp" over the picture it is given.
const QByteArray ReplacingFilter = "#!/bin/sh\n"
                                   "cp \"$(dirname \"$0\")/../result.bmp\" \"$1\"\n";

} // namespace

class MenusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Starts from an empty system clipboard so earlier content cannot enable Paste in the
        // first cases.
        QGuiApplication::clipboard()->clear();
    }

    void windowHelpAndPreferencesItems()
    {
        Shell s;
        // With no documents the Window menu holds just its three commands; the document list
        // appears only when the menu opens.
        QCOMPARE(itemsOf(*s.menus().Window),
                 (QStringList{"Tile &Horizontal|", "Tile &Vertical|", "&Cascade|"}));
        QCOMPARE(itemsOf(*s.menus().Help), (QStringList{"Help Topics|", "Homepage|", "&About Tarnwick|"}));
        QCOMPARE(itemsOf(*s.menus().Edit).constLast(), QStringLiteral("Preferences|"));
        // Preferences must remain the last action even after the fixture's inserted clipboard
        // items.
        QCOMPARE(s.menus().Edit->actions().constLast()->objectName(), QStringLiteral("Preferences"));
        for (const char* name : {"ArrHorizontal", "ArrVertival", "Cascade"})
            QVERIFY(item(*s.menus().Window, QLatin1String(name)));
        for (const char* name : {"topics", "Homepage", "AboutTarnwick"})
            QVERIFY(item(*s.menus().Help, QLatin1String(name)));
        QVERIFY(s.menus().Window->menuAction()->isVisible());
        QVERIFY(s.menus().Help->menuAction()->isVisible());

        // Print and Help Topics can be chosen and do nothing.
        s.addDocument(QStringLiteral("one"));
        // The picture is captured so that triggering Print and Help Topics can be shown to leave
        // it untouched.
        const QImage before = ActiveDocument(s.area())->document().Buffer.image();
        item(*s.menus().File, QStringLiteral("Print"))->trigger();
        item(*s.menus().Help, QStringLiteral("topics"))->trigger();
        QCOMPARE(ActiveDocument(s.area())->document().Buffer.image(), before);
        QCOMPARE(s.area().subWindowList().size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
        // None of the fakes saw a prompt, a started process or an opened URL.
        QVERIFY(s.fake.prompts.calls.isEmpty() && s.fake.processes.calls.isEmpty() && s.fake.urlOpener.opened.isEmpty());
    }

    // Each open handler sets every item it rules, from whichever state it was in; items
    // it does not rule keep theirs.
    void openingAMenuSetsItsItems_data()
    {
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("clipboard"); // "", "bitmap" or "text"
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("edit");
        QTest::addColumn<QStringList>("image");
        // fileAlways are enabled with or without a document; fileAll adds Save, SaveAs and Close,
        // which need one.
        const QStringList fileAlways{"NewImage", "Open", "Print", "Exit"};
        const QStringList fileAll{"NewImage", "Open", "Save", "SaveAs", "Print", "Close", "Exit"};
        const QStringList imageAll{"FlipHorizontal", "FlipVertical", "InvertImage", "GreyScalemenu", "ImageSize"};
        // Without a document even a bitmap on the clipboard leaves Paste disabled, and the Image
        // menu has no enabled item.
        QTest::newRow("no document") << false << false << "" << fileAlways << QStringList{"Preferences"}
                                     << QStringList{};
        QTest::newRow("no document, a bitmap on the clipboard")
            << false << false << "bitmap" << fileAlways << QStringList{"Preferences"} << QStringList{};
        // With a document, Undo and SelectAll are enabled; a shown selection adds Cut, Copy and
        // ClearSelection, a bitmap adds Paste and PasteSpecial, and text on the clipboard adds
        // nothing.
        QTest::newRow("a document, no selection")
            << true << false << "" << fileAll << QStringList{"Undo", "SelectAll", "Preferences"} << imageAll;
        QTest::newRow("a selection shown") << true << true << "" << fileAll
                                           << QStringList{"Undo", "Cut", "Copy", "SelectAll", "ClearSelection",
                                                          "Preferences"}
                                           << imageAll;
        QTest::newRow("a bitmap on the clipboard")
            << true << false << "bitmap" << fileAll
            << QStringList{"Undo", "Paste", "PasteSpecial", "SelectAll", "Preferences"} << imageAll;
        QTest::newRow("text on the clipboard")
            << true << false << "text" << fileAll << QStringList{"Undo", "SelectAll", "Preferences"} << imageAll;
    }
    void openingAMenuSetsItsItems()
    {
        QFETCH(bool, document);
        QFETCH(bool, selection);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, file);
        QFETCH(QStringList, edit);
        QFETCH(QStringList, image);
        Shell s;
        if (document) {
            frmPaint* paint = s.addDocument(QStringLiteral("one"));
            if (selection) {
                Document& doc = paint->document();
                // A 3 by 2 piece copied from (1,1) becomes the selected image; the row needs both
                // it and a visible select area.
                QVERIFY(doc.BufferSelected.setImage(doc.Buffer.image().copy(1, 1, 3, 2)));
                doc.SelectArea.Visible = true;
            }
        }
        // An empty column value clears the clipboard so each row starts from a known state.
        if (clipboard == QLatin1String("bitmap"))
            s.clipboard.setBitmap(codedImage(4, 3).image());
        else if (clipboard == QLatin1String("text"))
            QGuiApplication::clipboard()->setText(QStringLiteral("some words"));
        else
            s.clipboard.clear();

        const std::pair<QMenu*, QStringList> menus[] = {
            {s.menus().File, file}, {s.menus().Edit, edit}, {s.menus().Image, image}};
        // Every ruled item is first set opposite to its expected state, so an item the handler
        // skipped stays wrong and fails the comparison; items outside this list keep whatever they
        // had.
        const QStringList ruled{"Save", "SaveAs", "Close", "Undo", "Cut", "Copy", "Paste", "PasteSpecial",
                                "SelectAll", "ClearSelection", "FlipHorizontal", "FlipVertical", "InvertImage",
                                "ImageSize", "GreyScalemenu"};
        for (const auto& [menu, expected] : menus) {
            for (QAction* action : menu->actions())
                if (ruled.contains(action->objectName()))
                    action->setEnabled(!expected.contains(action->objectName()));
            // Emitting aboutToShow directly runs the open handler without popping the menu up.
            emit menu->aboutToShow();
            QCOMPARE(enabledItems(*menu), expected);
        }
        // Cleared so a bitmap from this row does not stay on the clipboard for later tests.
        s.clipboard.clear();
    }

    void tileRects_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QRect>>("places");
        // Tiling modes travel through the data table as ints and are cast back to Arrangement in
        // tileRects.
        const int h = int(Arrangement::TileHorizontal);
        const int v = int(Arrangement::TileVertical);
        QTest::newRow("none") << h << 0 << QList<QRect>{};
        QTest::newRow("one fills the area") << v << 1 << QList<QRect>{{0, 0, 400, 300}};
        QTest::newRow("two horizontal lie one above the other")
            << h << 2 << QList<QRect>{{0, 0, 400, 150}, {0, 150, 400, 150}};
        QTest::newRow("two vertical stand side by side")
            << v << 2 << QList<QRect>{{0, 0, 200, 300}, {200, 0, 200, 300}};
        // 400 / 3 = 133 for the first two columns; the last takes the remainder, 400 - 266 = 134,
        // so the columns fill the width exactly.
        QTest::newRow("three vertical share 400 pixels")
            << v << 3 << QList<QRect>{{0, 0, 133, 300}, {133, 0, 133, 300}, {266, 0, 134, 300}};
        // Four windows form a 2 by 2 grid of 200 = 400 / 2 by 150 = 300 / 2, filled row by row.
        QTest::newRow("four make a square")
            << h << 4 << QList<QRect>{{0, 0, 200, 150}, {200, 0, 200, 150}, {0, 150, 200, 150}, {200, 150, 200, 150}};
        // Five vertical windows make two columns: the first holds two of 300 / 2 = 150 high, the
        // last holds three of 300 / 3 = 100 high.
        QTest::newRow("five vertical, the last column takes three")
            << v << 5
            << QList<QRect>{{0, 0, 200, 150}, {0, 150, 200, 150}, {200, 0, 200, 100}, {200, 100, 200, 100},
                            {200, 200, 200, 100}};
        // Mirrored for horizontal: two rows, the first with two windows 200 wide, the last with
        // three of 133, 133 and 134.
        QTest::newRow("five horizontal, the last row takes three")
            << h << 5
            << QList<QRect>{{0, 0, 200, 150}, {200, 0, 200, 150}, {0, 150, 133, 150}, {133, 150, 133, 150},
                            {266, 150, 134, 150}};
        // Cascade yields an empty list from TileRects even with windows present.
        QTest::newRow("cascade is no tiling") << int(Arrangement::Cascade) << 2 << QList<QRect>{};
    }
    void tileRects()
    {
        QFETCH(int, how);
        QFETCH(int, count);
        QFETCH(QList<QRect>, places);
        // The area is 400 by 300 in every row.
        QCOMPARE(TileRects(QSize(400, 300), count, Arrangement(how)), places);
    }

    void cascadeRects_data()
    {
        QTest::addColumn<QList<QSize>>("wanted");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<QList<QRect>>("places");
        QTest::newRow("none") << QList<QSize>{} << QSize(50, 30) << QList<QRect>{};
        // Each window is offset 20 further; the second starts at (20,20) and keeps its 120 by 90
        // size because it fits.
        QTest::newRow("small windows keep their size")
            << QList<QSize>{{100, 80}, {120, 90}} << QSize(50, 30) << QList<QRect>{{0, 0, 100, 80}, {20, 20, 120, 90}};
        // Sizes are cut to the room from the window's corner to the edges: 400 by 300 at (0,0),
        // then 380 = 400 - 20 wide at (20,20) while its height 250 fits within 280.
        QTest::newRow("large windows are cut to the room left to the edges")
            << QList<QSize>{{1000, 1000}, {1000, 250}} << QSize(50, 30)
            << QList<QRect>{{0, 0, 400, 300}, {20, 20, 380, 250}};
        // At (60,60) the room is 340 by 240, exactly least and still allowed; at (80,80) it would
        // be 320 by 220, below least, so the fifth window restarts at (0,0).
        QTest::newRow("the windows start again at the corner once the room would be too small")
            << QList<QSize>(5, QSize(10, 10)) << QSize(340, 240)
            << QList<QRect>{{0, 0, 10, 10}, {20, 20, 10, 10}, {40, 40, 10, 10}, {60, 60, 10, 10}, {0, 0, 10, 10}};
        // When even the corner leaves less than least (400 by 300 against 500 by 500), every
        // window starts at (0,0) and takes the whole area.
        QTest::newRow("an area smaller than a window can be gives each window all of it")
            << QList<QSize>{{1000, 1000}, {1000, 1000}} << QSize(500, 500)
            << QList<QRect>{{0, 0, 400, 300}, {0, 0, 400, 300}};
    }
    void cascadeRects()
    {
        QFETCH(QList<QSize>, wanted);
        QFETCH(QSize, least);
        QFETCH(QList<QRect>, places);
        // The offset between windows is 20 in every row.
        QCOMPARE(CascadeRects(QSize(400, 300), wanted, 20, least), places);
    }

    // The tilings place the documents, the active one first, restoring a maximised one,
    // and leave the active document and the pictures as they were.
    void tilingArrangesTheDocuments_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("Tile Horizontal") << "ArrHorizontal" << false;
        QTest::newRow("Tile Vertical") << "ArrVertival" << true;
    }
    void tilingArrangesTheDocuments()
    {
        QFETCH(QString, command);
        QFETCH(bool, sideBySide);
        Shell s;
        // A filter script exists here, yet tiling must not run it, which the process check at the
        // end confirms.
        s.fake.makeScript(QStringLiteral("filters/filter.exe"), ReplacingFilter);
        frmPaint* first = s.addDocument(QStringLiteral("one"));
        frmPaint* second = s.addDocument(QStringLiteral("two"));
        // The second document is active and maximised, so the tiling must also restore it.
        s.area().currentSubWindow()->showMaximized();
        const QImage picture = second->document().Buffer.image();

        item(*s.menus().Window, command)->trigger();

        // Expected places come from the live viewport rather than a fixed area; for an 800-wide
        // viewport side by side, the active window takes x 0 to 399.
        const QSize room = s.area().viewport()->size();
        QMdiSubWindow* active = s.area().currentSubWindow();
        QCOMPARE(active->widget(), second);
        QVERIFY(!active->isMaximized());
        // QMdiArea lists sub-windows in creation order by default, so the first entry holds the
        // first document.
        const QMdiSubWindow* other = s.area().subWindowList().constFirst();
        QCOMPARE(other->widget(), first);
        const QRect firstPlace = sideBySide ? QRect(0, 0, room.width() / 2, room.height())
                                            : QRect(0, 0, room.width(), room.height() / 2);
        QCOMPARE(active->geometry(), firstPlace);
        // QRect's topRight and bottomLeft lie on the last pixel, so the other window begins one
        // further: a first place 400 wide has topRight at x 399 and the other starts at 400.
        QCOMPARE(other->geometry().topLeft(), sideBySide ? firstPlace.topRight() + QPoint(1, 0)
                                                         : firstPlace.bottomLeft() + QPoint(0, 1));
        QCOMPARE(second->document().Buffer.image(), picture);
        QVERIFY(s.fake.processes.calls.isEmpty());
    }

    // Cascade staggers the documents, then runs the filter program "filter.exe" (or
    // "filter", any letter case) on the active document; without the program or without
    // a document the pictures stay as they were, nothing is said and the main window
    // stays free.
    void cascadeRunsTheFilter_data()
    {
        QTest::addColumn<QString>("program"); // "": none
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("filtered");
        QTest::newRow("filter.exe") << "filter.exe" << true << true;
        QTest::newRow("in capitals") << "FILTER.EXE" << true << true;
        QTest::newRow("without an extension") << "filter" << true << true;
        // With the filters folder present but empty, no process is started and nothing is said.
        QTest::newRow("no such program") << "" << true << false;
        // Only the whole name counts: filters.exe does not match filter.exe.
        QTest::newRow("another program only") << "filters.exe" << true << false;
        QTest::newRow("no document") << "filter.exe" << false << false;
    }
    void cascadeRunsTheFilter()
    {
        QFETCH(QString, program);
        QFETCH(bool, document);
        QFETCH(bool, filtered);
        Shell s;
        // The folder is made in every row, so the empty rows test a missing program rather than a
        // missing folder.
        s.fake.makeFolder(QStringLiteral("filters"));
        if (!program.isEmpty())
            s.fake.makeScript(QStringLiteral("filters/") + program, ReplacingFilter);
        QImage result = codedImage(8, 6).image();
        // The expected filter output is the coded picture inverted, saved as result.bmp one level
        // above filters, where the script's relative path looks.
        result.invertPixels();
        QVERIFY(saveBitmap(result, s.fake.folder() + QStringLiteral("/result.bmp")).isEmpty());
        QList<frmPaint*> documents;
        if (document)
            documents = {s.addDocument(QStringLiteral("one")), s.addDocument(QStringLiteral("two")),
                         s.addDocument(QStringLiteral("three"))};
        const QImage picture = codedImage(8, 6).image();
        // Tiling first places the windows side by side, so the cascade has to move them.
        Arrange(s.area(), Arrangement::TileVertical);

        item(*s.menus().Window, QStringLiteral("Cascade"))->trigger();

        // Each window lies below and right of the one before.
        const QList<QMdiSubWindow*> windows = s.area().subWindowList(QMdiArea::StackingOrder);
        for (qsizetype i = 1; i < windows.size(); ++i) {
            QVERIFY(windows[i]->x() > windows[i - 1]->x());
            QVERIFY(windows[i]->y() > windows[i - 1]->y());
        }
        QVERIFY(!s.main->isBlocked());
        // The filter runs once when expected and never otherwise, whatever the program name.
        QCOMPARE(s.fake.processes.calls.size(), filtered ? 1 : 0);
        for (frmPaint* paint : documents) {
            // Only the active document takes the filter result; the other two keep the original
            // coded picture.
            const bool active = paint == ActiveDocument(s.area());
            QCOMPARE(paint->document().Buffer.image(), filtered && active ? result : picture);
        }
        QVERIFY(s.fake.prompts.calls.isEmpty());
    }

    // Below its commands the Window menu lists the open documents by caption, the active
    // one checked; choosing one activates it.
    void windowListActivatesADocument()
    {
        Shell s;
        QMenu& menu = *s.menus().Window;
        emit menu.aboutToShow();
        // With no documents the menu keeps only its three commands, with no separator.
        QCOMPARE(menu.actions().size(), 3);

        // The ampersand in this caption must appear doubled in the item text so it is not taken as
        // a mnemonic.
        frmPaint* first = s.addDocument(QStringLiteral("Tom & Jerry"));
        s.addDocument(QStringLiteral("two"));
        emit menu.aboutToShow();
        // Opening twice must rebuild the list rather than append it again.
        emit menu.aboutToShow(); // made anew, not added twice
        QCOMPARE(itemsOf(menu).mid(3),
                 (QStringList{"-", "Tom && Jerry - 100%|", "two - 100%|"}));
        // Index 3 is the separator, so document items start at 4; the document added last is
        // active and so the checked one.
        const QList<QAction*> list = menu.actions().mid(4);
        QVERIFY(!list[0]->isChecked());
        QVERIFY(list[1]->isChecked());

        // Triggering an unchecked entry makes its document the active one.
        list[0]->trigger();
        QCOMPARE(ActiveDocument(s.area()), first);

        // Once every document is closed, reopening the menu drops both the separator and the list.
        s.closeDocuments();
        emit menu.aboutToShow();
        QCOMPARE(menu.actions().size(), 3);
    }
};

QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
