#include "CodedImage.h"
#include "ShellFixture.h"

#include "document/frmPaint.h"
#include "document/PaintCanvas.h"
#include "options/frmControls.h"
#include "raster/PixelMemory.h"
#include "shell/ActiveDocument.h"
#include "shell/ClipboardCommands.h"
#include "shell/EditCommands.h"
#include "shell/FileCommands.h"
#include "shell/GreyscaleCommands.h"
#include "shell/ImageCommands.h"
#include "shell/SelectionCommands.h"
#include "widgets/PictureButton.h"

#include <QHash>
#include <QMdiArea>
#include <QTest>

#include <optional>

namespace {

constexpr QSize ImageSize(60, 40);
// A copy of the whole picture is more than memory gives; anything smaller it gives.
constexpr qint64 Scarce = 60 * 40 * 4 - 1;

const QString NoMemoryToChange = QStringLiteral("There is not enough memory to change the picture.");
const QString CannotBeUndone =
    QStringLiteral("There was not enough memory to keep the picture as it was: this change cannot be undone.");

// The title of the messages of a job of Shell::run.
QString titleOf(const QString& job)
{
    static const QHash<QString, QString> titles = {
        {"invert", "Invert Image"},       {"flip horizontal", "Flip Horizontal"}, {"flip vertical", "Flip Vertical"},
        {"greyscale", "Make Greyscale"}, {"clear", "Clear Selection"},          {"cut", "Cut"},
        {"paste", "Paste"},               {"pen", "Tarnwick"},                    {"text", "Tarnwick"},
    };
    return titles.value(job);
}

// A table of jobs of Shell::run, each on the image or on a floating selection of the whole
// image just copied.
void jobColumns()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<bool>("onSelection");
}

QString describe(const FakePrompts::Call& call)
{
    const char* kind = call.kind == FakePrompts::Kind::Error ? "error" : call.kind == FakePrompts::Kind::OkWarning ? "warning" : "question";
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(kind), call.title, call.text);
}

// The main window on a fake platform with one coded picture open, and the jobs a user starts
// on it by name.
struct Shell {
    StartedShell started;
    frmMain& main = *started.main;
    FakePlatform& fake = started.fake;
    frmPaint* paint = main.files().createDocument(QStringLiteral("Coded"), codedImage(ImageSize.width(), ImageSize.height()), QString());

    Document& doc() { return ActiveDocument(main.documentArea())->document(); }

    // The whole image floats as a selection whose pixels the clipboard shares.
    void selectAndCopyAll()
    {
        main.selectionCommands().SelectAll();
        main.clipboard().Copy();
    }

    QStringList prompts() const
    {
        QStringList shown;
        for (const FakePrompts::Call& call : fake.prompts.calls)
            shown << describe(call);
        return shown;
    }

    // A press, a move and a release with the tool at image points of the active window's
    // canvas, unscrolled at zoom 100.
    void drag(int tool, QPoint from, QPoint to)
    {
        started.state.CurrentTool = tool;
        QWidget* canvas = ActiveDocument(main.documentArea())->PaintArea;
        const QPoint border(PaintCanvas::BorderWidth, PaintCanvas::BorderWidth);
        QTest::mousePress(canvas, Qt::LeftButton, {}, from + border);
        QTest::mouseMove(canvas, to + border);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to + border);
    }

    void run(const QString& job)
    {
        if (job == QLatin1String("invert"))
            main.image().InvertImage();
        else if (job == QLatin1String("flip horizontal"))
            main.image().FlipHorizontal();
        else if (job == QLatin1String("flip vertical"))
            main.image().FlipVertical();
        else if (job == QLatin1String("greyscale"))
            main.greyscale().Greyscale(GreyscaleScheme::BlackAndWhite);
        else if (job == QLatin1String("clear"))
            main.selectionCommands().ClearSelection();
        else if (job == QLatin1String("cut"))
            main.clipboard().Cut();
        else if (job == QLatin1String("paste"))
            main.clipboard().Paste();
        else if (job == QLatin1String("pen"))
            drag(ToolPen, QPoint(5, 5), QPoint(30, 12));
        else if (job == QLatin1String("text")) {
            doc().TextInput.Visible = true;
            doc().TextInput.Text = QStringLiteral("Wq");
            QTest::mouseClick(&main.controls().CmdButton(0), Qt::LeftButton);
        } else
            QFAIL(qPrintable(QStringLiteral("unknown job ") + job));
    }
};

} // namespace

// Jobs that cannot get the memory they need are refused with a message and change nothing;
// a change that cannot keep what it overwrote for Undo is made, and says so.
class TestShortOfMemory : public QObject {
    Q_OBJECT
private slots:
    // A picture pasted as a new image shares its pixels with the clipboard, and a floating
    // selection just copied shares its pixels too. A job that writes them first needs a copy
    // of its own: with no memory for it the job is refused with a message under its title,
    // and the picture, the clipboard and the undo snapshot stay as they were.
    void sharedPixelsWithoutMemoryForACopy_data()
    {
        jobColumns(); // not on a selection: on a picture pasted as a new image
        QTest::newRow("invert a pasted picture") << "invert" << false;
        QTest::newRow("flip a pasted picture") << "flip horizontal" << false;
        QTest::newRow("draw on a pasted picture") << "pen" << false;
        QTest::newRow("paste onto a pasted picture") << "paste" << false;
        QTest::newRow("flip a copied selection") << "flip vertical" << true;
        QTest::newRow("greyscale of a copied selection") << "greyscale" << true;
        QTest::newRow("draw on a copied selection") << "pen" << true;
        QTest::newRow("text on a copied selection") << "text" << true;
    }

    void sharedPixelsWithoutMemoryForACopy()
    {
        QFETCH(QString, job);
        QFETCH(bool, onSelection);
        Shell shell;
        if (onSelection) {
            shell.selectAndCopyAll();
        } else {
            shell.fake.clipboard.content = codedImage(ImageSize.width(), ImageSize.height()).image();
            shell.main.clipboard().PasteSpecial();
        }
        const QImage held = shell.fake.clipboard.content; // as the clipboard holds it
        shell.fake.clipboard.content = Surface(8, 6, 0x0000FF).image(); // what a paste pastes
        Document& doc = shell.doc();
        doc.TakeUndoSnapshot(); // as a click of the eyedropper
        const QImage image = doc.Buffer.image().copy();
        const QImage target = doc.EditTarget().image().copy();
        const bool dirty = doc.Dirty;

        {
            const ScarcePixelMemory scarce(Scarce);
            shell.run(job);
        }

        QCOMPARE(shell.prompts(), QStringList{QStringLiteral("error %1: %2").arg(titleOf(job), NoMemoryToChange)});
        QCOMPARE(doc.Buffer.image(), image);
        QCOMPARE(doc.EditTarget().image(), target);
        QCOMPARE(doc.selectionShown(), onSelection);
        QCOMPARE(doc.Dirty, dirty);
        QCOMPARE(held, image); // the whole picture, pasted or selected
        QVERIFY(!doc.undoLost());
        QCOMPARE(doc.Undo(), image);
        if (job == QLatin1String("text"))
            QVERIFY(doc.TextInput.Visible); // with its text, to apply again
    }

    // A change of pixels the document owns whose undo snapshot has no memory to keep what it
    // overwrites is made, and then says that it cannot be undone; Undo says so too, and leaves
    // the picture. Clear Selection and Cut write only the image, so a selection just copied
    // needs no copy for them.
    void changeWithoutMemoryForItsUndo_data()
    {
        jobColumns();
        for (const char* job : {"invert", "flip horizontal", "flip vertical", "greyscale", "pen", "text"})
            QTest::newRow(job) << job << false;
        QTest::newRow("clear a copied selection") << "clear" << true;
        QTest::newRow("cut") << "cut" << true;
    }

    void changeWithoutMemoryForItsUndo()
    {
        QFETCH(QString, job);
        QFETCH(bool, onSelection);
        Shell shell;
        Document& doc = shell.doc();
        if (onSelection)
            shell.selectAndCopyAll();
        doc.TakeUndoSnapshot(); // as a click of the eyedropper: the flips take none of their own
        const QImage before = doc.Buffer.image().copy();

        {
            const ScarcePixelMemory scarce(Scarce);
            shell.run(job);
        }
        const QImage changed = doc.Buffer.image().copy();
        QVERIFY(changed != before);
        QCOMPARE(shell.prompts(), QStringList{QStringLiteral("warning %1: %2").arg(titleOf(job), CannotBeUndone)});
        QVERIFY(doc.Dirty);

        shell.main.edit().Undo();
        QCOMPARE(shell.prompts().size(), 2);
        QCOMPARE(shell.prompts().last(),
                 QStringLiteral("warning Undo: The last change cannot be undone: there was not enough memory to keep "
                                "the picture as it was."));
        QCOMPARE(doc.Buffer.image(), changed);
    }

    // Select All, a selection marked with the select tool and a crop need memory for the
    // pixels they lift or keep: without it each is refused with a message and the picture
    // stays, with no selection.
    void liftingWithoutMemory_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("select all") << "select all" << "error Select All: There is not enough memory to select the whole picture.";
        QTest::newRow("select tool") << "select" << "error Tarnwick: There is not enough memory to select this part of the picture.";
        QTest::newRow("crop") << "crop" << "error Crop: There is not enough memory to crop the picture.";
    }

    void liftingWithoutMemory()
    {
        QFETCH(QString, job);
        QFETCH(QString, prompt);
        Shell shell;
        Document& doc = shell.doc();
        const QImage before = doc.Buffer.image().copy();
        QStringList prompts;
        {
            const ScarcePixelMemory scarce(10 * 8 * 4 - 1);
            if (job == QLatin1String("select all")) {
                shell.main.selectionCommands().SelectAll();
            } else if (job == QLatin1String("select")) {
                shell.drag(ToolSelectArea, QPoint(10, 10), QPoint(20, 18));
            } else {
                shell.fake.prompts.answers << PromptAnswer::Yes;
                prompts << QStringLiteral("question Crop?: Are you sure you wish to crop?");
                shell.drag(ToolCrop, QPoint(10, 10), QPoint(20, 18));
            }
        }
        prompts << prompt;
        QCOMPARE(shell.prompts(), prompts);
        QCOMPARE(doc.Buffer.image(), before);
        QVERIFY(!doc.SelectArea.Visible);
        QVERIFY(!doc.CropArea.Visible);
    }

    // The spans a fill has yet to search grow with the picture's pattern: without the memory
    // for them the fill is refused with a message, once for the whole drag, and the picture
    // stays as it was. The refused press took no undo snapshot and changed nothing: the
    // picture, saved since its last change, is not marked changed, and Undo still undoes that
    // change.
    void fillWithoutMemoryForItsSpans()
    {
        Shell shell;
        // A comb: a top row, and teeth a pixel wide two pixels apart, each a span to come back to.
        Surface comb(4096, 8, 0xFFFFFF);
        for (int x = 1; x < comb.width(); x += 2)
            comb.fillRect(QRect(x, 1, 1, 7), 0x000000);
        shell.main.files().createDocument(QStringLiteral("Comb"), comb, shell.fake.folder() + QStringLiteral("/comb.bmp"));
        Document& doc = shell.doc();
        const QImage beforeTheLine = doc.Buffer.image().copy();
        shell.started.state.SelColor[0] = 0x0000FF;
        shell.drag(ToolPen, QPoint(1, 5), QPoint(1, 6)); // on a tooth
        shell.main.files().Save();
        QVERIFY(!doc.Dirty);
        const QImage saved = doc.Buffer.image().copy();
        QVERIFY(saved != beforeTheLine);
        {
            const ScarcePixelMemory scarce(16 * 1024);
            shell.started.state.SelColor[0] = 0x00FF00;
            shell.drag(ToolFloodfill, QPoint(0, 0), QPoint(2, 4));
        }
        QCOMPARE(shell.prompts(), QStringList{QStringLiteral("error Tarnwick: There is not enough memory to fill this area.")});
        QCOMPARE(doc.Buffer.image(), saved);
        QVERIFY(!doc.MouseIsDown);
        QVERIFY(!doc.Dirty);

        shell.main.edit().Undo();
        QCOMPARE(doc.Buffer.image(), beforeTheLine);
        shell.main.edit().Undo();
        QCOMPARE(doc.Buffer.image(), saved);

        shell.drag(ToolFloodfill, QPoint(0, 0), QPoint(0, 0));
        QCOMPARE(shell.prompts().size(), 1);
        QCOMPARE(doc.Buffer.GetPixel(4094, 7), 0x00FF00);
        QVERIFY(doc.Dirty);
        shell.main.edit().Undo();
        QCOMPARE(doc.Buffer.image(), saved);
    }

    // Undo writes back pixels that may have come to be shared since the change (a selection
    // drawn on, then copied): without the memory to make them the document's own it is
    // refused with a message and nothing changes; with it, it undoes.
    void undoWithoutMemory()
    {
        Shell shell;
        Document& doc = shell.doc();
        shell.main.selectionCommands().SelectAll();
        shell.run(QStringLiteral("pen"));
        shell.main.clipboard().Copy(); // as drawn
        const QImage drawn = doc.Buffer.image().copy();
        {
            const ScarcePixelMemory scarce(Scarce);
            shell.main.edit().Undo();
        }
        QCOMPARE(shell.prompts(), QStringList{QStringLiteral("error Undo: There is not enough memory to undo the last change.")});
        QCOMPARE(doc.Buffer.image(), drawn);
        QCOMPARE(doc.BufferSelected.image(), drawn);

        shell.main.edit().Undo();
        QCOMPARE(shell.prompts().size(), 1);
        QCOMPARE(doc.Buffer.image(), codedImage(ImageSize.width(), ImageSize.height()).image());
        QCOMPARE(shell.fake.clipboard.content, drawn);
    }
};

QTEST_MAIN(TestShortOfMemory)
#include "tst_shortofmemory.moc"
