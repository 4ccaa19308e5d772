// Which document the main window asks about and which one it brings forward, with several
// documents open on a desktop with a window manager.

#include "../shell/ShellFixture.h"

#include "document/frmPaint.h"
#include "raster/Surface.h"
#include "shell/ActiveDocument.h"
#include "shell/FileCommands.h"
#include "shell/MainMenus.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace {

enum class Shutdown { ExitCommand, CloseBox };

// The main window, maximised and active, with documents named "A", "B", ... opened in turn.
struct Documents {
    explicit Documents(int count)
    {
        main.showMaximized();
        if (!QTest::qWaitForWindowActive(&main))
            qWarning("the main window did not become active");
        for (int i = 0; i < count; ++i) {
            const QString name(QChar(u'A' + i));
            frmPaint* paint = main.files().createDocument(name, Surface(60 + 10 * i, 40, 0xFFFFFF), QString());
            windows << qobject_cast<QMdiSubWindow*>(paint->parentWidget());
        }
    }

    QMdiArea& area() { return main.documentArea(); }
    QMdiSubWindow* named(QChar name) { return windows.at(name.unicode() - u'A'); }
    QString activeName() { return ActiveDocument(area())->document().Name(); }
    // The window drawn over every other one.
    QString frontName()
    {
        const QList<QMdiSubWindow*> stack = area().subWindowList(QMdiArea::StackingOrder);
        return qobject_cast<frmPaint*>(stack.last()->widget())->document().Name();
    }
    void activate(const QString& names)
    {
        for (QChar name : names)
            area().setActiveSubWindow(named(name));
    }

    ReadyShell shell;
    frmMain& main = shell.window();
    QList<QMdiSubWindow*> windows;
};

} // namespace

Q_DECLARE_METATYPE(Shutdown)

class DocumentOrderTest : public QObject {
    Q_OBJECT
private slots:
    void shutdownAsksAboutTheDocumentInFront_data()
    {
        QTest::addColumn<Shutdown>("shutdown");
        QTest::newRow("File > Exit") << Shutdown::ExitCommand;
        QTest::newRow("the main window's close box") << Shutdown::CloseBox;
    }

    // Each question is asked with its document active and in front, from the front document
    // backwards; Cancel keeps that document and those behind it, and the program.
    void shutdownAsksAboutTheDocumentInFront()
    {
        QFETCH(Shutdown, shutdown);
        Documents docs(3);
        for (QMdiSubWindow* window : docs.windows)
            qobject_cast<frmPaint*>(window->widget())->document().Dirty = true;
        docs.activate(QStringLiteral("CAB")); // B in front, then A, then C

        FakePrompts& prompts = docs.shell.fake.prompts;
        prompts.answers = {PromptAnswer::No, PromptAnswer::No, PromptAnswer::Cancelled};
        QStringList active;
        QStringList front;
        prompts.shown = [&](const FakePrompts::Call&) {
            active << docs.activeName();
            front << docs.frontName();
        };
        if (shutdown == Shutdown::ExitCommand)
            docs.main.menus().Exit->trigger();
        else
            QVERIFY(!docs.main.close());

        QCOMPARE(active, QStringList({"B", "A", "C"}));
        QCOMPARE(front, active);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(docs.area().subWindowList().size(), 1);
        QCOMPARE(docs.activeName(), QStringLiteral("C"));
        QVERIFY(docs.main.isVisible());
        QCOMPARE(docs.shell.programEnds, 0);
    }

    void closingBringsUpTheDocumentActiveBefore_data()
    {
        QTest::addColumn<QString>("activated");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the newest of three") << QString() << QStringLiteral("B");
        QTest::newRow("after going back and forth") << QStringLiteral("CAB") << QStringLiteral("A");
        QTest::newRow("the oldest in front") << QStringLiteral("BA") << QStringLiteral("B");
    }

    // Ctrl+W on the active document: the one the user had active before it comes forward.
    void closingBringsUpTheDocumentActiveBefore()
    {
        QFETCH(QString, activated);
        QFETCH(QString, expected);
        Documents docs(3);
        docs.activate(activated);

        docs.main.files().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(docs.area().subWindowList().size(), 2);
        QCOMPARE(docs.activeName(), expected);
        QCOMPARE(docs.frontName(), expected);
    }
};

QTEST_MAIN(DocumentOrderTest)
#include "tst_documentorder.moc"
