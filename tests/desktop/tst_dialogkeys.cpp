// The keys, default buttons and places of dialogs, as the window manager and the keyboard
// of a real desktop give them.

#include "TestSupport.h"

#include "document/AppState.h"
#include "document/frmPaint.h"
#include "platform/QtPrompts.h"
#include "raster/Surface.h"
#include "shell/ActiveDocument.h"
#include "shell/FileCommands.h"
#include "shell/MainMenus.h"
#include "shell/frmMain.h"
#include "widgets/InterfaceFont.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// Presses the key where the keyboard is: the focused widget of the window, or the window.
void pressIn(QWidget* window, Qt::Key key)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

// Presses the key in the next message box once it is the active window, recording its title.
void pressInNextBox(Qt::Key key, QStringList& titles)
{
    whenModalOpens([key, &titles](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box)
            qFatal("a modal widget opened that is not a message box");
        titles << box->windowTitle();
        if (!QTest::qWaitForWindowActive(box))
            qWarning("the message box did not become active");
        pressIn(box, key);
        if (box->isVisible())
            box->done(QMessageBox::Cancel); // never leave it open
    });
}

// The main window on a fake platform, maximised as the program shows it.
struct MainWindow {
    MainWindow()
    {
        QApplication::setFont(interfaceFont());
        fake.fonts.names = {QStringLiteral("Alpha Sans")};
        main = std::make_unique<frmMain>(state, fake.platform());
        main->showMaximized();
        if (!QTest::qWaitForWindowActive(main.get()))
            qWarning("the main window did not become active");
    }

    QAction* item(QMenu& menu, const QString& name)
    {
        for (QAction* action : menu.actions())
            if (action->objectName() == name)
                return action;
        qFatal("no menu item %s", qPrintable(name));
    }

    FakePlatform fake;
    AppState state;
    std::unique_ptr<frmMain> main;
};

bool deleted(const QPointer<QWidget>& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
}

// The keys that answer a dialog without looking: Enter and Escape.
void reflexKeys()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

QPoint screenCentre(const QWidget& window)
{
    return window.screen()->availableGeometry().center();
}

} // namespace

class DialogKeysTest : public QObject {
    Q_OBJECT
private slots:
    // After a save that did not happen, a reflexive Enter or Escape in "Close anyway?"
    // keeps the document open and changed.
    void closeAnywayDefaultsToNo_data() { reflexKeys(); }
    void closeAnywayDefaultsToNo()
    {
        QFETCH(int, key);
        FakePlatform fake;
        QtPrompts prompts;
        Platform platform = fake.platform();
        platform.prompts = &prompts;
        AppState state;
        QMainWindow main;
        auto* area = new QMdiArea;
        main.setCentralWidget(area);
        main.resize(800, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        FileCommands files(*area, state, platform);
        Surface picture(40, 30, 0xFFFFFF);
        QPointer<frmPaint> paint = files.createDocument(QStringLiteral("Untitled"), picture, QString());
        paint->document().Dirty = true;
        fake.fileDialogs.answers << QString(); // the save dialog is cancelled

        QStringList titles;
        // "Save changes?" answered Yes by Enter, then the key under test in "Close anyway?".
        whenModalOpens([key, &titles](QWidget* widget) {
            auto* box = static_cast<QMessageBox*>(widget);
            titles << box->windowTitle();
            if (!QTest::qWaitForWindowActive(box))
                qWarning("the message box did not become active");
            pressInNextBox(Qt::Key(key), titles);
            pressIn(box, Qt::Key_Return);
            if (box->isVisible())
                box->done(QMessageBox::Cancel);
        });
        files.Close();

        QCOMPARE(titles, (QStringList{QStringLiteral("The image has been changed"), QStringLiteral("Save failed.")}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(paint);
        QCOMPARE(area->subWindowList().size(), 1);
        QVERIFY(paint->document().Dirty);
    }

    // The Preferences window closes by Enter (OK is its default button) and by Escape.
    void preferencesAnswerTheKeyboard_data() { reflexKeys(); }
    void preferencesAnswerTheKeyboard()
    {
        QFETCH(int, key);
        MainWindow m;
        m.item(*m.main->menus().Edit, QStringLiteral("Preferences"))->trigger();
        QPointer<QWidget> preferences = m.main->findChild<QWidget*>(QStringLiteral("Form1"));
        QVERIFY(preferences);
        QVERIFY(QTest::qWaitForWindowActive(preferences));

        pressIn(preferences, Qt::Key(key));

        QTRY_VERIFY_WITH_TIMEOUT(deleted(preferences), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), m.main.get(), 2000);
    }

    // It opens where the window manager puts it, clear of the main window's menu bar, and
    // its OK button keeps its place at the bottom-right corner when the window shrinks.
    void preferencesOpenClearOfTheMenusAndKeepOkInReach()
    {
        MainWindow m;
        m.item(*m.main->menus().Edit, QStringLiteral("Preferences"))->trigger();
        QPointer<QWidget> preferences = m.main->findChild<QWidget*>(QStringLiteral("Form1"));
        QVERIFY(preferences);
        QVERIFY(QTest::qWaitForWindowExposed(preferences));
        const QMenuBar* menuBar = m.main->menuBar();
        const QRect menus(menuBar->mapToGlobal(QPoint(0, 0)), menuBar->size());
        QTRY_VERIFY_WITH_TIMEOUT(!preferences->frameGeometry().intersects(menus), 2000);

        auto* ok = preferences->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(ok);
        const QSize before = preferences->size();
        const QPoint fromCorner = QPoint(before.width(), before.height()) - ok->geometry().topLeft();
        preferences->resize(before.width() / 2, before.height() / 2);
        QTRY_COMPARE_WITH_TIMEOUT(preferences->size(), QSize(before.width() / 2, before.height() / 2), 2000);
        QCOMPARE(QPoint(preferences->width(), preferences->height()) - ok->geometry().topLeft(), fromCorner);
        QVERIFY(preferences->rect().contains(ok->geometry()));
        preferences->close();
    }

    // The New Image dialog opens in the middle of the screen every time, wherever the
    // main window is and wherever the dialog was last.
    void newImageOpensInTheMiddleOfTheScreen()
    {
        MainWindow m;
        m.main->showNormal();
        m.main->setGeometry(20, 40, 700, 500);
        QTRY_COMPARE_WITH_TIMEOUT(m.main->geometry(), QRect(20, 40, 700, 500), 2000);
        QAction* newImage = m.item(*m.main->menus().File, QStringLiteral("NewImage"));

        for (int opening = 0; opening < 2; ++opening) {
            newImage->trigger();
            QDialog* dialog = nullptr;
            for (QDialog* candidate : m.main->findChildren<QDialog*>())
                if (candidate->windowTitle() == QLatin1String("New Image"))
                    dialog = candidate;
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QPoint centre = screenCentre(*dialog);
            QTRY_VERIFY2_WITH_TIMEOUT((dialog->frameGeometry().center() - centre).manhattanLength() <= 2,
                                      qPrintable(QStringLiteral("opening %1: centre at %2,%3, screen's at %4,%5")
                                                     .arg(opening)
                                                     .arg(dialog->frameGeometry().center().x())
                                                     .arg(dialog->frameGeometry().center().y())
                                                     .arg(centre.x())
                                                     .arg(centre.y())),
                                      2000);
            // The user moves it aside and cancels.
            dialog->move(30, 30);
            QTRY_COMPARE_WITH_TIMEOUT(dialog->pos(), QPoint(30, 30), 2000);
            pressIn(dialog, Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 2000);
        }
    }
};

QTEST_MAIN(DialogKeysTest)
#include "tst_dialogkeys.moc"
