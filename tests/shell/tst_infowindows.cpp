/*
 * Qt Test cases for the windows opened from the Help and Edit menus, each on a new Shell fixture
 * that shows the main window at a fixed design size. Commands are reached either by triggering
 * menu actions found by object name or by calling the click handlers directly, and the opened
 * windows are found as children of the main window. Window lifetime is checked through QPointer:
 * the deleted helper first runs pending deferred deletions, so a window closed with deleteLater
 * counts as gone only after that flush. The fixture's fakes record opened URLs and prompts so the
 * tests can check what reached the platform.
 */
#include "ShellFixture.h"

#include "shell/PreferencesWindow.h"
#include "shell/InformationWindows.h"
#include "shell/MainMenus.h"
#include "shell/frmAbout.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Returns the first action whose objectName equals name, or nullptr when none matches; callers
// trigger the result without a null check, so the named item must exist.
QAction* item(const QMenu& menu, const QString& name)
{
    for (QAction* action : menu.actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// Adds a shown main window at a design size of 1000 by 700 to StartedShell, so visibility,
// activation and blocking checks run against a real window.
struct Shell : StartedShell {
    Shell()
    {
        main->setDesignSize(QSize(1000, 700));
        main->show();
    }
    MainMenus& menus() { return main->menus(); }
};

template <typename T>
bool deleted(const QPointer<T>& window)
{
    // A null receiver makes Qt deliver DeferredDelete to every object with one pending, so a
    // window closed through deleteLater is destroyed before the QPointer is read; without the
    // flush the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
}

} // namespace

class InformationWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // The About window blocks the main window (which refuses to close meanwhile) until it
    // is closed in any way; then it is gone and the next opening makes a new one.
    void aboutBlocksTheMainWindowUntilClosed_data()
    {
        // Each row names one way to close the About window: the body clicks OK, presses Return or
        // Escape, or for "close" calls close() directly.
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close";
    }
    void aboutBlocksTheMainWindowUntilClosed()
    {
        QFETCH(QString, how);
        Shell s;
        // The Help item is found by object name and triggered as a user choosing it would.
        item(*s.menus().Help, QStringLiteral("AboutTarnwick"))->trigger();
        QPointer<frmAbout> about = s.main->findChild<frmAbout*>();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Tarnwick"));
        // Window modality blocks only the parent chain, which the next checks confirm through
        // activeModalWidget and the main window's isBlocked.
        QCOMPARE(about->windowModality(), Qt::WindowModal);
        QCOMPARE(QApplication::activeModalWidget(), about.data());
        QVERIFY(s.main->isBlocked());
        // close() must return false while About is up, and programEnds staying 0 shows the refusal
        // did not end the program.
        QVERIFY(!s.main->close());
        QCOMPARE(s.programEnds, 0);

        if (how == QLatin1String("OK"))
            QTest::mouseClick(about->Command1, Qt::LeftButton);
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(about.data(), Qt::Key_Return);
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(about.data(), Qt::Key_Escape);
        else
            about->close();

        // Every one of the four ways must destroy the window, not merely hide it.
        QVERIFY(deleted(about));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!s.main->isBlocked());
        // QTRY_COMPARE polls because activation returns to the main window asynchronously after
        // the modal window goes.
        QTRY_COMPARE(QApplication::activeWindow(), s.main.get());

        // Calling the handler directly after deletion must build a new visible window, not reuse
        // the old pointer.
        QPointer<frmAbout> again = AboutTarnwick_Click(*s.main);
        QVERIFY(again && again->isVisible());
        again->close();
        QVERIFY(deleted(again));
    }

    void aboutLayout()
    {
        Shell s;
        QPointer<frmAbout> about = AboutTarnwick_Click(*s.main);
        // Size is fixed: equal minimum and maximum and no minimise or maximise hints; geometries
        // are in the window's own pixels, e.g. Picture1 at x 24 and 489 wide ends at 513 inside
        // the 523-wide window.
        QCOMPARE(about->size(), QSize(523, 385));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(about->Picture1->geometry(), QRect(24, 16, 489, 365));
        QVERIFY(!about->Picture1->pixmap().isNull());
        QCOMPARE(about->lblVersion->text(), QStringLiteral("Tarnwick 1.0.1931"));
        QCOMPARE(about->lblVersion->geometry(), QRect(160, 240, 153, 17));
        QCOMPARE(about->lblLegal[0]->geometry(), QRect(16, 264, 465, 49));
        QCOMPARE(about->lblLegal[1]->geometry(), QRect(40, 312, 393, 17));
        // Only non-emptiness is checked for the two legal labels, so their wording is free.
        QVERIFY(!about->lblLegal[0]->text().isEmpty() && !about->lblLegal[1]->text().isEmpty());
        QCOMPARE(about->Command1->text(), QStringLiteral("OK"));
        QCOMPARE(about->Command1->geometry(), QRect(400, 336, 85, 21));
        about->close();
        QVERIFY(deleted(about));
    }

    // The Preferences window blocks nothing, closes by its OK button, is one window however
    // often it is chosen, and does not keep the main window from closing.
    void preferencesBlockNothing()
    {
        Shell s;
        // Preferences lives in the Edit menu, not Help, and is triggered the same way.
        item(*s.menus().Edit, QStringLiteral("Preferences"))->trigger();
        QPointer<PreferencesWindow> preferences = s.main->findChild<PreferencesWindow*>();
        QVERIFY(preferences && preferences->isVisible());
        QCOMPARE(preferences->windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(preferences->size(), QSize(563, 297));
        QCOMPARE(preferences->Command1->geometry(), QRect(464, 256, 89, 25));
        // Unlike About, Preferences is resizable: its minimum and maximum sizes differ.
        QVERIFY(preferences->minimumSize() != preferences->maximumSize());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!s.main->isBlocked());

        QTest::mouseClick(preferences->Command1, Qt::LeftButton);
        // The OK button destroys the window rather than hiding it.
        QVERIFY(deleted(preferences));

        // Choosing it again while it is up brings the same window forward.
        QPointer<PreferencesWindow> reopened = Preferences_Click(*s.main);
        QVERIFY(reopened);
        // A second call while the window is open returns the same pointer, and findChildren then
        // shows exactly one Preferences child.
        QCOMPARE(Preferences_Click(*s.main), reopened.data());
        QCOMPARE(s.main->findChildren<PreferencesWindow*>(), QList<PreferencesWindow*>{reopened.data()});
        // With Preferences still open the main window closes and programEnds reaches 1, so the
        // modeless window does not hold the program open.
        QVERIFY(s.main->close());
        QCOMPARE(s.programEnds, 1);
    }

    // Homepage hands the maker's https address to the browser; when none starts the
    // program goes on without a word.
    void homepageOpensTheAddress_data()
    {
        QTest::addColumn<bool>("browserStarts");
        QTest::newRow("the browser starts") << true;
        QTest::newRow("no browser") << false;
    }
    void homepageOpensTheAddress()
    {
        QFETCH(bool, browserStarts);
        Shell s;
        // starts sets whether the fake opener reports success; both rows expect the same outcome,
        // so a failed start must not raise a prompt.
        s.fake.urlOpener.starts = browserStarts;
        item(*s.menus().Help, QStringLiteral("Homepage"))->trigger();
        // Exactly one URL is opened, built from HomepageAddress through fromLatin1.
        QCOMPARE(s.fake.urlOpener.opened, QList<QUrl>{QUrl(QString::fromLatin1(HomepageAddress))});
        QCOMPARE(s.fake.urlOpener.opened[0].scheme(), QStringLiteral("https"));
        QVERIFY(s.fake.urlOpener.opened[0].isValid());
        // No prompt in either row: a browser that fails to start is passed over silently.
        QVERIFY(s.fake.prompts.calls.isEmpty());
        QVERIFY(!s.main->isBlocked());
    }
};

QTEST_MAIN(InformationWindowsTest)
#include "tst_infowindows.moc"
