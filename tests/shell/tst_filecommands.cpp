/*
 * Tests the shell's file commands against a document area and a fake platform: New Image through
 * its dialog, Open, Save, Save As, Close with its change question, closing every document, and
 * Undo. Answers for file dialogs and prompts are queued on the fake before each command and are
 * taken in order. The fake records every call, so the tests can check the titles, texts and kinds
 * of what was asked. Pictures are written into a temporary folder that each Shell owns, and files
 * are read back to show what was or was not written. A recording style captures title bars so
 * captions can be measured.
 */
#include "DocumentArea.h"
#include "FakePlatform.h"

#include "document/AppState.h"
#include "document/PaintCanvas.h"
#include "document/frmPaint.h"
#include "raster/Picture.h"
#include "raster/PixelMemory.h"
#include "shell/ActiveDocument.h"
#include "shell/DialogAPI.h"
#include "shell/EditCommands.h"
#include "shell/FileCommands.h"
#include "shell/frmNew.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <sys/stat.h>

Q_DECLARE_METATYPE(QList<PromptAnswer>)

namespace {

using Kind = FakePrompts::Kind;

// Every channel varies, so a format that drops or swaps one shows it.
QImage patternImage(int width, int height)
{
    // RGB32 keeps alpha at full, so a picture saved as a 24-bit bitmap can match it exactly when
    // read back.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return image;
}

// Records the caption each window asks its style to draw in its title bar (already
// shortened to fit, if the window shortened it) with the room the label has there.
class TitleRecorder : public QProxyStyle {
public:
    // Fusion keeps this much of the label free beside the caption.
    static constexpr int StyleMargin = 14;
    struct Title {
        QString text;
        int advance = 0;    // the text's width in the painter's font
        int labelWidth = 0; // the title bar's label
    };
    // Mutable because drawComplexControl is const, yet each title bar drawn is appended here.
    mutable QList<Title> drawn;

    TitleRecorder() : QProxyStyle(QStringLiteral("Fusion")) {}
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        // Only title bars are recorded. The label width comes from the style's own label
        // rectangle, so it is the room the caption really had, and the call is then passed on so
        // painting still happens.
        if (control == CC_TitleBar)
            if (const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option))
                drawn.append(
                    {bar->text, painter->fontMetrics().horizontalAdvance(bar->text),
                     subControlRect(control, option, SC_TitleBarLabel, widget).width()});
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which neither "old bytes" nor a "BM"
    // start can match.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window's part in these commands: a document area and the file commands.
struct Shell : DocumentArea {
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    frmPaint* document(const QImage& image, const QString& path = QString())
    {
        Surface picture;
        // A failed setImage ends the run at once, so a later check cannot fail for a reason
        // unrelated to the command.
        if (!picture.setImage(image))
            qFatal("no memory for a test picture");
        // An empty path gives an untitled document with no path, as New Image would; otherwise the
        // path is both its name and where Save writes.
        return files->createDocument(path.isEmpty() ? QStringLiteral("Untitled") : path, picture, path);
    }

    // Windows still open once pending deletions have run.
    int openDocuments()
    {
        // DeferredDelete events are only handled by an event loop, which these tests never enter,
        // so they are flushed before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(area->subWindowList().size());
    }

    QList<Kind> promptKinds() const
    {
        // Only the kinds are kept, in call order, so a whole run of questions compares in one
        // QCOMPARE.
        QList<Kind> kinds;
        for (const FakePrompts::Call& call : fake.prompts.calls)
            kinds << call.kind;
        return kinds;
    }
};

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    void newImageWithTheDefaults()
    {
        Shell shell;
        shell.files->NewImage();
        frmNew& dialog = shell.files->newImageDialog();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Image"));
        QCOMPARE(dialog.txtName->text(), QStringLiteral("Untitled"));
        QCOMPARE(dialog.txtWidth->text(), QStringLiteral("400"));
        QCOMPARE(dialog.txtHeight->text(), QStringLiteral("300"));
        // The first fill option is selected by default.
        QVERIFY(dialog.Option1[0]->isChecked());

        dialog.accept();
        QVERIFY(!dialog.isVisible());
        frmPaint* paint = ActiveDocument(*shell.area);
        QVERIFY(paint);
        const Document& doc = paint->document();
        QCOMPARE(doc.Buffer.size(), QSize(400, 300));
        QImage white(400, 300, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(doc.Buffer.image(), white);
        QCOMPARE(paint->windowTitle(), QStringLiteral("Untitled - 100%"));
        // The outer size adds one border pixel on each side: 400 + 2 by 300 + 2.
        QCOMPARE(doc.canvasOuterSize(), QSize(402, 302));
        QVERIFY(doc.Path.isEmpty());
        // A new image starts unchanged and without a path, so Save on it asks where to write.
        QVERIFY(!doc.Dirty);
    }

    void newImageTakesTheColourAtOkAndKeepsTheFields()
    {
        Shell shell;
        shell.state.SelColor[0] = 0x0000FF;
        shell.files->NewImage();
        frmNew& dialog = shell.files->newImageDialog();
        dialog.txtName->setText(QStringLiteral("Sky"));
        dialog.txtWidth->setText(QStringLiteral("40"));
        dialog.txtHeight->setText(QStringLiteral("30"));
        dialog.Option1[1]->setChecked(true);
        shell.state.SelColor[0] = 0x00FF00; // changed while the dialog is up
        // The fill colour is read when OK is pressed, not when the dialog opens, so the picture is
        // green, not the blue set before NewImage.
        dialog.accept();
        const Document& doc = ActiveDocument(*shell.area)->document();
        QCOMPARE(doc.Name(), QStringLiteral("Sky"));
        QCOMPARE(doc.Buffer.size(), QSize(40, 30));
        QCOMPARE(doc.Buffer.GetPixel(0, 0), 0x00FF00);
        QCOMPARE(doc.Buffer.GetPixel(39, 29), 0x00FF00);

        shell.files->NewImage();
        // Opening the same dialog again resets the name to Untitled but keeps the last size and
        // fill option.
        QCOMPARE(dialog.txtName->text(), QStringLiteral("Untitled"));
        QCOMPARE(dialog.txtWidth->text(), QStringLiteral("40"));
        QCOMPARE(dialog.txtHeight->text(), QStringLiteral("30"));
        QVERIFY(dialog.Option1[1]->isChecked());
        dialog.Option1[2]->setChecked(true);
        dialog.accept();
        // The third option fills with white, whatever colour is selected.
        QCOMPARE(ActiveDocument(*shell.area)->document().Buffer.GetPixel(5, 5), 0xFFFFFF);
    }

    void newImageSizes_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QSize>("made"); // empty: refused

        // Blanks around the number and leading zeros are accepted; a sign, a fraction, letters or
        // an empty field are not.
        QTest::newRow("blanks around") << " 40 " << "\t7" << QSize(40, 7);
        QTest::newRow("leading zeros") << "0032" << "1" << QSize(32, 1);
        // 32000 is the widest side accepted, and 32001 is refused.
        QTest::newRow("largest side") << "32000" << "1" << QSize(32000, 1);
        QTest::newRow("zero") << "0" << "10" << QSize();
        QTest::newRow("too wide") << "32001" << "10" << QSize();
        // Each side alone is in range, but 32000 by 8001 makes 256,032,000 pixels, which is
        // refused.
        QTest::newRow("more pixels than can be opened") << "32000" << "8001" << QSize();
        QTest::newRow("negative") << "10" << "-5" << QSize();
        QTest::newRow("plus sign") << "+10" << "10" << QSize();
        QTest::newRow("fraction") << "12.5" << "10" << QSize();
        QTest::newRow("empty") << "" << "10" << QSize();
        QTest::newRow("letters") << "ten" << "10" << QSize();
        // A number past the range of int must be refused rather than wrapped to a smaller size.
        QTest::newRow("huge number") << "99999999999999999999" << "10" << QSize();
    }

    void newImageSizes()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QSize, made);
        Shell shell;
        shell.files->NewImage();
        frmNew& dialog = shell.files->newImageDialog();
        dialog.txtWidth->setText(width);
        dialog.txtHeight->setText(height);
        dialog.accept();

        // An accepted size closes the dialog and asks nothing. A refused one leaves the dialog up
        // for correction, opens no document and warns once under the dialog's title.
        if (made.isValid()) {
            QVERIFY(!dialog.isVisible());
            QCOMPARE(ActiveDocument(*shell.area)->document().Buffer.size(), made);
            QVERIFY(shell.fake.prompts.calls.isEmpty());
        } else {
            QVERIFY(dialog.isVisible());
            QCOMPARE(shell.openDocuments(), 0);
            QCOMPARE(shell.promptKinds(), QList<Kind>{Kind::OkWarning});
            QCOMPARE(shell.fake.prompts.calls[0].title, QStringLiteral("New Image"));
        }
    }

    void newImageEscapeAndCloseBoxCancel()
    {
        Shell shell;
        frmNew& dialog = shell.files->newImageDialog();
        shell.files->NewImage();
        // Both Escape and the close box hide the dialog with no document made, and afterwards the
        // main window is enabled again.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        shell.files->NewImage();
        QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(shell.openDocuments(), 0);
        QVERIFY(shell.main.isEnabled());
    }

    void openPictures_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("bitmap") << "BMP";
        QTest::newRow("jpeg") << "JPG";
    }

    void openPictures()
    {
        QFETCH(QString, format);
        Shell shell;
        // The extension is the lower-case format, for example "made elsewhere.bmp".
        const QString path = shell.path(QStringLiteral("made elsewhere.") + format.toLower());
        QVERIFY(patternImage(33, 21).save(path, qPrintable(format)));
        shell.fake.fileDialogs.answers << path;
        shell.files->Open();

        QCOMPARE(shell.fake.fileDialogs.calls.size(), 1);
        QVERIFY(!shell.fake.fileDialogs.calls[0].save);
        QCOMPARE(shell.fake.fileDialogs.calls[0].title, QStringLiteral("Open..."));
        QCOMPARE(shell.fake.fileDialogs.calls[0].filters.size(), 5);
        frmPaint* paint = ActiveDocument(*shell.area);
        QVERIFY(paint);
        // The caption is the full path followed by the zoom.
        QCOMPARE(paint->windowTitle(), path + QStringLiteral(" - 100%"));
        QCOMPARE(paint->document().Path, path);
        QCOMPARE(paint->document().Buffer.size(), QSize(33, 21));
        QVERIFY(!paint->document().Dirty);
    }

    void openUnreadableOpensNothing()
    {
        Shell shell;
        const QString path = shell.path(QStringLiteral("broken.jpg"));
        // A file with a picture's extension whose contents fail to load.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xFF\xD8\xFF this is not a picture");
        file.close();

        // Two answers are queued: the bad file for this Open, and an empty one that cancels the
        // next Open.
        shell.fake.fileDialogs.answers << path << QString();
        shell.files->Open();
        QCOMPARE(shell.openDocuments(), 0);
        QCOMPARE(shell.promptKinds(), QList<Kind>{Kind::Error});
        QCOMPARE(shell.fake.prompts.calls[0].title, QStringLiteral("Open failed."));
        // The error text names the path exactly once.
        QCOMPARE(shell.fake.prompts.calls[0].text.count(path), 1);

        shell.files->Open(); // cancelled
        QCOMPARE(shell.openDocuments(), 0);
        // A cancelled Open asks nothing, so there is still only the one error.
        QCOMPARE(shell.fake.prompts.calls.size(), 1);
    }

    // A name that is not a file's is refused at once, with the file named and the reason,
    // and the program goes on: a pipe nobody writes to would keep it waiting, a device
    // that never ends would take all its memory.
    void openRefusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("pipeName"); // empty: /dev/zero
        QTest::newRow("a named pipe") << "pipe.bmp";
        QTest::newRow("a device that never ends") << "";
    }
    void openRefusesWhatIsNotAFile()
    {
        QFETCH(QString, pipeName);
        Shell shell;
        // The device row uses /dev/zero outside the temporary folder; the pipe row makes a FIFO
        // inside it that only its owner can use.
        QString path = QStringLiteral("/dev/zero");
        if (!pipeName.isEmpty()) {
            path = shell.path(pipeName);
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        const QString picture = shell.path(QStringLiteral("picture.bmp"));
        QVERIFY(patternImage(5, 4).save(picture, "BMP"));
        // The second answer is a real bitmap, so the next Open shows that the program still works
        // after the refusal.
        shell.fake.fileDialogs.answers << path << picture;

        shell.files->Open();
        QCOMPARE(shell.openDocuments(), 0);
        QCOMPARE(shell.promptKinds(), QList<Kind>{Kind::Error});
        QCOMPARE(shell.fake.prompts.calls[0].title, QStringLiteral("Open failed."));
        const QString text = shell.fake.prompts.calls[0].text;
        // The path is counted in native separator form.
        QCOMPARE(text.count(QDir::toNativeSeparators(path)), 1);
        QVERIFY2(text.contains(QStringLiteral("not a file")), qPrintable(text));

        shell.files->Open();
        QCOMPARE(shell.openDocuments(), 1);
        QCOMPARE(ActiveDocument(*shell.area)->document().Path, picture);
    }

    // A small picture opens in a window wide enough for its whole caption, as far as
    // the document area allows, with the canvas in the middle.
    void smallPicturesShowTheirNamesInTheCaption_data()
    {
        QTest::addColumn<int>("areaWidth");
        QTest::addColumn<bool>("fits");
        QTest::newRow("room enough") << 1000 << true;
        QTest::newRow("narrow document area") << 260 << false;
    }
    void smallPicturesShowTheirNamesInTheCaption()
    {
        QFETCH(int, areaWidth);
        QFETCH(bool, fits);
        // Installed before the Shell is built, so its windows draw through the recorder from the
        // start.
        TitleRecorder* titles = new TitleRecorder;
        QApplication::setStyle(titles); // the application owns it
        Shell shell;
        shell.main.resize(areaWidth, 600);
        QDir().mkpath(shell.path(QStringLiteral("holidays by the sea")));
        // A nested folder with spaces gives a caption much longer than the 64 by 48 picture is
        // wide.
        const QString path = shell.path(QStringLiteral("holidays by the sea/small beach picture.bmp"));
        QVERIFY(patternImage(64, 48).save(path, "BMP"));
        shell.fake.fileDialogs.answers << path;
        shell.files->Open();
        frmPaint* paint = ActiveDocument(*shell.area);
        QVERIFY(paint);
        QMdiSubWindow* window = shell.area->currentSubWindow();

        // Earlier paints are dropped, and grab() paints the subwindow now, so the last recorded
        // bar is its caption.
        titles->drawn.clear();
        window->grab();
        QVERIFY(!titles->drawn.isEmpty());
        const TitleRecorder::Title title = titles->drawn.last();
        const int room = shell.area->viewport()->width();
        if (fits) {
            QCOMPARE(title.text, paint->windowTitle());
            // Fitting means the text plus the style's margin stays within the label; for example,
            // 180 pixels of text needs a label at least 194 wide.
            QVERIFY2(title.advance + TitleRecorder::StyleMargin <= title.labelWidth,
                     qPrintable(QStringLiteral("%1 pixels of text in a label of %2").arg(title.advance).arg(title.labelWidth)));
            QVERIFY(window->width() <= room);
        } else {
            // In the narrow area the window grows to the viewport's width and no further.
            QCOMPARE(window->width(), room);
        }
        const QWidget* canvas = paint->PaintArea;
        // The canvas is centred: the left margin x and the right margin (Back width − x − canvas
        // width) differ by at most one pixel. For example, Back 300, canvas 66 and x 117 give 234
        // + 66 − 300 = 0.
        QVERIFY(qAbs(2 * canvas->x() + canvas->width() - paint->Back->width()) <= 1);
        // Setting a style by name replaces the recorder, so later tests do not record.
        QApplication::setStyle(QStringLiteral("Fusion"));
    }

    void saveAsWritesABitmapAndRenames()
    {
        Shell shell;
        const QImage original = patternImage(37, 19);
        frmPaint* paint = shell.document(original);
        // Zoom 300 checks that the caption keeps the zoom after the rename.
        paint->document().setZoomFactor(300);
        paint->document().Dirty = true;

        // The name ends in .jpg, yet the checks below expect a bitmap.
        const QString path = shell.path(QStringLiteral("picture.jpg"));
        shell.fake.fileDialogs.answers << path;
        shell.files->SaveAs();

        const FakeFileDialogs::Call& call = shell.fake.fileDialogs.calls.value(0);
        QVERIFY(call.save);
        QCOMPARE(call.title, QStringLiteral("Save As..."));
        // Save As offers the same list as PictureFileFilter, with the combined entry first.
        QCOMPARE(call.filters.size(), PictureFileFilter().size());
        QCOMPARE(call.filters[0].name, QStringLiteral("All picture files"));
        QCOMPARE(call.filters[0].patterns, QStringLiteral("*.bmp;*.gif;*.jpeg;*.jpg"));

        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.startsWith("BM"));
        // In a bitmap with the common 40-byte header, the byte at offset 28 holds the bits per
        // pixel, so 24 means three bytes a pixel and no alpha.
        QCOMPARE(int(quint8(bytes[28])), 24);
        QCOMPARE(paint->windowTitle(), path + QStringLiteral(" - 300%"));
        QCOMPARE(paint->document().Path, path);
        // A successful write takes the new path, puts it into the caption and clears the changed
        // flag.
        QVERIFY(!paint->document().Dirty);

        shell.fake.fileDialogs.answers << path;
        shell.files->Open();
        frmPaint* reopened = ActiveDocument(*shell.area);
        QVERIFY(reopened != paint);
        // The reopened picture matches the original pixel for pixel, so the 24-bit write lost
        // nothing.
        QCOMPARE(reopened->document().Buffer.image(), original);
    }

    void saveWithAPathWritesThereWithoutAsking()
    {
        Shell shell;
        const QString path = shell.path(QStringLiteral("opened.bmp"));
        frmPaint* paint = shell.document(patternImage(8, 8), path);
        // Colour values keep red in the low byte: 0x0000FF reads back as qRgb(255, 0, 0).
        paint->document().Buffer.SetPixelV(0, 0, 0x0000FF);
        paint->document().Dirty = true;
        shell.files->Save();
        // A document that has a path saves straight to it, with no dialog.
        QVERIFY(shell.fake.fileDialogs.calls.isEmpty());
        QVERIFY(!paint->document().Dirty);
        QCOMPARE(loadPicture(path).image.pixel(0, 0), qRgb(255, 0, 0));
    }

    void saveCancelledLeavesItChanged()
    {
        Shell shell;
        frmPaint* paint = shell.document(patternImage(8, 8));
        paint->document().Dirty = true;
        shell.fake.fileDialogs.answers << QString();
        // Without a path, Save falls back to the dialog, and cancelling it changes neither the
        // flag, nor the path, nor the caption.
        shell.files->Save();
        QVERIFY(paint->document().Dirty);
        QVERIFY(paint->document().Path.isEmpty());
        QCOMPARE(paint->windowTitle(), QStringLiteral("Untitled - 100%"));
    }

    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("blocked"); // what stops the write
        QTest::newRow("Save As into a read-only file") << true << "read-only file";
        QTest::newRow("Save As under a file, not a folder") << true << "under a file";
        QTest::newRow("Save to a read-only file") << false << "read-only file";
        QTest::newRow("Save after the file's folder went away") << false << "folder gone";
        QTest::newRow("Save As short of memory") << true << "no memory";
        QTest::newRow("Save short of memory") << false << "no memory";
    }

    void failedSaveChangesNothing()
    {
        QFETCH(bool, saveAs);
        QFETCH(QString, blocked);
        Shell shell;
        // For "folder gone" the document's path lies under gone/, a folder that is never made.
        const QString opened = shell.path(blocked == "folder gone" ? QStringLiteral("gone/opened.bmp")
                                                                   : QStringLiteral("opened.bmp"));
        QString target = opened;
        if (saveAs)
            target = blocked == "read-only file" ? shell.path(QStringLiteral("locked.bmp"))
                     : blocked == "no memory"     ? shell.path(QStringLiteral("new.bmp"))
                                                  : shell.path(QStringLiteral("opened.bmp/inside.bmp"));
        // The file that must keep its old bytes; none when its folder is gone or the save
        // was to make a new one.
        QString old;
        // Read-only rows guard the target; Save short of memory guards the target, which is the
        // opened path; "under a file" guards opened.bmp, which blocks the folder.
        if (blocked == "read-only file" || (blocked == "no memory" && !saveAs))
            old = target;
        else if (blocked == "under a file")
            old = opened;
        if (!old.isEmpty()) {
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old bytes");
        }
        if (blocked == "read-only file") {
            QFile::setPermissions(target, QFile::ReadOwner);
            // The folder loses write access too, so nothing can be written beside the file either.
            QFile::setPermissions(shell.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            const bool binds = !QFileInfo(shell.dir.path()).isWritable();
            // A user whom permissions do not bind, such as root, can still write. The folder's
            // access is given back before skipping so the temporary folder can be removed.
            if (!binds) {
                QFile::setPermissions(shell.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("file permissions do not bind this user");
            }
        }

        frmPaint* paint = shell.document(patternImage(8, 8), opened);
        paint->document().Dirty = true;
        const QString title = paint->windowTitle();
        shell.fake.fileDialogs.answers << target;
        {
            // Memory gives less than one row of the file.
            std::optional<ScarcePixelMemory> scarce;
            if (blocked == "no memory")
                scarce.emplace(8 * 3 - 1);
            // The scarcity lasts only until the optional leaves scope, so it covers the save
            // command and nothing after it.
            if (saveAs)
                shell.files->SaveAs();
            else
                shell.files->Save();
        }
        // Write access is given back for every row, so QTemporaryDir can clean up.
        QFile::setPermissions(shell.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(shell.promptKinds(), QList<Kind>{Kind::Error});
        QCOMPARE(shell.fake.prompts.calls[0].title, QStringLiteral("Save failed."));
        // The error names the target once.
        QCOMPARE(shell.fake.prompts.calls[0].text.count(target), 1);
        if (blocked == "no memory")
            QVERIFY2(shell.fake.prompts.calls[0].text.endsWith(QStringLiteral("There is not enough memory to save the picture.")),
                     qPrintable(shell.fake.prompts.calls[0].text));
        // Save does not open the dialog for a document that has a path; Save As asks once.
        QCOMPARE(shell.fake.fileDialogs.calls.size(), saveAs ? 1 : 0);
        // A failed save leaves the path, the caption and the changed flag as they were.
        QCOMPARE(paint->document().Path, opened);
        QCOMPARE(paint->windowTitle(), title);
        QVERIFY(paint->document().Dirty);
        // With no old file, the failed save must not have created the target.
        if (old.isEmpty())
            QVERIFY(!QFileInfo::exists(target));
        else
            QCOMPARE(fileBytes(old), QByteArray("old bytes"));
    }

    void closePrompt_data()
    {
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QString>("path");       // "" new image; "locked" a place that cannot be written
        QTest::addColumn<QList<PromptAnswer>>("answers");
        QTest::addColumn<QStringList>("dialog"); // answers of the save dialog
        QTest::addColumn<QList<Kind>>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");

        using A = PromptAnswer;
        const QList<Kind> question{Kind::YesNoWarning};
        const QList<Kind> thenCloseAnyway{Kind::YesNoWarning, Kind::YesNoError};
        // Failure order: the change question, the write error, then the question whether to close
        // anyway.
        const QList<Kind> thenFailure{Kind::YesNoWarning, Kind::Error, Kind::YesNoError};
        QTest::newRow("unchanged closes without a question")
            << false << "" << QList<A>{} << QStringList{} << QList<Kind>{} << true << false;
        QTest::newRow("No discards") << true << "" << QList<A>{A::No} << QStringList{} << question << true << false;
        QTest::newRow("Escape keeps it open")
            << true << "" << QList<A>{A::Cancelled} << QStringList{} << question << false << false;
        QTest::newRow("Yes with a path saves there")
            << true << "mine.bmp" << QList<A>{A::Yes} << QStringList{} << question << true << true;
        QTest::newRow("Yes asks for a path and saves")
            << true << "" << QList<A>{A::Yes} << QStringList{"chosen.bmp"} << question << true << true;
        QTest::newRow("dialog cancelled, close anyway")
            << true << "" << QList<A>{A::Yes, A::Yes} << QStringList{""} << thenCloseAnyway << true << false;
        QTest::newRow("dialog cancelled, keep it")
            << true << "" << QList<A>{A::Yes, A::No} << QStringList{""} << thenCloseAnyway << false << false;
        QTest::newRow("dialog cancelled, Escape keeps it")
            << true << "" << QList<A>{A::Yes, A::Cancelled} << QStringList{""} << thenCloseAnyway << false
            << false;
        QTest::newRow("write fails, keep it")
            << true << "locked" << QList<A>{A::Yes, A::No} << QStringList{} << thenFailure << false << false;
        QTest::newRow("write fails, close anyway")
            << true << "locked" << QList<A>{A::Yes, A::Yes} << QStringList{} << thenFailure << true << false;
    }

    void closePrompt()
    {
        QFETCH(bool, dirty);
        QFETCH(QString, path);
        QFETCH(QList<PromptAnswer>, answers);
        QFETCH(QStringList, dialog);
        QFETCH(QList<Kind>, asked);
        QFETCH(bool, closed);
        QFETCH(bool, saved);

        Shell shell;
        // "afile" is a plain file, so "afile/mine.bmp" under it can never be written; this is the
        // path used for the locked rows.
        QVERIFY(QFile(shell.path(QStringLiteral("afile"))).open(QIODevice::WriteOnly));
        const QString fullPath = path.isEmpty()    ? QString()
                                 : path == "locked" ? shell.path(QStringLiteral("afile/mine.bmp"))
                                                    : shell.path(path);
        frmPaint* paint = shell.document(patternImage(8, 8), fullPath);
        paint->document().Dirty = dirty;
        for (const QString& answer : dialog)
            shell.fake.fileDialogs.answers << (answer.isEmpty() ? QString() : shell.path(answer));
        shell.fake.prompts.answers = answers;

        shell.files->Close();

        QCOMPARE(shell.promptKinds(), asked);
        if (!asked.isEmpty()) {
            QCOMPARE(shell.fake.prompts.calls[0].title, QStringLiteral("The image has been changed"));
            QCOMPARE(shell.fake.prompts.calls[0].text,
                     QStringLiteral("Save changes?\n\nDo you wish to save changes you have made to this image?"));
        }
        if (asked.contains(Kind::YesNoError)) {
            QCOMPARE(shell.fake.prompts.calls.last().title, QStringLiteral("Save failed."));
            QCOMPARE(shell.fake.prompts.calls.last().text, QStringLiteral("Save failed.\n\nClose anyway?"));
        }
        // The dialog is opened only for a pathless document after Yes.
        QCOMPARE(shell.fake.fileDialogs.calls.size(), dialog.size());
        QCOMPARE(shell.openDocuments(), closed ? 0 : 1);
        if (!closed)
            QVERIFY(paint->document().Dirty);
        // The file expected is the one the dialog chose, if any, else the document's own path. For
        // example, "Yes with a path saves there" has no dialog answer, so it checks mine.bmp,
        // which must then load.
        const QString written = dialog.value(0).isEmpty() ? fullPath : shell.path(dialog.value(0));
        QCOMPARE(!written.isEmpty() && loadPicture(written).ok(), saved);
    }

    // The file dialogs open in the folder of the last picture opened or saved through one
    // of them, and in the program's folder before any; a file chosen but not opened or not
    // written does not count.
    void dialogsOpenWhereTheLastPictureOpenedOrSavedLies_data()
    {
        QTest::addColumn<QString>("command"); // "Open", "Save As", or the close prompt's save
        QTest::addColumn<QString>("chosen");  // in the dialog; "" for Cancel
        QTest::addColumn<bool>("moves");      // the dialogs then open in the chosen file's folder
        QTest::newRow("a picture opened") << "Open" << "second/picture.bmp" << true;
        QTest::newRow("a file that is no picture") << "Open" << "second/broken.bmp" << false;
        QTest::newRow("a file that is gone") << "Open" << "second/gone.bmp" << false;
        QTest::newRow("Open cancelled") << "Open" << "" << false;
        QTest::newRow("saved under a new name") << "Save As" << "second/saved.bmp" << true;
        QTest::newRow("a save that could not be written") << "Save As" << "second/a file/saved.bmp" << false;
        QTest::newRow("Save As cancelled") << "Save As" << "" << false;
        QTest::newRow("saved on closing") << "Close" << "second/closing.bmp" << true;
        QTest::newRow("not written on closing") << "Close" << "second/a file/closing.bmp" << false;
    }
    void dialogsOpenWhereTheLastPictureOpenedOrSavedLies()
    {
        QFETCH(QString, command);
        QFETCH(QString, chosen);
        QFETCH(bool, moves);
        Shell shell;
        QVERIFY(QDir().mkpath(shell.path(QStringLiteral("first"))));
        QVERIFY(QDir().mkpath(shell.path(QStringLiteral("second"))));
        QVERIFY(patternImage(8, 8).save(shell.path(QStringLiteral("first/start.bmp")), "BMP"));
        QVERIFY(patternImage(8, 8).save(shell.path(QStringLiteral("second/picture.bmp")), "BMP"));
        QFile broken(shell.path(QStringLiteral("second/broken.bmp")));
        // A file with a bitmap name whose contents do not load.
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("BM not a picture") > 0);
        broken.close();
        // "second/a file" is a plain file, so saving beneath it fails.
        QFile notAFolder(shell.path(QStringLiteral("second/a file")));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        FakeFileDialogs& dialogs = shell.fake.fileDialogs;

        dialogs.answers << shell.path(QStringLiteral("first/start.bmp"));
        shell.files->Open();
        QVERIFY(ActiveDocument(*shell.area));
        // Before any picture is opened or saved, the dialog opens in the program's folder as the
        // fake reports it.
        QCOMPARE(dialogs.calls.last().folder, shell.fake.folder());

        dialogs.answers << (chosen.isEmpty() ? QString() : shell.path(chosen));
        if (command == "Open") {
            shell.files->Open();
        } else if (command == "Save As") {
            shell.files->SaveAs();
        } else {
            // A new, changed, untitled document goes in front, so Close asks about it and then
            // needs the dialog. The two Yes answers mean save, then close anyway if the write
            // fails.
            shell.document(patternImage(8, 8))->document().Dirty = true;
            shell.fake.prompts.answers = {PromptAnswer::Yes, PromptAnswer::Yes}; // save; close anyway
            shell.files->Close();
        }

        // This cancelled Open only records where the dialog opened.
        dialogs.answers << QString();
        shell.files->Open();
        // For example, "a file that is gone" names second/gone.bmp, which never exists, so the
        // dialog stays in "first".
        QCOMPARE(dialogs.calls.last().folder, shell.path(moves ? QStringLiteral("second") : QStringLiteral("first")));
    }

    void shutdownStopsAtTheFirstRefusal()
    {
        Shell shell;
        frmPaint* behind = shell.document(patternImage(8, 8));
        // The later document goes in front and is asked about first.
        frmPaint* front = shell.document(patternImage(9, 9));
        behind->document().Dirty = true;
        front->document().Dirty = true;
        QPointer<frmPaint> frontAlive(front);

        // The front one: discard. The one behind: save, cancel the dialog, do not close anyway.
        shell.fake.prompts.answers = {PromptAnswer::No, PromptAnswer::Yes, PromptAnswer::No};
        shell.fake.fileDialogs.answers << QString();
        // The front one is discarded and closed. The one behind asks to save, the dialog is
        // cancelled and close anyway is refused, so the whole close reports false and stops there.
        QVERIFY(!CloseAllDocuments(*shell.area));
        QCOMPARE(shell.openDocuments(), 1);
        // The QPointer goes null once the front window is deleted, after openDocuments on the line
        // before has flushed the pending deletions.
        QVERIFY(!frontAlive);
        QCOMPARE(ActiveDocument(*shell.area), behind);
        QVERIFY(behind->document().Dirty);
        QCOMPARE(shell.fake.prompts.calls.size(), 3);

        shell.fake.prompts.answers = {PromptAnswer::No};
        QVERIFY(CloseAllDocuments(*shell.area));
        QCOMPARE(shell.openDocuments(), 0);
        // The second pass asks only about the one left, and No closes it: four questions in all.
        QCOMPARE(shell.fake.prompts.calls.size(), 4);
    }

    void ctrlWClosesTheCurrentDocument()
    {
        Shell shell;
        QAction close(QStringLiteral("&Close"));
        close.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
        QObject::connect(&close, &QAction::triggered, [&] { shell.files->Close(); });
        // The shortcut sits on the main window, not on the document.
        shell.main.addAction(&close);
        frmPaint* paint = shell.document(patternImage(8, 8));
        // A window shortcut fires only while its window is active, so the test waits for that
        // before pressing the key.
        QVERIFY(QTest::qWaitForWindowActive(&shell.main));
        paint->setFocus();
        // The key goes to the canvas inside a subwindow, and the shortcut still reaches the main
        // window's action.
        QTest::keyClick(paint->PaintArea, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(shell.openDocuments(), 0);
    }

    void commandsWithoutADocumentDoNothing()
    {
        Shell shell;
        EditCommands edit(*shell.area, shell.fake.prompts);
        shell.files->Save();
        shell.files->SaveAs();
        shell.files->Close();
        edit.Undo();
        QVERIFY(shell.fake.fileDialogs.calls.isEmpty());
        QVERIFY(shell.fake.prompts.calls.isEmpty());
        // With nothing open, closing every document succeeds at once.
        QVERIFY(CloseAllDocuments(*shell.area));
    }

    void undoActsOnTheCurrentDocument()
    {
        Shell shell;
        EditCommands edit(*shell.area, shell.fake.prompts);
        frmPaint* paint = shell.document(patternImage(8, 8));
        Document& doc = paint->document();
        const QImage before = doc.Buffer.image();
        doc.TakeUndoSnapshot();
        doc.Buffer.SetPixelV(1, 1, 0x0000FF);
        edit.Undo();
        QCOMPARE(doc.Buffer.image(), before);
        // The changed flag is set after Undo even though the pixels are back as before.
        QVERIFY(doc.Dirty);
    }
};

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
