#include "../options/OptionsFixture.h"

#include "document/TextInputEdit.h"
#include "options/ToolSelection.h"
#include "options/frmControls.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>

namespace {

constexpr QPoint Border(1, 1); // the canvas's 1-pixel border
const char* const OwnClipboard = "--own-clipboard";

// What the desktop's clipboard holds when the user pastes.
enum class Content { Empty, Picture, Text, TextAndPicture, OwnerGone };

QImage smallPicture()
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

// Run as `--own-clipboard TEXT`: another program that puts TEXT on the clipboard, says
// "owned" and ends when its input closes, taking its clipboard with it.
int ownClipboard(int argc, char** argv)
{
    QApplication app(argc, argv);
    QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(argv[2]));
    std::fputs("owned\n", stdout);
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char byte = 0;
        if (std::fread(&byte, 1, 1, stdin) != 1) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return QApplication::exec();
}

} // namespace

Q_DECLARE_METATYPE(Content)

// The text tool's box on a real desktop: what it takes from the system clipboard, and where
// the keyboard goes when it hides.
class TextBoxTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<StartedShell> shell_;
    QProcess owner_; // another program owning the clipboard

    frmMain& main() { return *shell_->main; }

    // A new document, active, with the text tool's box placed at image pixel (10, 5).
    frmPaint& documentWithBox()
    {
        frmPaint& paint = openDocument(*shell_);
        main().selection().SelectTool(ToolText);
        main().controls().LblFont().setText(QStringLiteral(" DejaVu Sans"));
        QTest::mouseClick(paint.PaintArea, Qt::LeftButton, {}, QPoint(10, 5) + Border);
        return paint;
    }

    void fillClipboard(Content content)
    {
        QClipboard& clipboard = *QGuiApplication::clipboard();
        switch (content) {
        case Content::Empty:
            clipboard.clear();
            break;
        case Content::Picture:
            clipboard.setImage(smallPicture());
            break;
        case Content::Text:
            clipboard.setText(QStringLiteral("ab\r\ncd"));
            break;
        case Content::TextAndPicture: {
            auto* data = new QMimeData;
            data->setText(QStringLiteral("ab\rcd"));
            data->setImageData(smallPicture());
            clipboard.setMimeData(data);
            break;
        }
        case Content::OwnerGone:
            owner_.start(QCoreApplication::applicationFilePath(), {QLatin1String(OwnClipboard), QStringLiteral("gone")});
            QVERIFY(owner_.waitForStarted());
            QVERIFY(owner_.waitForReadyRead(10000));
            QCOMPARE(owner_.readLine().trimmed(), QByteArray("owned"));
            QTRY_COMPARE(clipboard.text(), QStringLiteral("gone")); // this program has seen it
            owner_.closeWriteChannel();
            QVERIFY(owner_.waitForFinished(10000));
            break;
        }
    }

private slots:
    void init()
    {
        shell_ = startShell();
        main().show();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }
    void cleanup()
    {
        shell_.reset();
        if (owner_.state() != QProcess::NotRunning) {
            owner_.kill();
            owner_.waitForFinished();
        }
    }

    // Pasting into the box takes plain text from the system clipboard and nothing else, with
    // its line ends as the box's own, whatever the clipboard holds and whoever held it.
    void pasteTakesPlainTextOnly_data()
    {
        QTest::addColumn<Content>("content");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("empty") << Content::Empty << QString();
        QTest::newRow("picture only") << Content::Picture << QString();
        QTest::newRow("text only") << Content::Text << QStringLiteral("ab\ncd");
        QTest::newRow("text and picture") << Content::TextAndPicture << QStringLiteral("ab\ncd");
        QTest::newRow("owner went away") << Content::OwnerGone << QString();
    }
    void pasteTakesPlainTextOnly()
    {
        QFETCH(Content, content);
        QFETCH(QString, pasted);
        frmPaint& paint = documentWithBox();
        QVERIFY(paint.TextInput->hasFocus());
        QTest::keyClicks(paint.TextInput, QStringLiteral("x"));
        fillClipboard(content);
        if (QTest::currentTestFailed())
            return;

        QTest::keyClick(paint.TextInput, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(paint.document().TextInput.Text, QStringLiteral("x") + pasted);
        QTest::keyClick(paint.TextInput, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(paint.document().TextInput.Text, QStringLiteral("x") + pasted + pasted);
        QVERIFY(paint.TextInput->isVisible());
    }

    // However the box hides, the keyboard goes to its document's canvas and the document stays
    // the active one, so the next shortcut reaches the program: Ctrl+Z takes the print back,
    // Ctrl+A selects the picture.
    void hidingGivesTheKeyboardToTheCanvas_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Apply Text") << QStringLiteral("apply");
        QTest::newRow("Cancel Text") << QStringLiteral("cancel");
        QTest::newRow("another tool") << QStringLiteral("tool");
    }
    void hidingGivesTheKeyboardToTheCanvas()
    {
        QFETCH(QString, how);
        frmPaint& first = openDocument(*shell_);
        frmPaint& paint = documentWithBox();
        QMdiSubWindow* active = main().activeDocument();
        QVERIFY(active != first.parentWidget());
        const QImage before = paint.document().Buffer.image();
        QTest::keyClicks(paint.TextInput, QStringLiteral("Hi"));
        if (how == QLatin1String("apply"))
            QTest::mouseClick(&main().controls().CmdButton(0), Qt::LeftButton);
        else if (how == QLatin1String("cancel"))
            QTest::mouseClick(&main().controls().CmdButton(1), Qt::LeftButton);
        else
            main().selection().SelectTool(ToolPen);
        QVERIFY(paint.TextInput->isHidden());

        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(paint.PaintArea));
        QCOMPARE(main().activeDocument(), active);
        QWindow* window = main().windowHandle();
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(paint.document().Buffer.image(), before);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(paint.document().selectionShown());
        QVERIFY(!first.document().selectionShown());
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], OwnClipboard) == 0)
        return ownClipboard(argc, argv);
    QApplication app(argc, argv);
    TextBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textbox.moc"
