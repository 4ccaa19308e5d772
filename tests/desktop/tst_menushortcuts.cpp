// The shortcuts of the File, Edit and Image menus on a desktop with a window manager: they
// work whenever what their command needs is there, whatever state the menu was last opened
// in, and do nothing when it is not. Keys go to the main window through the shortcut map,
// menus open and close under the mouse and the keyboard as a user works them, and the
// clipboard's picture comes from another program.

#include "CodedImage.h"
#include "FakePlatform.h"

#include "document/AppState.h"
#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "options/ToolButtons.h"
#include "platform/QtClipboard.h"
#include "raster/Picture.h"
#include "shell/FileCommands.h"
#include "shell/MainMenus.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "widgets/InterfaceFont.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Set in the environment of the copy of this program that stands for another program
// putting a picture on the clipboard.
constexpr char ClipboardOwner[] = "TARNWICK_TEST_CLIPBOARD_OWNER";

// The other program: puts a 5 x 4 picture on the clipboard, says so and keeps it there
// until it is stopped.
int ownClipboard(QApplication& app)
{
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(QColor(200, 10, 30));
    QGuiApplication::clipboard()->setImage(picture);
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}

QAction* item(const QMenu& menu, const char* name)
{
    for (QAction* action : menu.actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

// The program as it starts, on fake prompts and file dialogs (a question nobody scripted
// stops the test) but with the desktop's clipboard.
class Program {
public:
    Program()
    {
        QApplication::setFont(interfaceFont());
        fake.makeFolder(QStringLiteral("filters"));
        fake.makeFile(QStringLiteral("swatches/Default.swt"), "255 Red\r\n");
        Platform platform = fake.platform();
        platform.clipboard = &clipboard;
        main = std::make_unique<frmMain>(state, platform);
        RunStartup(*new frmSplash, *main);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QMdiArea& area() { return main->documentArea(); }
    MainMenus& menus() { return main->menus(); }
    frmPaint* active() { return qobject_cast<frmPaint*>(area().currentSubWindow()->widget()); }

    // `count` documents showing a coded picture, the last one active, maximised or not.
    QList<frmPaint*> openDocuments(int count, bool maximised, const QString& folder = QString())
    {
        QList<frmPaint*> documents;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("picture%1.bmp").arg(i + 1);
            documents << main->files().createDocument(name, codedImage(60, 40),
                                                      folder.isEmpty() ? QString() : folder + '/' + name);
        }
        if (maximised)
            area().currentSubWindow()->showMaximized();
        return documents;
    }

    // Opens the menu with a click on its title and closes it with Escape.
    void openAndClose(QMenu& menu)
    {
        QMenuBar& bar = *main->menuBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu.menuAction()).center());
        QTRY_VERIFY(menu.isVisible());
        QTest::keyClick(&menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu.isVisible());
    }

    // Chooses a document from the Window menu's list, with the mouse.
    void activateFromWindowMenu(const frmPaint& document)
    {
        QMenu& menu = *menus().Window;
        QMenuBar& bar = *main->menuBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu.menuAction()).center());
        QTRY_VERIFY(menu.isVisible());
        for (QAction* action : menu.actions())
            if (action->text().startsWith(document.document().Name())) {
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                break;
            }
        QTRY_VERIFY(!menu.isVisible());
        QTRY_COMPARE(active(), &document);
    }

    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(main.get(), Qt::Key(key), modifiers);
    }

    // A drag with the select tool from one canvas pixel to another, released or not.
    void dragMarquee(frmPaint& document, QPoint from, QPoint to, bool release = true)
    {
        QTest::mouseClick(&main->tools().Cmd(ToolSelectArea), Qt::LeftButton);
        QWidget* canvas = document.PaintArea;
        QTest::mousePress(canvas, Qt::LeftButton, {}, inCanvas(from));
        QTest::mouseMove(canvas, inCanvas((from + to) / 2));
        QTest::mouseMove(canvas, inCanvas(to));
        if (release)
            releaseMarquee(document, to);
    }
    void releaseMarquee(frmPaint& document, QPoint at)
    {
        QTest::mouseRelease(document.PaintArea, Qt::LeftButton, {}, inCanvas(at));
    }
    // Canvas pixels lie inside the canvas's border.
    static QPoint inCanvas(QPoint pixel) { return pixel + QPoint(PaintCanvas::BorderWidth, PaintCanvas::BorderWidth); }

    FakePlatform fake;
    QtClipboard clipboard;
    AppState state;
    std::unique_ptr<frmMain> main;
};

// Rows of the tests that run with two documents side by side and with three maximised.
void documentLayouts()
{
    QTest::addColumn<int>("documents");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("two") << 2 << false;
    QTest::newRow("three, maximised") << 3 << true;
}

// The image with `rect` in the background colour (white).
Surface cleared(const Surface& image, const QRect& rect)
{
    Surface result = image;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            result.SetPixelV(x, y, 0xFFFFFF);
    return result;
}

} // namespace

class MenuShortcutsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program_;

    Program& p() { return *program_; }

private slots:
    void initTestCase()
    {
        program_ = std::make_unique<Program>();
        QVERIFY(QTest::qWaitForWindowActive(p().main.get()));
    }
    void init() { QGuiApplication::clipboard()->clear(); }
    void cleanup()
    {
        for (QMdiSubWindow* window : p().area().subWindowList()) {
            qobject_cast<frmPaint*>(window->widget())->SetDirtyFalse();
            window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase() { program_.reset(); }

    // The Edit menu opened while nothing was selected; then a rectangle is selected, and
    // Copy, Cut and Clear Selection work from their keys.
    void selectionCommandsFromTheirKeys_data()
    {
        QTest::addColumn<int>("documents");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("copies");
        QTest::addColumn<bool>("clears");
        for (const auto& [documents, maximised] : {std::pair{2, false}, {3, true}}) {
            const QByteArray layout = QByteArray::number(documents) + (maximised ? " maximised" : "");
            QTest::newRow("Ctrl+C, " + layout) << documents << maximised << int(Qt::Key_C) << true << false;
            QTest::newRow("Ctrl+X, " + layout) << documents << maximised << int(Qt::Key_X) << true << true;
            QTest::newRow("Del, " + layout) << documents << maximised << int(Qt::Key_Delete) << false << true;
        }
    }
    void selectionCommandsFromTheirKeys()
    {
        QFETCH(int, documents);
        QFETCH(bool, maximised);
        QFETCH(int, key);
        QFETCH(bool, copies);
        QFETCH(bool, clears);
        p().openDocuments(documents, maximised);
        frmPaint& document = *p().active();
        const Surface before = document.document().Buffer;
        p().openAndClose(*p().menus().Edit);

        p().dragMarquee(document, QPoint(5, 4), QPoint(25, 14));
        QVERIFY(document.document().selectionShown());
        const QRect selected = document.document().BufferSelected.rect();
        p().key(key, key == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier);

        QCOMPARE(p().active(), &document);
        QCOMPARE(p().clipboard.hasBitmap(), copies);
        if (copies)
            QCOMPARE(p().clipboard.bitmap().image, codedBlock(selected).image());
        QCOMPARE(document.document().selectionShown(), !clears);
        document.document().RenderView();
        QVERIFY(sameImage(document.document().Buffer, clears ? cleared(before, selected) : before));
    }

    // The Edit menu opened on a document without a selection, then another one that has
    // a selection is chosen from the Window menu: Copy's key copies it. Back on the first
    // document, Clear Selection's key does nothing to either.
    void selectionCommandsFollowTheActiveDocument_data() { documentLayouts(); }
    void selectionCommandsFollowTheActiveDocument()
    {
        QFETCH(int, documents);
        QFETCH(bool, maximised);
        const QList<frmPaint*> open = p().openDocuments(documents, maximised);
        frmPaint& first = *open.constFirst();
        frmPaint& last = *open.constLast();
        p().activateFromWindowMenu(first);
        p().dragMarquee(first, QPoint(3, 2), QPoint(13, 12));
        const QRect selected = first.document().BufferSelected.rect();
        p().activateFromWindowMenu(last);
        p().openAndClose(*p().menus().Edit);

        p().activateFromWindowMenu(first);
        p().key(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(p().clipboard.hasBitmap());
        QCOMPARE(p().clipboard.bitmap().image, codedBlock(selected).image());

        p().openAndClose(*p().menus().Edit);
        p().activateFromWindowMenu(last);
        p().key(Qt::Key_Delete);
        QVERIFY(first.document().selectionShown());
        for (frmPaint* document : open) {
            document->document().RenderView();
            QVERIFY(sameImage(document->document().Buffer, codedImage(60, 40)));
        }
    }

    // A selection exists once it is lifted: while a new marquee is dragged, Copy, Cut and
    // Clear Selection do nothing, also to the selection dropped when the drag began.
    void nothingIsSelectedWhileAMarqueeIsDragged()
    {
        frmPaint& document = *p().openDocuments(2, false).constLast();
        p().dragMarquee(document, QPoint(2, 2), QPoint(12, 10));
        p().openAndClose(*p().menus().Edit);
        const Surface before = document.document().Buffer;

        p().dragMarquee(document, QPoint(30, 20), QPoint(50, 35), false);
        for (const char* name : {"Cut", "Copy", "ClearSelection"})
            QVERIFY2(!item(*p().menus().Edit, name)->isEnabled(), name);
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Delete, Qt::NoModifier},
                                             {Qt::Key_X, Qt::ControlModifier},
                                             {Qt::Key_C, Qt::ControlModifier}})
            p().key(key, modifiers);
        QVERIFY(!p().clipboard.hasBitmap());
        QVERIFY(sameImage(document.document().Buffer, before));
        QVERIFY(document.document().SelectArea.Visible); // the new marquee is still being dragged

        p().releaseMarquee(document, QPoint(50, 35));
        const QRect selected = document.document().BufferSelected.rect();
        QCOMPARE(selected.topLeft(), QPoint(30, 20));
        for (const char* name : {"Cut", "Copy", "ClearSelection"})
            QVERIFY2(item(*p().menus().Edit, name)->isEnabled(), name);
        p().key(Qt::Key_Delete);
        document.document().RenderView();
        QVERIFY(sameImage(document.document().Buffer, cleared(before, selected)));
    }

    // The Edit menu opened while the clipboard held no picture; then another program puts
    // one there: Paste and Paste Special work from their keys. Once that program has gone,
    // the picture has gone with it and the keys do nothing.
    void pasteFollowsTheClipboard()
    {
        frmPaint& document = *p().openDocuments(2, false).constLast();
        p().openAndClose(*p().menus().Edit);

        QProcess other;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(ClipboardOwner), QStringLiteral("1"));
        other.setProcessEnvironment(environment);
        other.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(other.waitForReadyRead(20000));
        QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));

        QTRY_VERIFY(item(*p().menus().Edit, "Paste")->isEnabled());
        p().key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(document.document().selectionShown());
        QCOMPARE(document.document().BufferSelected.size(), QSize(5, 4));
        p().key(Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(p().area().subWindowList().size(), 3);
        QCOMPARE(p().active()->document().Buffer.size(), QSize(5, 4));

        other.kill();
        other.waitForFinished();
        QTRY_VERIFY(!item(*p().menus().Edit, "Paste")->isEnabled());
        const QImage pasted = p().active()->document().Buffer.image();
        p().key(Qt::Key_V, Qt::ControlModifier);
        p().key(Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(p().area().subWindowList().size(), 3);
        QVERIFY(!p().active()->document().selectionShown());
        QCOMPARE(p().active()->document().Buffer.image(), pasted);
    }

    // The File and Image menus opened while no document was open; then documents open:
    // Invert Image, Save and Close work from their keys, on the active document. Once the
    // last document has closed, the keys do nothing and their items are greyed.
    void fileAndImageCommandsFromTheirKeys_data() { documentLayouts(); }
    void fileAndImageCommandsFromTheirKeys()
    {
        QFETCH(int, documents);
        QFETCH(bool, maximised);
        QTemporaryDir folder;
        p().openAndClose(*p().menus().File);
        p().openAndClose(*p().menus().Image);
        const QList<frmPaint*> open = p().openDocuments(documents, maximised, folder.path());

        p().key(Qt::Key_I, Qt::ControlModifier);
        QImage inverted = codedImage(60, 40).image();
        inverted.invertPixels();
        QCOMPARE(open.constLast()->document().Buffer.image(), inverted);
        QCOMPARE(open.constFirst()->document().Buffer.image(), codedImage(60, 40).image());

        p().key(Qt::Key_S, Qt::ControlModifier);
        const QString saved = open.constLast()->document().Path;
        QCOMPARE(loadPicture(saved).image.convertToFormat(QImage::Format_RGB32), inverted);
        QVERIFY(!open.constLast()->document().Dirty);

        for (int left = documents - 1; left >= 0; --left) {
            p().key(Qt::Key_W, Qt::ControlModifier);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(p().area().subWindowList().size(), left);
        }
        for (const char* name : {"Save", "SaveAs", "Close"})
            QVERIFY2(!item(*p().menus().File, name)->isEnabled(), name);
        for (const char* name : {"FlipHorizontal", "FlipVertical", "InvertImage", "ImageSize", "GreyScalemenu"})
            QVERIFY2(!item(*p().menus().Image, name)->isEnabled(), name);
        for (const char* name : {"Undo", "Cut", "Copy", "Paste", "PasteSpecial", "SelectAll", "ClearSelection"})
            QVERIFY2(!item(*p().menus().Edit, name)->isEnabled(), name);
        p().key(Qt::Key_S, Qt::ControlModifier); // would ask for a path if it acted
        p().key(Qt::Key_D, Qt::ControlModifier);
        QVERIFY(p().fake.fileDialogs.calls.isEmpty());
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ClipboardOwner))
        return ownClipboard(app);
    MenuShortcutsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menushortcuts.moc"
