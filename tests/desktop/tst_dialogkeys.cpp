// The keys, default buttons and places of dialogs, as the window manager and the keyboard
// of a real desktop give them.

#include "DesktopInput.h"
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
#include <QTimer>

#include <memory>

namespace {

// Waits until the window has the keyboard: the window system has made it the active window.
// (A dialog counts as active for Qt as soon as its parent is, before it has the keyboard.)
void waitForKeyboard(QWidget* window)
{
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000))
        qWarning("%s did not get the keyboard", qPrintable(window->windowTitle()));
}

// Presses the key through the window system once the window has the keyboard.
void pressIn(QWidget* window, const QString& key)
{
    waitForKeyboard(window);
    DesktopInput::keys(key);
}

// A message box on the screen, or null.
QMessageBox* shownBox()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    return nullptr;
}

// Answers the next message boxes, one key each (xdotool names, first box first) pressed
// through the window system once the box has the keyboard, recording their titles. A box the
// key left open is closed as Escape closes it and counted in `unanswered`.
void answerBoxes(QStringList keys, QStringList& titles, int& unanswered)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, keys, &titles, &unanswered, answered = QPointer<QMessageBox>()]() mutable {
                         QMessageBox* box = shownBox();
                         if (!box || box == answered)
                             return;
                         answered = box;
                         titles << box->windowTitle();
                         pressIn(box, keys.takeFirst());
                         if (!QTest::qWaitFor([box] { return !box->isVisible(); }, 2000)) {
                             ++unanswered;
                             box->reject();
                         }
                         if (keys.isEmpty()) {
                             poll->stop();
                             poll->deleteLater();
                         }
                     });
    poll->start();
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
    QTest::addColumn<QString>("key");
    QTest::newRow("Enter") << QStringLiteral("Return");
    QTest::newRow("Escape") << QStringLiteral("Escape");
}

QPoint screenCentre(const QWidget& window)
{
    return window.screen()->availableGeometry().center();
}

// The program's questions and messages.
enum class Prompt { YesNoWarning, YesNoError, OkWarning, Error };

PromptAnswer ask(Prompts& prompts, Prompt prompt)
{
    const QString title = QStringLiteral("Question");
    const QString text = QStringLiteral("Go on?");
    switch (prompt) {
    case Prompt::YesNoWarning:
        return prompts.askYesNoWarning(title, text);
    case Prompt::YesNoError:
        return prompts.askYesNoError(title, text);
    case Prompt::OkWarning:
        prompts.showOkWarning(title, text);
        return PromptAnswer::Ok;
    case Prompt::Error:
        prompts.showError(title, text);
        return PromptAnswer::Ok;
    }
    qFatal("no such prompt");
}

// Where the user is when the program asks.
enum class Asked { OverTheMainWindow, RightAfterADialogClosed, OverAWindowModalDialog };

} // namespace

class DialogKeysTest : public QObject {
    Q_OBJECT
private slots:
    // After a save that did not happen, a reflexive Enter or Escape in "Close anyway?"
    // keeps the document open and changed.
    void closeAnywayDefaultsToNo_data() { reflexKeys(); }
    void closeAnywayDefaultsToNo()
    {
        QFETCH(QString, key);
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
        int unanswered = 0;
        // "Save changes?" answered Yes by Enter, then the key under test in "Close anyway?".
        answerBoxes({QStringLiteral("Return"), key}, titles, unanswered);
        files.Close();

        QCOMPARE(titles, (QStringList{QStringLiteral("The image has been changed"), QStringLiteral("Save failed.")}));
        QCOMPARE(unanswered, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(paint);
        QCOMPARE(area->subWindowList().size(), 1);
        QVERIFY(paint->document().Dirty);
    }

    // Every question and message answers Return with its default button (Yes, or No after a
    // failure; OK) and Escape with Cancel, the keys given as a user gives them, wherever the
    // program asks: over the main window, right after a dialog closed (the save dialog
    // cancelled in the close prompt), over a dialog (a size the Image Size dialog refuses).
    void promptsAnswerReturnAndEscape_data()
    {
        QTest::addColumn<int>("prompt");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("answer");
        const QList<std::tuple<const char*, Prompt, PromptAnswer>> prompts{
            {"Yes/No warning", Prompt::YesNoWarning, PromptAnswer::Yes},
            {"Yes/No after a failure", Prompt::YesNoError, PromptAnswer::No},
            {"warning", Prompt::OkWarning, PromptAnswer::Ok},
            {"error", Prompt::Error, PromptAnswer::Ok}};
        const QList<std::pair<const char*, Asked>> places{{"over the main window", Asked::OverTheMainWindow},
                                                          {"after a dialog", Asked::RightAfterADialogClosed},
                                                          {"over a dialog", Asked::OverAWindowModalDialog}};
        for (const auto& [name, prompt, byDefault] : prompts)
            for (const auto& [place, asked] : places) {
                QTest::addRow("%s %s, Return", name, place)
                    << int(prompt) << int(asked) << QStringLiteral("Return") << int(byDefault);
                const PromptAnswer cancelled = byDefault == PromptAnswer::Ok ? PromptAnswer::Ok : PromptAnswer::Cancelled;
                QTest::addRow("%s %s, Escape", name, place)
                    << int(prompt) << int(asked) << QStringLiteral("Escape") << int(cancelled);
            }
    }
    void promptsAnswerReturnAndEscape()
    {
        QFETCH(int, prompt);
        QFETCH(int, asked);
        QFETCH(QString, key);
        QFETCH(int, answer);
        MainWindow m;
        QtPrompts prompts;
        QDialog dialog(m.main.get());
        dialog.setWindowTitle(QStringLiteral("Dialog"));
        dialog.resize(200, 100);
        if (Asked(asked) == Asked::RightAfterADialogClosed) {
            QTimer::singleShot(0, &dialog, [&dialog] { pressIn(&dialog, QStringLiteral("Escape")); });
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        } else if (Asked(asked) == Asked::OverAWindowModalDialog) {
            dialog.setWindowModality(Qt::WindowModal);
            dialog.show();
            waitForKeyboard(&dialog);
        }

        QStringList titles;
        int unanswered = 0;
        answerBoxes({key}, titles, unanswered);
        const PromptAnswer given = ask(prompts, Prompt(prompt));

        QCOMPARE(titles, QStringList{QStringLiteral("Question")});
        QCOMPARE(unanswered, 0);
        QCOMPARE(int(given), answer);
    }

    // The Preferences window closes by Enter (OK is its default button) and by Escape.
    void preferencesAnswerTheKeyboard_data() { reflexKeys(); }
    void preferencesAnswerTheKeyboard()
    {
        QFETCH(QString, key);
        MainWindow m;
        m.item(*m.main->menus().Edit, QStringLiteral("Preferences"))->trigger();
        QPointer<QWidget> preferences = m.main->findChild<QWidget*>(QStringLiteral("Form1"));
        QVERIFY(preferences);

        pressIn(preferences, key);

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
            pressIn(dialog, QStringLiteral("Escape"));
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 2000);
        }
    }
};

QTEST_MAIN(DialogKeysTest)
#include "tst_dialogkeys.moc"
