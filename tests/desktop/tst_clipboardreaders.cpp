#include "platform/QtClipboard.h"
#include "raster/PixelMemory.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <optional>

namespace {

const char* const ReaderOption = "--read-clipboard";

// Another program on the desktop: writes what the clipboard holds in `format` to its output.
int readClipboard(int argc, char** argv, const QString& format)
{
    QGuiApplication application(argc, argv);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QByteArray bytes = data ? data->data(format) : QByteArray();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return 0;
}

// What another program reads from the clipboard in `format`, while this one serves it.
QByteArray readByAnotherProgram(const QString& format)
{
    QProcess reader;
    reader.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ReaderOption), format});
    if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 20000))
        qWarning("the reader did not end");
    return reader.readAllStandardOutput();
}

// Pixels that do not compress: the picture's PNG is larger than a kilobyte.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    return image;
}

} // namespace

// Other programs on the desktop (a clipboard manager does it after every copy) ask for the
// picture this program copied.
class ClipboardReadersTest : public QObject {
    Q_OBJECT
private slots:
    // They get it as PNG or BMP; when the memory to encode it cannot be had they get
    // nothing, and this program goes on, its own paste still reading the picture.
    void anotherProgramAsksForThePicture_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("memory");
        QTest::newRow("PNG") << "png" << true;
        QTest::newRow("BMP") << "bmp" << true;
        QTest::newRow("PNG without the memory to encode it") << "png" << false;
    }

    void anotherProgramAsksForThePicture()
    {
        QFETCH(QString, format);
        QFETCH(bool, memory);
        QtClipboard clipboard;
        const QImage picture = noise(64, 48);
        clipboard.setBitmap(picture);

        QByteArray read;
        {
            std::optional<ScarcePixelMemory> scarce;
            if (!memory)
                scarce.emplace(1024);
            read = readByAnotherProgram(QStringLiteral("image/") + format);
        }

        if (memory) {
            QImage decoded;
            QVERIFY(decoded.loadFromData(read, format.toLatin1().toUpper().constData()));
            QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), picture);
        } else {
            QCOMPARE(read.size(), 0);
        }
        QVERIFY(clipboard.hasBitmap());
        QCOMPARE(clipboard.bitmap().image, picture);
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], ReaderOption) == 0)
        return readClipboard(argc, argv, QString::fromLocal8Bit(argv[2]));
    QApplication application(argc, argv);
    ClipboardReadersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clipboardreaders.moc"
