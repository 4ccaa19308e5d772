// The option bars' pop-ups on a desktop with a window manager: opening, using and closing
// the slider, the font list or the font-style pop-up, however it closes, leaves the active
// document as it was and the keyboard on its canvas.

#include "../shell/ShellFixture.h"

#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "options/ToolButtons.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "options/frmSelector.h"
#include "raster/Surface.h"
#include "shell/FileCommands.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// The tool whose bar holds drop-down i.
constexpr int DropDownTool[frmControls::DropDownCount] = {
    ToolAirbrush, ToolBrighten, ToolAirbrush, ToolBrighten, ToolPen, ToolRectangle, ToolCircle, ToolText, ToolBlur};

constexpr int FontPopup = -1;
constexpr int FontStylePopup = -2;
constexpr int NoPopup = -3;

// How the user closes a pop-up after opening and using it.
enum class Closing {
    ButtonAgain,  // its button once more
    Choice,       // a choice in it; for a slider, the other pop-up of its bar taking over
    AnotherTool,  // a click on another tool's button
    ClickElsewhere, // clicks on the bars around the documents, then its button once more
};

class Program {
public:
    Program()
    {
        shell_.writeSwatches("255 Red\r\n");
        shell_.start();
    }

    frmMain& main() { return *shell_.main; }
    QMdiArea& area() { return main().documentArea(); }
    frmControls& controls() { return main().controls(); }

    // `count` new documents, the last one active, maximised or not.
    void openDocuments(int count, bool maximised)
    {
        for (QMdiSubWindow* window : area().subWindowList())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int i = 0; i < count; ++i)
            main().files().createDocument(QStringLiteral("Picture %1").arg(i + 1), Surface(60, 40), QString());
        if (maximised)
            area().currentSubWindow()->showMaximized();
    }

    void clickTool(int tool) { QTest::mouseClick(&main().tools().Cmd(tool), Qt::LeftButton); }

    // The button that opens the pop-up, on the bar of its tool.
    PictureButton& button(int popup)
    {
        if (popup == FontPopup)
            return controls().CmdFont();
        if (popup == FontStylePopup)
            return controls().CmdFontStyle();
        return controls().CmdDropDown(popup);
    }
    QWidget& window(int popup)
    {
        if (popup == FontPopup)
            return main().fonts();
        if (popup == FontStylePopup)
            return main().fontStyle();
        return main().selector();
    }
    int tool(int popup) const { return popup < 0 ? ToolText : DropDownTool[popup]; }
    // The other slider or font pop-up on the same bar, or NoPopup.
    static int sister(int popup)
    {
        switch (popup) {
        case 0: return 2;
        case 2: return 0;
        case 1: return 3;
        case 3: return 1;
        case 7: return FontPopup;
        default: return NoPopup;
        }
    }

    // What a user does in the pop-up short of closing it: drags the slider's block, scrolls
    // the font list and points at its entries, points at the styles.
    void use(int popup)
    {
        if (popup == FontPopup) {
            QScrollBar& bar = main().fonts().VScroll1();
            if (bar.isVisible())
                QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - 4));
            QTest::mouseMove(&main().fonts().FontScroll(), QPoint(20, 30));
        } else if (popup == FontStylePopup) {
            QTest::mouseMove(&main().fontStyle().lblStyle(2), QPoint(10, 5));
        } else {
            SurfaceWidget& block = main().selector().ScrollBlock();
            QTest::mousePress(&block, Qt::LeftButton, {}, QPoint(4, 10));
            QTest::mouseMove(&block, QPoint(20, 10));
            QTest::mouseRelease(&block, Qt::LeftButton, {}, QPoint(20, 10));
        }
    }

    void close(int popup, Closing how)
    {
        switch (how) {
        case Closing::ButtonAgain:
            QTest::mouseClick(&button(popup), Qt::LeftButton);
            break;
        case Closing::Choice:
            if (popup == FontPopup)
                QTest::mouseClick(&main().fonts().FontScroll(), Qt::LeftButton, {}, QPoint(20, 30));
            else if (popup == FontStylePopup)
                QTest::mouseClick(&main().fontStyle().lblStyle(1), Qt::LeftButton, {}, QPoint(10, 5));
            else if (sister(popup) != NoPopup) {
                QTest::mouseClick(&button(sister(popup)), Qt::LeftButton);
                QTest::mouseClick(&button(sister(popup)), Qt::LeftButton);
            } else
                QTest::mouseClick(&button(popup), Qt::LeftButton);
            break;
        case Closing::AnotherTool:
            clickTool(tool(popup) == ToolPen ? ToolBlur : ToolPen);
            break;
        case Closing::ClickElsewhere:
            QTest::mouseClick(&main().LeftBar(), Qt::LeftButton, {}, QPoint(30, main().LeftBar().height() - 10));
            QTest::mouseClick(&main().RightBar(), Qt::LeftButton, {}, QPoint(70, main().RightBar().height() - 10));
            QTest::mouseClick(&main().TopBar(), Qt::LeftButton, {}, QPoint(main().TopBar().width() / 2, 10));
            QTest::mouseClick(&button(popup), Qt::LeftButton);
            break;
        }
    }

private:
    StartedShell shell_;
};

} // namespace

class PopupFocusTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program_;

private slots:
    void initTestCase()
    {
        program_ = std::make_unique<Program>();
        QVERIFY(QTest::qWaitForWindowActive(&program_->main()));
    }
    void cleanupTestCase() { program_.reset(); }

    void closingAPopupKeepsTheActiveDocument_data()
    {
        QTest::addColumn<int>("popup");
        QTest::addColumn<int>("documents");
        QTest::addColumn<bool>("maximised");
        for (int popup = FontStylePopup; popup < frmControls::DropDownCount; ++popup)
            for (const auto& [documents, maximised] : {std::pair{2, false}, {3, false}, {2, true}, {3, true}}) {
                const QString name = popup == FontPopup        ? QStringLiteral("font list")
                                     : popup == FontStylePopup ? QStringLiteral("font style")
                                                               : QStringLiteral("slider %1").arg(popup);
                QTest::addRow("%s, %d documents%s", qPrintable(name), documents, maximised ? ", maximised" : "")
                    << popup << documents << maximised;
            }
    }
    void closingAPopupKeepsTheActiveDocument()
    {
        QFETCH(int, popup);
        QFETCH(int, documents);
        QFETCH(bool, maximised);
        Program& p = *program_;
        p.openDocuments(documents, maximised);
        QMdiSubWindow* active = p.area().currentSubWindow();
        QWidget* canvas = qobject_cast<frmPaint*>(active->widget())->PaintArea;
        QCOMPARE(QApplication::focusWidget(), canvas);

        for (Closing how : {Closing::ButtonAgain, Closing::Choice, Closing::AnotherTool, Closing::ClickElsewhere}) {
            const QByteArray step = QByteArray::number(int(how));
            p.clickTool(p.tool(popup));
            QVERIFY2(p.button(popup).isVisible(), step);
            QTest::mouseClick(&p.button(popup), Qt::LeftButton);
            QVERIFY2(p.window(popup).isVisible(), step);
            p.use(popup);
            QVERIFY2(p.area().activeSubWindow() == active, step);
            p.close(popup, how);
            QVERIFY2(!p.window(popup).isVisible(), step);
            QVERIFY2(p.area().currentSubWindow() == active, step);
            QVERIFY2(p.area().activeSubWindow() == active, step);
            QVERIFY2(QApplication::focusWidget() == canvas, step);
            QCOMPARE(active->isMaximized(), maximised);
        }
        // The font list opened by the last slider goes as well.
        p.clickTool(ToolPen);
        QCOMPARE(p.area().activeSubWindow(), active);
        QCOMPARE(QApplication::focusWidget(), canvas);
    }
};

QTEST_MAIN(PopupFocusTest)
#include "tst_popupfocus.moc"
