#include "DocumentArea.h"
#include "FakePlatform.h"
#include "FilterFixture.h"

#include "document/frmPaint.h"
#include "raster/Picture.h"
#include "shell/FileCommands.h"
#include "shell/FilterCommand.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

// Opening a picture, and taking a filter's result, when memory runs short. The build runs
// this test with the sanitizers refusing any allocation larger than a few megabytes, so that a
// picture of 4500 x 4500 pixels (81 MB as the program holds it) no longer fits while the files
// that hold it can still be made.

namespace {

constexpr QSize Unfitting(4500, 4500);

#ifdef TARNWICK_SMALL_MEMORY_MB
constexpr size_t Cap = size_t(TARNWICK_SMALL_MEMORY_MB) << 20;
#else
constexpr size_t Cap = 0;
#endif

// Whether allocations larger than the cap fail here.
bool capInForce()
{
    if (Cap == 0)
        return false;
    void* probe = std::malloc(Cap + 1);
    std::free(probe);
    return probe == nullptr;
}

void putLE32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// A 24-bit black bitmap of `size`, its pixels a hole in the file that takes no room on disk.
void writeBlackBitmap(const QString& path, QSize size)
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::black);
    QByteArray header = bitmapBytes(one).left(54);
    const qint64 rowBytes = (qint64(size.width()) * 3 + 3) / 4 * 4;
    putLE32(header, 18, quint32(size.width()));
    putLE32(header, 22, quint32(size.height()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size() || !file.resize(54 + rowBytes * size.height()))
        qFatal("cannot write %s", qPrintable(path));
}

// A picture of `size` in a format that takes less memory than the program's, encoded.
void writeEncoded(const QString& path, QSize size, QImage::Format format, const char* kind)
{
    QImage picture(size, format);
    if (picture.isNull())
        qFatal("no memory for the %s fixture", kind);
    if (format == QImage::Format_Indexed8) {
        picture.setColorTable({qRgb(0, 0, 0), qRgb(250, 120, 10)});
        for (int y = 0; y < size.height(); ++y)
            std::memset(picture.scanLine(y), y % 2, size_t(size.width()));
    } else {
        picture.fill(qRgb(30, 140, 200));
    }
    QImageWriter writer(path, kind);
    if (!writer.write(picture))
        qFatal("cannot write the %s fixture: %s", kind, qPrintable(writer.errorString()));
}

// A GIF whose screen is `size`, with one pixel drawn.
void writeLargeGif(const QString& path, QSize size)
{
    QByteArray gif("GIF89a");
    gif.append(char(size.width() & 0xFF)).append(char(size.width() >> 8));
    gif.append(char(size.height() & 0xFF)).append(char(size.height() >> 8));
    gif.append(QByteArray::fromHex("800000" "ff0000" "0000ff"));
    gif.append(QByteArray::fromHex("2c" "00000000" "01000100" "00" "02" "02" "4c01" "00" "3b"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class OpenMemoryTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        if (!capInForce())
            QSKIP("needs the sanitizers' allocation cap the build sets for this test");
    }

    // A picture that does not fit in memory is refused with that reason, in every format:
    // where the picture as read cannot be had, and where its conversion to the program's
    // form cannot.
    void picturesThatDoNotFitAreRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("path");
        const QString bitmap = dir_.filePath(QStringLiteral("large.bmp"));
        writeBlackBitmap(bitmap, Unfitting);
        QTest::newRow("24-bit bitmap") << bitmap;
        const QString jpeg = dir_.filePath(QStringLiteral("large.jpg"));
        writeEncoded(jpeg, Unfitting, QImage::Format_RGB888, "jpeg");
        QTest::newRow("JPEG") << jpeg;
        const QString png = dir_.filePath(QStringLiteral("large.png"));
        writeEncoded(png, Unfitting, QImage::Format_Indexed8, "png");
        QTest::newRow("PNG of indexed colours") << png;
        const QString gif = dir_.filePath(QStringLiteral("large.gif"));
        writeLargeGif(gif, Unfitting);
        QTest::newRow("GIF") << gif;
    }
    void picturesThatDoNotFitAreRefusedWithTheReason()
    {
        QFETCH(QString, path);
        const LoadedPicture loaded = loadPicture(path);
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.image.isNull());
        QVERIFY2(loaded.error.contains(QStringLiteral("not enough memory")), qPrintable(loaded.error));
    }

    // File > Open of such a picture says why it failed, naming the file, and opens nothing;
    // the pictures already open stay as they were.
    void openSaysThereIsNotEnoughMemory()
    {
        DocumentArea shell;
        QImage kept(30, 20, QImage::Format_RGB32);
        kept.fill(qRgb(1, 2, 3));
        Surface keptSurface;
        QVERIFY(keptSurface.setImage(kept));
        frmPaint* other = shell.files->createDocument(QStringLiteral("kept"), keptSurface, QString());
        other->document().Dirty = true;
        const QString path = dir_.filePath(QStringLiteral("open.bmp"));
        writeBlackBitmap(path, Unfitting);

        shell.fake.fileDialogs.answers << path;
        shell.files->Open();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(shell.area->subWindowList().size(), 1);
        QCOMPARE(shell.fake.prompts.calls.size(), 1);
        QCOMPARE(shell.fake.prompts.calls[0].title, QStringLiteral("Open failed."));
        const QString text = shell.fake.prompts.calls[0].text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)) && text.contains(QStringLiteral("not enough memory")),
                 qPrintable(text));
        QCOMPARE(other->document().Buffer.image(), kept);
        QVERIFY(other->document().Dirty);
    }

    // A filter whose result does not fit in memory leaves the picture, its undo and its
    // changed flag as they were, says why, and leaves no file behind.
    void aFilterResultThatDoesNotFitLeavesThePicture()
    {
        FilterShell s;
        s.fake().makeFolder(QStringLiteral("filters"));
        writeBlackBitmap(s.fake().folder() + QStringLiteral("/result.bmp"), Unfitting);
        s.fake().makeScript(QStringLiteral("filters/large.exe"),
                            "#!/bin/sh\ncp --sparse=always \"$(dirname \"$0\")/../result.bmp\" \"$1\"\n");
        Document& doc = s.doc();
        const QImage image = doc.Buffer.image().copy();

        ApplyFilter(s.main(), QStringLiteral("large.exe"));

        QCOMPARE(doc.Buffer.image(), image);
        QVERIFY(!doc.Dirty);
        QVERIFY(!doc.hasUndoSnapshot());
        QCOMPARE(s.fake().prompts.calls.size(), 1);
        const QString text = s.fake().prompts.calls[0].text;
        QVERIFY2(text.contains(QStringLiteral("not enough memory")), qPrintable(text));
        QCOMPARE(s.fake().processes.calls.size(), 1);
        QVERIFY(!QFileInfo::exists(QFileInfo(s.fake().processes.calls[0].arguments[0]).path()));
    }

    // A picture whose conversion to the program's form cannot get its memory leaves the
    // surface as it was; one already in that form is taken as it is, without a copy.
    void surfacesTakePicturesWithoutCopies()
    {
        Surface surface(3, 2, 0x123456);
        const QImage before = surface.image();
        QImage indexed(7000, 7000, QImage::Format_Indexed8);
        QVERIFY(!indexed.isNull());
        indexed.setColorTable({qRgb(9, 9, 9)});
        QVERIFY(!surface.setImage(indexed));
        QCOMPARE(surface.image(), before);

        QImage ready(4000, 4000, QImage::Format_RGB32);
        ready.fill(Qt::red);
        ready.setDotsPerMeterX(3780);
        ready.setDotsPerMeterY(3780);
        QVERIFY(surface.setImage(ready));
        QCOMPARE(surface.image().constBits(), ready.constBits());
    }
};

QTEST_MAIN(OpenMemoryTest)
#include "tst_openmemory.moc"
