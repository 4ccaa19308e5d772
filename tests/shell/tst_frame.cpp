/*
 * Checks the main window's frame: the geometry computed for a client size, the live bars around
 * the document area, where the coordinates read-out sits for each tool, that pop-ups stack on top,
 * and how closing and Exit treat documents. Each test starts a fresh StartedShell in init, with
 * one filter program and a swatches file, and cleanup destroys it so no state carries between
 * tests. Documents are plain widgets added as MDI subwindows; their close handler counts requests
 * and can refuse them.
 */
#include "ShellFixture.h"

#include "options/ToolSelection.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "options/frmSelector.h"
#include "shell/FrameLayout.h"
#include "shell/MainMenus.h"
#include "widgets/SurfaceWidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>

namespace {
// A document stand-in whose close can be refused.
class Document : public QWidget {
public:
    // A widget used as a document in the MDI area. closeEvent counts each close request and
    // ignores it when refuses_ is set, which is what makes the main window's close stop.
    explicit Document(bool refuses) : refuses_(refuses) {}
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        if (refuses_)
            event->ignore();
        else
            event->accept();
    }

private:
    bool refuses_;
};
}

class FrameTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<StartedShell> shell_;

    // Gives the client area (and so the top bar) the width.
    void resizeClient(int width)
    {
        frmMain& main = *shell_->main;
        main.showNormal();
        // The frame around the client makes main wider than popupHost by main.width() -
        // popupHost().width(), so adding that difference makes the client exactly width wide.
        // QTRY_COMPARE waits until the layout has caught up.
        main.resize(width + main.width() - main.popupHost().width(), 600);
        QTRY_COMPARE(main.TopBar().width(), width);
    }

    Document* addDocument(bool refuses)
    {
        auto* document = new Document(refuses);
        // Each new subwindow becomes the newest, and the closing order tested below depends on
        // that.
        QMdiSubWindow* window = shell_->main->documentArea().addSubWindow(document);
        window->show();
        return document;
    }

private slots:
    void init()
    {
        shell_ = std::make_unique<StartedShell>();
        shell_->addFilter(QStringLiteral("x.exe"));
        shell_->writeSwatches("\r\n");
        shell_->start();
    }

    void cleanup()
    {
        shell_.reset();
    }

    void frameGeometry_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("processShown");
        QTest::addColumn<QRect>("leftBar");
        QTest::addColumn<QRect>("rightBar");
        QTest::addColumn<QRect>("documents");
        // The bars meet the document area, which is 1000 - 65 - 147 = 788 wide from x 65. Below
        // the 33-pixel top bar its height is 700 - 33 = 667, or 646 when the 21-pixel progress
        // strip takes the bottom.
        QTest::newRow("progress hidden") << QSize(1000, 700) << false << QRect(0, 33, 65, 667)
                                         << QRect(853, 33, 147, 667) << QRect(65, 33, 788, 667);
        QTest::newRow("progress shown") << QSize(1000, 700) << true << QRect(0, 33, 65, 646)
                                        << QRect(853, 33, 147, 646) << QRect(65, 33, 788, 646);
        // When the client is smaller than the bars, the top bar shrinks to the 20-pixel height and
        // the left bar keeps 65 pixels. The right bar gets the remaining 35 and the document area
        // none, all with height 0.
        QTest::newRow("too small") << QSize(100, 20) << true << QRect(0, 20, 65, 0) << QRect(65, 20, 35, 0)
                                   << QRect(65, 20, 0, 0);
    }
    void frameGeometry()
    {
        QFETCH(QSize, client);
        QFETCH(bool, processShown);
        QFETCH(QRect, leftBar);
        QFETCH(QRect, rightBar);
        QFETCH(QRect, documents);
        const FrameGeometry g = ComputeFrameGeometry(client, processShown);
        QCOMPARE(g.TopBar, QRect(0, 0, client.width(), std::min(33, client.height())));
        QCOMPARE(g.LeftBar, leftBar);
        QCOMPARE(g.RightBar, rightBar);
        QCOMPARE(g.documentArea, documents);
        // The progress strip is always placed 21 pixels tall at the bottom, even where that starts
        // above y 0, as in the 20-pixel-high row.
        QCOMPARE(g.ProcessBg, QRect(0, client.height() - 21, client.width(), 21));
    }

    void barsAroundTheDocumentArea()
    {
        resizeClient(1000);
        frmMain& main = *shell_->main;
        const int height = main.popupHost().height();
        QCOMPARE(main.TopBar().geometry(), QRect(0, 0, 1000, 33));
        QCOMPARE(main.LeftBar().geometry(), QRect(0, 33, 65, height - 33));
        QCOMPARE(main.RightBar().geometry(), QRect(853, 33, 147, height - 33));
        QCOMPARE(main.documentArea().geometry(), QRect(65, 33, 788, height - 33));
        QCOMPARE(main.documentArea().background().color(), toQColor(SystemColor::AppWorkspace));
        QVERIFY(main.ProcessBg().isHidden());
        QVERIFY(main.ProcessBar().isHidden());

        // Showing the strip is enough to shrink the document area by 21 pixels, and hiding it
        // gives them back, so the layout follows the strip's visibility.
        main.ProcessBg().show();
        QCOMPARE(main.ProcessBg().geometry(), QRect(0, height - 21, 1000, 21));
        QCOMPARE(main.documentArea().height(), height - 33 - 21);
        // Process sits inside the strip, 64 pixels in from its left edge and 4 down, and fills the
        // rest of its width.
        QCOMPARE(main.Process().geometry(), QRect(64, 4, 1000 - 64, 17));
        main.ProcessBg().hide();
        QCOMPARE(main.documentArea().height(), height - 33);
    }

    void readOutPlacement_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("expected");
        // The rows at 754, 755 and 756 bracket the width at which the read-out stops sitting at
        // 550: 756 already gives 551.
        QTest::newRow("wide, text tool") << 1000 << 12 << 795;
        QTest::newRow("narrow, text tool: right of its bar") << 700 << 12 << 550;
        QTest::newRow("text bar just fits") << 755 << 12 << 550;
        QTest::newRow("one pixel short") << 754 << 12 << 550;
        QTest::newRow("one pixel more") << 756 << 12 << 551;
        QTest::newRow("narrow, cursor tool") << 500 << 0 << 334;
        QTest::newRow("narrow, magnifier") << 300 << 2 << 126;
        QTest::newRow("narrower than the bar") << 200 << 11 << 366;
    }
    void readOutPlacement()
    {
        QFETCH(int, width);
        QFETCH(int, tool);
        QFETCH(int, expected);
        // The third argument is the current tool's draw toolbar width plus 5, so the expected x
        // depends on which toolbar the tool brings up.
        QCOMPARE(CoordsInfoLeft(width, 205, 5 + shell_->main->controls().DrawToolbar(tool).width()),
                 expected);

        frmMain& main = *shell_->main;
        // Resize, then change the tool.
        resizeClient(width);
        main.selection().SelectTool(tool);
        QCOMPARE(main.CoordsInfo().x(), expected);
        QCOMPARE(main.CoordsInfo().y(), 2);

        // Change the tool, then resize.
        main.selection().SelectTool(0);
        resizeClient(1200);
        main.selection().SelectTool(tool);
        resizeClient(width);
        QCOMPARE(main.CoordsInfo().x(), expected);
    }

    void popUpsShowAboveEverythingElse()
    {
        frmMain& main = *shell_->main;
        QWidget& host = main.popupHost();
        // Each pop-up is shown after the document area and top bar have been raised. Being last
        // among the host's children then shows it was raised above them, and it must be a child
        // widget rather than a Qt::Popup window.
        for (QWidget* popup : {static_cast<QWidget*>(&main.selector()), static_cast<QWidget*>(&main.fontStyle())}) {
            main.documentArea().raise();
            main.TopBar().raise();
            popup->show();
            QCOMPARE(host.children().last(), popup);
            QVERIFY(!(popup->windowFlags() & Qt::Popup));
            popup->hide();
        }
    }

    void exitWithoutDocumentsEndsTheProgram()
    {
        frmMain& main = *shell_->main;
        main.menus().Exit->trigger();
        // With no documents open, Exit ends the program once, shows no prompt, and hides both the
        // main window and the fonts panel.
        QCOMPARE(shell_->programEnds, 1);
        QVERIFY(shell_->fake.prompts.calls.isEmpty());
        QVERIFY(!main.isVisible());
        QVERIFY(main.fonts().isHidden());
        QCOMPARE(main.menus().Exit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(main.menus().Exit->text(), QStringLiteral("E&xit"));
    }

    void closingStopsAtTheFirstRefusingDocument()
    {
        frmMain& main = *shell_->main;
        // The newest is in front: the documents close from it backwards.
        Document* back = addDocument(false);
        Document* middle = addDocument(true);
        Document* front = addDocument(false);
        QPointer<Document> frontAlive(front);

        QVERIFY(!main.close());
        // Accepted subwindows are deleted later, so deferred deletes are flushed before the
        // QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(frontAlive.isNull());
        QCOMPARE(middle->closeRequests, 1);
        QCOMPARE(back->closeRequests, 0);
        QCOMPARE(main.documentArea().subWindowList().size(), 2);
        QVERIFY(main.isVisible());
        QCOMPARE(shell_->programEnds, 0);
    }

    void refusesToCloseWhileBlocked()
    {
        frmMain& main = *shell_->main;
        Document* document = addDocument(false);

        auto* dialog = new QDialog(&main);
        dialog->setWindowModality(Qt::WindowModal);
        dialog->show();
        // While a window-modal dialog is open, close fails before any document is asked.
        QVERIFY(!main.close());
        QCOMPARE(document->closeRequests, 0);
        delete dialog;

        main.beginLongOperation();
        // A long operation blocks closing the same way until endLongOperation is called.
        QVERIFY(!main.close());
        QCOMPARE(document->closeRequests, 0);
        main.endLongOperation();

        // Once nothing blocks it, close asks the document, which accepts, and the program ends
        // once.
        QVERIFY(main.close());
        QCOMPARE(document->closeRequests, 1);
        QCOMPARE(shell_->programEnds, 1);
    }
};

QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
