#include "raster/JpegReaderWatch.h"
#include "raster/Picture.h"
#include "raster/PictureFile.h"
#include "raster/PixelMemory.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

quint32 le32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

quint16 le16(const QByteArray& bytes, int at)
{
    return quint16(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8));
}

void setLE32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

void setLE16(QByteArray& bytes, int at, quint16 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

// A picture whose every pixel differs from its neighbours.
QImage patternImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 40 % 256, y * 70 % 256, (x * 13 + y * 29) % 256));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("could not encode a %s fixture", format);
    return bytes;
}

// A GIF with a two-colour table (red, blue) and one 1x1 frame per given colour index,
// on a logical screen of the given size.
QByteArray gifBytes(int screenWidth, int screenHeight, const QList<int>& frames)
{
    QByteArray gif("GIF89a");
    gif.resize(10);
    setLE16(gif, 6, quint16(screenWidth));
    setLE16(gif, 8, quint16(screenHeight));
    gif.append(char(0x80)); // global colour table of two entries
    gif.append(char(0));    // background index
    gif.append(char(0));    // aspect
    gif.append(QByteArray::fromHex("ff0000" "0000ff"));
    for (int index : frames) {
        gif.append(QByteArray::fromHex("2c" "00000000" "01000100" "00"));
        // LZW, code size 2: clear, the index, end.
        gif.append(char(2));
        gif.append(char(2));
        gif.append(char(0x04 | (index << 3) | 0x40));
        gif.append(char(0x01));
        gif.append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}

// The JPEG with a small JPEG of its own (a thumbnail, as cameras write them) in an Exif
// segment right after the start marker.
QByteArray withThumbnail(const QByteArray& jpeg)
{
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(qRgb(200, 0, 0));
    const QByteArray thumbnail = encoded(small, "JPEG");
    const QByteArray payload = QByteArray("Exif\0\0", 6) + thumbnail;
    QByteArray segment = QByteArray::fromHex("ffe1");
    segment.append(char((payload.size() + 2) >> 8));
    segment.append(char((payload.size() + 2) & 0xFF));
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

// A JPEG written as a sequence of scans that each add detail.
QByteArray progressiveJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        qFatal("could not encode a progressive JPEG fixture");
    return bytes;
}

// The JPEG cut halfway through the compressed data of its last scan, with the end-of-image
// marker after the cut.
QByteArray cutInLastScanWithEndMarker(const QByteArray& jpeg)
{
    const qsizetype scan = jpeg.lastIndexOf(QByteArray::fromHex("ffda"));
    if (scan < 0)
        qFatal("a JPEG fixture without a scan");
    const qsizetype dataStart = scan + 2 + ((quint8(jpeg[scan + 2]) << 8) | quint8(jpeg[scan + 3]));
    return jpeg.left((dataStart + jpeg.size() - 2) / 2) + QByteArray::fromHex("ffd9");
}

// The progressive JPEG cut inside the tables just before its last scan, with the end-of-image
// marker after the cut: its earlier scans are whole.
QByteArray cutBeforeLastScanWithEndMarker(const QByteArray& jpeg)
{
    return jpeg.left(jpeg.lastIndexOf(QByteArray::fromHex("ffda")) - 4) + QByteArray::fromHex("ffd9");
}

// The header of a 24-bit bitmap that claims the given size, with no pixels after it.
QByteArray bitmapHeaderClaiming(int width, int height)
{
    QByteArray bytes = bitmapBytes(patternImage(1, 1)).left(54);
    setLE32(bytes, 18, quint32(width));
    setLE32(bytes, 22, quint32(height));
    return bytes;
}

// The colour the colour table of an indexed fixture gives index i.
QRgb tableColour(int index)
{
    return qRgb(index * 16 % 256, 255 - index, 40);
}

// A full colour table of tableColour for `bits` bits a pixel, entries of 4 bytes (3 in the
// 12-byte header's bitmaps).
QByteArray colourTable(int bits, int entryBytes = 4)
{
    QByteArray table;
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb colour = tableColour(i);
        table.append(char(qBlue(colour)));
        table.append(char(qGreen(colour)));
        table.append(char(qRed(colour)));
        if (entryBytes == 4)
            table.append(char(0));
    }
    return table;
}

// A bitmap with the 40-byte header: `bits` bits a pixel, the given compression, then `table`
// (colour table or masks) and `pixels`, the offset of the pixels saying where they are.
QByteArray bitmapFile(int width, int height, int bits, int compression, const QByteArray& table,
                      const QByteArray& pixels)
{
    QByteArray bytes = bitmapHeaderClaiming(width, height) + table + pixels;
    setLE32(bytes, 2, quint32(bytes.size()));
    setLE32(bytes, 10, quint32(54 + table.size()));
    setLE16(bytes, 28, quint16(bits));
    setLE32(bytes, 30, quint32(compression));
    setLE32(bytes, 34, quint32(pixels.size()));
    setLE32(bytes, 46, bits <= 8 ? quint32(table.size() / 4) : 0);
    return bytes;
}

// The colour index of pixel (x, y) (y from the top) in an indexed fixture.
int fixtureIndex(int x, int y, int bits)
{
    return (x + 3 * y) % (1 << bits);
}

// The rows of an uncompressed picture of `bits` 1, 4 or 8 bits a pixel, bottom row first,
// each padded to four bytes, of fixtureIndex.
QByteArray indexedRows(int bits, int width, int height)
{
    const int rowBytes = (width * bits + 31) / 32 * 4;
    QByteArray rows(rowBytes * height, char(0));
    for (int y = 0; y < height; ++y) {
        char* row = rows.data() + (height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            const int shift = 8 - bits - bit % 8;
            row[bit / 8] = char(row[bit / 8] | (fixtureIndex(x, y, bits) << shift));
        }
    }
    return rows;
}

// An uncompressed bitmap of `bits` 1, 4 or 8 bits a pixel with a full colour table.
QByteArray indexedBitmap(int bits, int width, int height)
{
    return bitmapFile(width, height, bits, 0, colourTable(bits), indexedRows(bits, width, height));
}

// The same bitmap with the 12-byte header (16-bit sizes, colour entries of 3 bytes).
QByteArray coreHeaderBitmap(int bits, int width, int height)
{
    QByteArray header(26, char(0));
    header[0] = 'B';
    header[1] = 'M';
    setLE32(header, 14, 12);
    setLE16(header, 18, quint16(width));
    setLE16(header, 20, quint16(height));
    setLE16(header, 22, 1);
    setLE16(header, 24, quint16(bits));
    const QByteArray table = colourTable(bits, 3);
    QByteArray bytes = header + table + indexedRows(bits, width, height);
    setLE32(bytes, 2, quint32(bytes.size()));
    setLE32(bytes, 10, quint32(header.size() + table.size()));
    return bytes;
}

// The picture indexedBitmap and coreHeaderBitmap hold.
QImage indexedImage(int bits, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, tableColour(fixtureIndex(x, y, bits)));
    return image;
}

// A bitmap with the given offset of its pixels, and its last `chopped` bytes cut off.
QByteArray withPixelOffset(QByteArray bytes, quint32 offset, int chopped = 0)
{
    setLE32(bytes, 10, offset);
    bytes.chop(chopped);
    return bytes;
}

// A run-length bitmap of `bits` 8 or 4 bits a pixel and the given size, whose data are `runs`
// (written in hexadecimal), with a full colour table of tableColour.
QByteArray runLengthBitmap(int bits, int width, int height, const QByteArray& runs)
{
    return bitmapFile(width, height, bits, bits == 8 ? 1 : 2, colourTable(bits), QByteArray::fromHex(runs));
}

// Runs of whole pictures, 4 x 3 and 8-bit; 5 x 2 and 4-bit; each row ended, then the end mark.
const QByteArray Runs8 = "0401" "0000"         // bottom row: four of index 1
                         "0004" "02030402" "0000" // given one by one
                         "0205" "0206" "0001";  // top row, then the end of the bitmap
const QByteArray Runs4 = "0512" "0000"         // bottom row: 1 and 2 by turns
                         "0005" "34567000" "0001"; // five given one by one, padded

void appendBE16(QByteArray& bytes, int value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

// A segment of a JPEG: its marker, its length, its content.
QByteArray jpegSegment(int marker, const QByteArray& content)
{
    QByteArray segment;
    segment.append(char(0xFF));
    segment.append(char(marker));
    appendBE16(segment, int(content.size()) + 2);
    return segment + content;
}

// The tables of the hand-made JPEGs below: every coefficient quantised by 8; the one Huffman
// code of the DC table ("0") stands for a difference of seven bits, that of the AC table ("0")
// for the end of the block. So each block of 8 x 8 pixels of one level is two bytes: the
// code, its seven bits (64 or -64, for a level of 192 or 64), the end of the block, then
// ones to the byte's end.
QByteArray handMadeJpegTables()
{
    const QByteArray oneCode = QByteArray::fromHex("01") + QByteArray(15, char(0));
    return jpegSegment(0xDB, QByteArray(1, char(0)) + QByteArray(64, char(8)))
        + jpegSegment(0xC4, QByteArray(1, char(0x00)) + oneCode + char(7) + char(0x10) + oneCode + char(0));
}

QByteArray handMadeBlock(bool light)
{
    return QByteArray::fromHex(light ? "407f" : "3f7f");
}

// A baseline frame of 8 rows and `width` columns of the given components (1x1, table 0).
QByteArray handMadeFrame(int width, const QByteArray& components)
{
    QByteArray frame = QByteArray::fromHex("08");
    appendBE16(frame, 8);
    appendBE16(frame, width);
    frame.append(char(components.size()));
    for (char component : components)
        frame += QByteArray(1, component) + QByteArray::fromHex("1100");
    return jpegSegment(0xC0, frame);
}

QByteArray handMadeScan(char component)
{
    return jpegSegment(0xDA, QByteArray::fromHex("01") + component + QByteArray::fromHex("00" "00" "3f" "00"));
}

// A grey JPEG of blocks side by side, each light or dark, with a restart marker after every
// block.
QByteArray restartJpeg(const QList<bool>& light)
{
    QByteArray jpeg = QByteArray::fromHex("ffd8") + handMadeJpegTables() + handMadeFrame(8 * int(light.size()), "\x01");
    jpeg += jpegSegment(0xDD, QByteArray::fromHex("0001"));
    jpeg += handMadeScan(1);
    for (int block = 0; block < light.size(); ++block) {
        if (block > 0)
            jpeg += QByteArray::fromHex("ff") + char(0xD0 + (block - 1) % 8);
        jpeg += handMadeBlock(light[block]);
    }
    return jpeg + QByteArray::fromHex("ffd9");
}

// A colour JPEG of one block whose three components come in a scan each: light Y and Cb,
// dark Cr.
QByteArray componentScansJpeg()
{
    return QByteArray::fromHex("ffd8") + handMadeJpegTables() + handMadeFrame(8, "\x01\x02\x03") + handMadeScan(1)
        + handMadeBlock(true) + handMadeScan(2) + handMadeBlock(true) + handMadeScan(3) + handMadeBlock(false)
        + QByteArray::fromHex("ffd9");
}

// componentScansJpeg cut before its scan `scan` (from 1), with the end-of-image marker after
// the cut.
QByteArray componentScansJpegCutBefore(int scan)
{
    const QByteArray jpeg = componentScansJpeg();
    qsizetype at = -1;
    for (int i = 0; i < scan; ++i)
        at = jpeg.indexOf(QByteArray::fromHex("ffda"), at + 1);
    return jpeg.left(at) + QByteArray::fromHex("ffd9");
}

// The picture restartJpeg holds.
QImage restartJpegPicture(const QList<bool>& light)
{
    QImage picture(8 * int(light.size()), 8, QImage::Format_RGB32);
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < 8; ++y)
            picture.setPixel(x, y, light[x / 8] ? qRgb(192, 192, 192) : qRgb(64, 64, 64));
    return picture;
}

const QList<bool> RestartBlocks = {true, false, false, true, true, false, true, false, false, true};

// restartJpeg cut right before the restart marker that follows `blocks` blocks, with the
// end-of-image marker after the cut.
QByteArray restartJpegCutAfter(int blocks)
{
    const QByteArray jpeg = restartJpeg(RestartBlocks);
    const qsizetype firstBlock = jpeg.indexOf(QByteArray::fromHex("ffda")) + 2 + 8;
    return jpeg.left(firstBlock + 2 + 4 * (blocks - 1)) + QByteArray::fromHex("ffd9");
}

// The checksum of a PNG chunk's type and data (CRC-32).
quint32 pngChecksum(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A file of `size` bytes that begins with `head`, the rest of it a hole that reads as zeros
// and takes no room on the disk.
void writeSparse(const QString& path, const QByteArray& head, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head) != head.size() || !file.resize(size))
        qFatal("cannot make the sparse file %s", qPrintable(path));
}

const QString EndsEarlyText = QStringLiteral("The picture is cut short: the file ends before the picture does.");

// The logging category of Qt's JPEG reader, through which it tells of data that end early.
constexpr char JpegReaderCategory[] = "qt.gui.imageio.jpeg";

// A message that reached the handler the tests install.
struct HeardMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QMutex heardLock;
QList<HeardMessage> heardMessages;
QtMessageHandler handlerBeforeRecorder = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        const QMutexLocker lock(&heardLock);
        heardMessages.append({type, QByteArray(context.category), text});
    }
    handlerBeforeRecorder(type, context, text);
}

// The handler of Qt's messages while it lives: it keeps each message that reaches it and
// hands it on to the handler that was in place before, as a user's handler would.
class MessageRecorder {
public:
    MessageRecorder()
    {
        const QMutexLocker lock(&heardLock);
        heardMessages.clear();
        handlerBeforeRecorder = qInstallMessageHandler(recordMessage);
    }
    ~MessageRecorder() { qInstallMessageHandler(handlerBeforeRecorder); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The texts of the warnings of `category` heard so far.
    QStringList warningsOf(const char* category) const
    {
        const QMutexLocker lock(&heardLock);
        QStringList texts;
        for (const HeardMessage& message : std::as_const(heardMessages))
            if (message.type == QtWarningMsg && message.category == category)
                texts.append(message.text);
        return texts;
    }
    QList<HeardMessage> all() const
    {
        const QMutexLocker lock(&heardLock);
        return heardMessages;
    }
};

// Logging rules set as a program would set them, taken back when it goes.
class LoggingRules {
public:
    explicit LoggingRules(const QString& rules) { QLoggingCategory::setFilterRules(rules); }
    ~LoggingRules() { QLoggingCategory::setFilterRules(QString()); }
    LoggingRules(const LoggingRules&) = delete;
    LoggingRules& operator=(const LoggingRules&) = delete;
};

} // namespace

class PictureTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

    QByteArray read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }

    // Opens `bytes` written to a file `name` and expects them refused with a reason that
    // says `reason`.
    void refusedWithReason(const QString& name, const QByteArray& bytes, const QString& reason)
    {
        const LoadedPicture loaded = loadPicture(write(name, bytes));
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.image.isNull());
        QVERIFY2(loaded.error.contains(reason), qPrintable(loaded.error));
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void roundTripKeepsEveryPixel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("odd width, padded rows") << 5 << 3;
        QTest::newRow("width a multiple of four") << 8 << 2;
        QTest::newRow("one pixel") << 1 << 1;
    }
    void roundTripKeepsEveryPixel()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QImage original = patternImage(width, height);
        const QString path = dir_.filePath(QStringLiteral("round-%1x%2.bmp").arg(width).arg(height));
        QCOMPARE(saveBitmap(original, path), QString());

        const LoadedPicture loaded = loadPicture(path);
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image.format(), QImage::Format_RGB32);
        QCOMPARE(loaded.image.size(), original.size());
        QCOMPARE(loaded.image.dotsPerMeterX(), 3780);
        QCOMPARE(loaded.image.dotsPerMeterY(), 3780);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(loaded.image.pixel(x, y), original.pixel(x, y));
        QCOMPARE(read(path), bitmapBytes(original));
    }

    void bitmapHeaderAndRowLayout()
    {
        // 5 pixels of 3 bytes make 15; rows are padded to 16.
        const QImage image = patternImage(5, 3);
        const QByteArray bytes = bitmapBytes(image);
        QCOMPARE(bytes.size(), 54 + 16 * 3);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(le32(bytes, 2), quint32(bytes.size()));
        QCOMPARE(le32(bytes, 6), 0u);
        QCOMPARE(le32(bytes, 10), 54u);
        QCOMPARE(le32(bytes, 14), 40u);
        QCOMPARE(le32(bytes, 18), 5u);
        QCOMPARE(le32(bytes, 22), 3u); // positive: bottom-up
        QCOMPARE(le16(bytes, 26), quint16(1));
        QCOMPARE(le16(bytes, 28), quint16(24));
        QCOMPARE(le32(bytes, 30), 0u);
        QCOMPARE(le32(bytes, 34), 48u);
        QCOMPARE(le32(bytes, 38), 3780u);
        QCOMPARE(le32(bytes, 42), 3780u);
        QCOMPARE(le32(bytes, 46), 0u);
        QCOMPARE(le32(bytes, 50), 0u);
        for (int fileRow = 0; fileRow < 3; ++fileRow) {
            const int at = 54 + fileRow * 16;
            const int y = 2 - fileRow;
            for (int x = 0; x < 5; ++x) {
                const QRgb p = image.pixel(x, y);
                QCOMPARE(quint8(bytes[at + 3 * x]), quint8(qBlue(p)));
                QCOMPARE(quint8(bytes[at + 3 * x + 1]), quint8(qGreen(p)));
                QCOMPARE(quint8(bytes[at + 3 * x + 2]), quint8(qRed(p)));
            }
            QCOMPARE(bytes[at + 15], char(0));
        }
        QVERIFY(bitmapBytes(QImage()).isEmpty());
    }

    void formatComesFromTheContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRgb>("topLeft");
        QImage green(6, 4, QImage::Format_RGB32);
        green.fill(qRgb(0, 200, 0));
        QTest::newRow("PNG named .bmp") << "png.bmp" << encoded(green, "PNG") << QSize(6, 4) << qRgb(0, 200, 0);
        QTest::newRow("JPEG named .bmp") << "jpeg.bmp" << encoded(green, "JPEG") << QSize(6, 4) << qRgb(0, 200, 0);
        QTest::newRow("progressive JPEG") << "progressive.jpg" << progressiveJpeg(green) << QSize(6, 4)
                                          << qRgb(0, 200, 0);
        QTest::newRow("JPEG with a thumbnail") << "thumbnail.jpg" << withThumbnail(encoded(green, "JPEG")) << QSize(6, 4)
                                               << qRgb(0, 200, 0);
        QTest::newRow("bitmap named .gif") << "bitmap.gif" << bitmapBytes(green) << QSize(6, 4) << qRgb(0, 200, 0);
        QTest::newRow("GIF named .jpg") << "gif.jpg" << gifBytes(1, 1, {1}) << QSize(1, 1) << qRgb(0, 0, 255);
        QTest::newRow("GIF without a name ending") << "gif" << gifBytes(1, 1, {1}) << QSize(1, 1) << qRgb(0, 0, 255);
        QTest::newRow("GIF of two frames gives the first") << "frames.gif" << gifBytes(1, 1, {0, 1}) << QSize(1, 1)
                                                            << qRgb(255, 0, 0);
    }
    void formatComesFromTheContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QRgb, topLeft);
        const LoadedPicture loaded = loadPicture(write(name, bytes));
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image.size(), size);
        QCOMPARE(loaded.image.format(), QImage::Format_RGB32);
        QCOMPARE(loaded.image.dotsPerMeterX(), 3780);
        const QRgb p = loaded.image.pixel(0, 0);
        // JPEG is lossy: allow a little.
        QVERIFY2(qAbs(qRed(p) - qRed(topLeft)) <= 4 && qAbs(qGreen(p) - qGreen(topLeft)) <= 4
                     && qAbs(qBlue(p) - qBlue(topLeft)) <= 4,
                 qPrintable(QString::number(p, 16)));
    }

    // Whole run-length bitmaps open as the reader draws them, with every pixel defined: the
    // ones the runs skip or never reach before the end take colour index 0. A jump past the
    // top or the right edge stops at the top row or the last column and the runs go on from
    // there; runs past the right edge of the bottom row are cut there, while on a row above
    // they go on into the row below.
    // Each picture is given bottom-up and top-down (a negative height: the rows the runs
    // draw are turned over).
    void wholeRunLengthBitmapsOpen_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<QByteArray>("runs");
        QTest::addColumn<QStringList>("rows"); // colour indexes, top row first
        const auto add = [](const QString& name, int bits, QSize size, const QByteArray& runs, const QStringList& rows) {
            QTest::newRow(qPrintable(name)) << bits << size << false << runs << rows;
            QStringList turned = rows;
            std::reverse(turned.begin(), turned.end());
            QTest::newRow(qPrintable(name + QStringLiteral(", top-down"))) << bits << size << true << runs << turned;
        };
        add("8-bit, every kind of run", 8, QSize(4, 3), Runs8, {"5566", "2342", "1111"});
        add("8-bit, odd number given one by one", 8, QSize(3, 1), "0003070809000001", {"789"});
        add("8-bit, end of the bitmap at once", 8, QSize(4, 4), "0001", {"0000", "0000", "0000", "0000"});
        add("8-bit, end mark after the bottom row", 8, QSize(3, 3), "03050001", {"000", "000", "555"});
        add("8-bit, run past the right edge", 8, QSize(3, 2), "0501" "0000" "0202" "0001", {"220", "111"});
        add("8-bit, jump past the top, then the end mark", 8, QSize(3, 2), "0103" "00020105" "0001", {"000", "300"});
        add("8-bit, runs after a jump past the top", 8, QSize(4, 3), "0401" "0000" "00020005" "0407" "0001",
            {"7777", "0000", "1111"});
        add("8-bit, a run on the top row goes on into the row below", 8, QSize(2, 3),
            "0201" "0000" "00020005" "0609" "0001", {"99", "99", "11"});
        add("8-bit, pixels given one by one past the bottom row's edge, then the end mark", 8, QSize(2, 2),
            "0004" "0102" "0001", {"00", "12"});
        add("8-bit, every row ended, no end mark", 8, QSize(2, 2), "0201" "0000" "0202" "0000", {"22", "11"});
        add("4-bit, runs and given pixels", 4, QSize(5, 2), Runs4, {"34567", "12121"});
        add("4-bit, run past the right edge", 4, QSize(3, 1), "0612" "0001", {"121"});
        add("4-bit, jump up and right", 4, QSize(4, 2), "00020201" "0234" "0001", {"0034", "0000"});
    }
    void wholeRunLengthBitmapsOpen()
    {
        QFETCH(int, bits);
        QFETCH(QSize, size);
        QFETCH(bool, topDown);
        QFETCH(QByteArray, runs);
        QFETCH(QStringList, rows);
        QByteArray bytes = runLengthBitmap(bits, size.width(), size.height(), runs);
        if (topDown)
            setLE32(bytes, 22, quint32(-size.height()));
        const LoadedPicture loaded = loadPicture(write(QStringLiteral("runs.bmp"), bytes));
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image.size(), size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QCOMPARE(loaded.image.pixel(x, y), tableColour(QString(rows[y][x]).toInt(nullptr, 16)));
    }

    // A run-length bitmap whose data stop before the reader is done, that is before the end
    // mark and before the end of the top row, is refused as cut short, wherever the cut falls.
    void runLengthBitmapsCutShortAreRefused_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("runs");
        QTest::newRow("8-bit, no runs at all") << 8 << QSize(4, 3) << QByteArray();
        QTest::newRow("8-bit, one byte of runs") << 8 << QSize(4, 3) << Runs8.left(2);
        QTest::newRow("8-bit, after the bottom row's run") << 8 << QSize(4, 3) << Runs8.left(4);
        QTest::newRow("8-bit, after the bottom row's end") << 8 << QSize(4, 3) << Runs8.left(8);
        QTest::newRow("8-bit, inside pixels given one by one") << 8 << QSize(4, 3) << Runs8.left(14);
        QTest::newRow("8-bit, before the top row") << 8 << QSize(4, 3) << Runs8.left(24);
        QTest::newRow("8-bit, inside the top row") << 8 << QSize(4, 3) << Runs8.left(28);
        QTest::newRow("8-bit, inside the top row's last run") << 8 << QSize(4, 3) << Runs8.left(30);
        QTest::newRow("8-bit, inside a jump") << 8 << QSize(3, 2) << QByteArray("0103" "000201");
        QTest::newRow("8-bit, after a jump within the picture") << 8 << QSize(3, 2) << QByteArray("0103" "00020100");
        QTest::newRow("8-bit, after runs past the right edge") << 8 << QSize(3, 2) << QByteArray("0501");
        QTest::newRow("8-bit, top row full, no end of row or end mark") << 8 << QSize(2, 2)
                                                                        << QByteArray("0201" "0000" "0202");
        QTest::newRow("8-bit, right after a jump past the top") << 8 << QSize(3, 2) << QByteArray("0103" "00020105");
        QTest::newRow("8-bit, inside the runs after a jump past the top")
            << 8 << QSize(4, 3) << QByteArray("0401" "0000" "00020005" "0207");
        QTest::newRow("8-bit, after a run from the top row into the row below")
            << 8 << QSize(2, 3) << QByteArray("0201" "0000" "00020005" "0609");
        QTest::newRow("4-bit, after the bottom row") << 4 << QSize(5, 2) << Runs4.left(8);
        QTest::newRow("4-bit, inside pixels given one by one") << 4 << QSize(5, 2) << Runs4.left(14);
    }
    void runLengthBitmapsCutShortAreRefused()
    {
        QFETCH(int, bits);
        QFETCH(QSize, size);
        QFETCH(QByteArray, runs);
        refusedWithReason(QStringLiteral("short runs.bmp"), runLengthBitmap(bits, size.width(), size.height(), runs),
                          QStringLiteral("cut short"));
    }

    // Runs cut where a command ends and closed again with the end mark are whole runs of a
    // smaller picture; the sizes the headers give, of the runs or of the file, which are the
    // whole picture's, tell that the file is cut short.
    void runLengthBitmapsCutAndClosedAreRefused_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("runs");
        QTest::addColumn<int>("kept"); // bytes of runs before the cut
        QTest::addColumn<bool>("runsCounted"); // the info header counts the runs' bytes
        for (const bool counted : {true, false}) {
            const QString by = counted ? QStringLiteral(", the runs counted") : QStringLiteral(", the file's size alone");
            QTest::newRow(qPrintable("8-bit, after the bottom row" + by)) << 8 << QSize(4, 3) << Runs8 << 4 << counted;
            QTest::newRow(qPrintable("8-bit, before the top row" + by)) << 8 << QSize(4, 3) << Runs8 << 12 << counted;
            QTest::newRow(qPrintable("4-bit, after the bottom row" + by)) << 4 << QSize(5, 2) << Runs4 << 4 << counted;
        }
    }
    void runLengthBitmapsCutAndClosedAreRefused()
    {
        QFETCH(int, bits);
        QFETCH(QSize, size);
        QFETCH(QByteArray, runs);
        QFETCH(int, kept);
        QFETCH(bool, runsCounted);
        QByteArray whole = runLengthBitmap(bits, size.width(), size.height(), runs);
        if (!runsCounted)
            setLE32(whole, 34, 0);
        QVERIFY(loadPicture(write(QStringLiteral("whole runs.bmp"), whole)).ok());
        const qsizetype pixels = whole.size() - QByteArray::fromHex(runs).size();
        const QByteArray cut = whole.left(pixels + kept) + QByteArray::fromHex("0001");
        refusedWithReason(QStringLiteral("closed runs.bmp"), cut, QStringLiteral("cut short"));
    }

    // Files cut short that a reader decodes without an error, with pixels that are not the
    // file's, are refused as cut short: an uncompressed bitmap too short for the rows the
    // reader takes, from its pixel offset or, where the offset lies before it, from the end
    // of the header, masks and colour table; and a JPEG whose compressed data stop early,
    // which the reader decodes with the missing part grey and reports only in a warning,
    // or which is cut inside the segments between two scans, which the reader takes as its
    // end, even when an end-of-image marker follows the cut.
    void picturesCutShortAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray eightBit = indexedBitmap(8, 16, 12); // 192 bytes of pixels after 1078
        QTest::newRow("8-bit bitmap, offset 0") << withPixelOffset(eightBit, 0, 100);
        QTest::newRow("8-bit bitmap, offset inside the colour table") << withPixelOffset(eightBit, 600, 100);
        QTest::newRow("8-bit bitmap, offset inside the header, one byte short") << withPixelOffset(eightBit, 20, 1);
        QTest::newRow("4-bit bitmap, offset inside the header") << withPixelOffset(indexedBitmap(4, 16, 12), 30, 50);
        QTest::newRow("1-bit bitmap, offset 0") << withPixelOffset(indexedBitmap(1, 16, 12), 0, 40);
        QTest::newRow("bitmap with the 12-byte header, offset 0") << withPixelOffset(coreHeaderBitmap(4, 16, 12), 0, 50);
        QTest::newRow("24-bit bitmap, offset 0") << withPixelOffset(bitmapBytes(patternImage(16, 12)), 0, 50);
        // The reader takes the three masks from the first 12 bytes of pixels, so the last row
        // is 12 bytes short.
        QTest::newRow("16-bit bitmap in bit fields without their masks")
            << bitmapFile(16, 12, 16, 3, QByteArray(), QByteArray(32 * 12, char(0x55)));
        const QImage picture = patternImage(64, 48);
        QTest::newRow("baseline JPEG") << cutInLastScanWithEndMarker(encoded(picture, "JPEG"));
        QTest::newRow("progressive JPEG") << cutInLastScanWithEndMarker(progressiveJpeg(picture));
        QTest::newRow("progressive JPEG, cut in the tables before its last scan")
            << cutBeforeLastScanWithEndMarker(progressiveJpeg(picture));
        QTest::newRow("JPEG with restart markers, cut before one") << restartJpegCutAfter(3);
        QTest::newRow("JPEG with restart markers, cut before the last") << restartJpegCutAfter(9);
        QTest::newRow("JPEG of a scan a component, cut before the second") << componentScansJpegCutBefore(2);
        QTest::newRow("JPEG of a scan a component, cut before the third") << componentScansJpegCutBefore(3);
    }
    void picturesCutShortAreRefused()
    {
        QFETCH(QByteArray, bytes);
        refusedWithReason(QStringLiteral("cut short"), bytes, QStringLiteral("cut short"));
    }

    // The whole hand-made JPEGs that the cut-short table cuts open with their pixels.
    void handMadeJpegsOpen()
    {
        const LoadedPicture restarts = loadPicture(write(QStringLiteral("restarts.jpg"), restartJpeg(RestartBlocks)));
        QVERIFY2(restarts.ok(), qPrintable(restarts.error));
        QCOMPARE(restarts.image, restartJpegPicture(RestartBlocks));

        const LoadedPicture scans = loadPicture(write(QStringLiteral("scans.jpg"), componentScansJpeg()));
        QVERIFY2(scans.ok(), qPrintable(scans.error));
        QCOMPARE(scans.image.size(), QSize(8, 8));
        // Y 192, Cb 192, Cr 64 in RGB.
        const QRgb colour = scans.image.pixel(3, 5);
        QVERIFY2(qAbs(qRed(colour) - 102) <= 1 && qAbs(qGreen(colour) - 216) <= 1 && qBlue(colour) == 255,
                 qPrintable(QString::number(colour, 16)));
    }

    // Qt's JPEG reader tells of data that end early only in a warning of its logging category.
    // Whatever the user's logging rules, that warning is heard and the picture refused; it
    // reaches the user's handler only where the rules let it through, and once the picture is
    // read the category is as the rules say.
    void cutJpegsAreRefusedWhateverTheLoggingRules_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::newRow("the rules the program started with") << QString();
        QTest::newRow("every Qt category off") << "qt.*=false";
        QTest::newRow("every category off") << "*=false";
        QTest::newRow("the reader's warnings off") << "qt.gui.imageio.jpeg.warning=false";
        QTest::newRow("every Qt category off but the reader's warnings")
            << "qt.*=false\nqt.gui.imageio.jpeg.warning=true";
    }
    void cutJpegsAreRefusedWhateverTheLoggingRules()
    {
        QFETCH(QString, rules);
        const LoggingRules userRules(rules);
        QLoggingCategory madeBefore(JpegReaderCategory);
        const bool shown = madeBefore.isWarningEnabled(); // as Qt's rules answer for the reader's category
        const QStringList cut = {
            write(QStringLiteral("cut in the scan.jpg"), cutInLastScanWithEndMarker(encoded(patternImage(64, 48), "JPEG"))),
            write(QStringLiteral("end for a restart.jpg"), restartJpegCutAfter(3)),
        };
        {
            const MessageRecorder recorder;
            for (const QString& path : cut) {
                const LoadedPicture loaded = loadPicture(path);
                QCOMPARE(loaded.error, EndsEarlyText);
                QVERIFY(loaded.image.isNull());
            }
            QCOMPARE(recorder.warningsOf(JpegReaderCategory).size(), shown ? cut.size() : 0);
        }
        QCOMPARE(madeBefore.isWarningEnabled(), shown);
        QCOMPARE(QLoggingCategory(JpegReaderCategory).isWarningEnabled(), shown);
    }

    // Rules given in the environment are kept alike: the program run with the reader's
    // warnings silenced there refuses the cut pictures and prints none of the reader's texts.
    void loggingRulesOfTheEnvironmentAreKeptToo()
    {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.*=false"));
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("cutJpegsAreRefusedWhateverTheLoggingRules:the rules the program started with")});
        QVERIFY(run.waitForFinished(120'000));
        const QByteArray output = run.readAllStandardOutput() + run.readAllStandardError();
        // Its own report tells, not its exit status: that also carries the leak check at the
        // end of the run, whose tracer fails there at times under these rules (the leaks of
        // the same case are checked in this run).
        QVERIFY2(output.contains("PASS   : PictureTest::cutJpegsAreRefusedWhateverTheLoggingRules("), output.constData());
        QVERIFY2(!output.contains("FAIL!"), output.constData());
        QVERIFY2(!output.contains("JPEG data") && !output.contains("JPEG file"), output.constData());
    }

    // Pictures read on several threads at once are each heard, and once the last is read the
    // rules are as they were.
    void cutJpegsAreRefusedOnSeveralThreadsAtOnce()
    {
        const LoggingRules userRules(QStringLiteral("qt.*=false"));
        QLoggingCategory madeBefore(JpegReaderCategory);
        const QString cut =
            write(QStringLiteral("cut on threads.jpg"), cutInLastScanWithEndMarker(encoded(patternImage(64, 48), "JPEG")));
        const QString restart = write(QStringLiteral("restart on threads.jpg"), restartJpegCutAfter(3));
        const QString whole = write(QStringLiteral("whole on threads.jpg"), encoded(patternImage(64, 48), "JPEG"));
        std::atomic<int> misread {0};
        {
            const MessageRecorder recorder;
            std::vector<std::thread> threads;
            for (int t = 0; t < 4; ++t)
                threads.emplace_back([&] {
                    for (int i = 0; i < 6; ++i) {
                        misread += loadPicture(cut).error != EndsEarlyText;
                        misread += !loadPicture(whole).ok();
                        misread += loadPicture(restart).error != EndsEarlyText;
                    }
                });
            for (std::thread& thread : threads)
                thread.join();
            QCOMPARE(recorder.warningsOf(JpegReaderCategory), QStringList());
        }
        QCOMPARE(misread.load(), 0);
        QVERIFY(!madeBefore.isWarningEnabled());
    }

    // While the reader is watched, every message of another category reaches the user's
    // handler as it was given, and what the rules silence stays silent.
    void otherMessagesPassUntouchedWhileTheReaderIsWatched()
    {
        const LoggingRules userRules(QStringLiteral("qt.*=false"));
        QLoggingCategory own("tarnwick.picturetest");
        QLoggingCategory silenced("qt.gui.imageio");
        const MessageRecorder recorder;
        {
            const JpegReaderWatch watch;
            qCWarning(own, "a warning of its own");
            qCDebug(own, "a note of its own");
            QVERIFY(!silenced.isWarningEnabled());
            qCWarning(silenced, "silenced by the rules");
        }
        const QList<HeardMessage> heard = recorder.all();
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard[0].type, QtWarningMsg);
        QCOMPARE(heard[0].category, QByteArray("tarnwick.picturetest"));
        QCOMPARE(heard[0].text, QStringLiteral("a warning of its own"));
        QCOMPARE(heard[1].type, QtDebugMsg);
        QCOMPARE(heard[1].category, QByteArray("tarnwick.picturetest"));
        QCOMPARE(heard[1].text, QStringLiteral("a note of its own"));
    }

    // A file that only begins like a JPEG is told from where its segments stop making sense,
    // never from its end: with no frame header before that (text or zeros after the start
    // mark or after a segment, the end mark, a scan before any frame), it is not a picture;
    // after a frame header, its data are damaged. A file of 20 GB that goes on with zeros is
    // told alike.
    void filesThatOnlyBeginLikeAJpegAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size"); // the file's size, the bytes followed by a hole of zeros
        QTest::addColumn<QString>("error");
        const QString notAPicture = QStringLiteral("The file is not a picture that can be read.");
        const QString damaged = QStringLiteral("The picture cannot be read: its data are damaged.");
        const QByteArray start = QByteArray::fromHex("ffd8");
        const QByteArray end = QByteArray::fromHex("ffd9");
        const QByteArray application = jpegSegment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
        const QByteArray zeros(64 * 1024, char(0));
        const qint64 Huge = qint64(20) << 30;
        const auto add = [](const QByteArray& name, const QByteArray& bytes, const QString& error, qint64 size = 0) {
            QTest::newRow(name.constData()) << bytes << std::max<qint64>(size, bytes.size()) << error;
        };
        add("the start mark, then text", start + "A few words, and no picture.\n", notAPicture);
        add("the start mark, then the end mark", start + end, notAPicture);
        add("the start mark, then zeros", start + zeros, notAPicture);
        add("the start mark, then 20 GB of zeros", start, notAPicture, Huge);
        add("an application segment, then zeros", start + application + zeros, notAPicture);
        add("an application segment, then 20 GB of zeros", start + application, notAPicture, Huge);
        add("a reserved marker after the start mark", start + QByteArray::fromHex("ff02") + zeros, notAPicture);
        add("a second start mark", start + start + application + zeros, notAPicture);
        add("tables, then the end mark", start + handMadeJpegTables() + end, notAPicture);
        // 0xC4 (Huffman tables), 0xC8 and 0xCC (arithmetic conditioning) begin no frame.
        add("tables, then zeros", start + handMadeJpegTables() + zeros, notAPicture);
        add("a 0xC8 segment, then zeros", start + jpegSegment(0xC8, QByteArray(4, char(1))) + zeros, notAPicture);
        add("a 0xCC segment, then zeros", start + jpegSegment(0xCC, QByteArray::fromHex("0010")) + zeros, notAPicture);
        add("a scan before any frame",
            start + handMadeJpegTables() + handMadeScan(1) + handMadeBlock(true) + end, notAPicture);
        for (const int marker : {0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC7, 0xC9, 0xCB, 0xCD, 0xCF}) {
            QByteArray frame = handMadeFrame(8, "\x01");
            frame[1] = char(marker);
            const QByteArray head = start + handMadeJpegTables() + frame;
            const QByteArray name = "frame header 0x" + QByteArray::number(marker, 16).toUpper();
            add(name + ", then zeros", head + zeros, damaged);
            add(name + ", then text", head + "A few words.", damaged);
        }
        add("a frame header, then 20 GB of zeros", start + handMadeJpegTables() + handMadeFrame(8, "\x01"), damaged, Huge);
        add("a scan's data ended by a reserved marker",
            start + handMadeJpegTables() + handMadeFrame(8, "\x01") + handMadeScan(1) + handMadeBlock(true)
                + QByteArray::fromHex("ff02") + end,
            damaged);
    }
    void filesThatOnlyBeginLikeAJpegAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, error);
        const QString path = dir_.filePath(QStringLiteral("begins like a JPEG.jpg"));
        writeSparse(path, bytes, size);
        const LoadedPicture loaded = loadPicture(path);
        QFile::remove(path);
        QCOMPARE(loaded.error, error);
        QVERIFY(loaded.image.isNull());
    }

    // A JPEG cut anywhere is refused as cut short, also with the end mark put back after a cut
    // inside a segment. (Put back after whole segments before the frame header, it makes a file
    // with no frame, which is no picture.)
    void jpegsCutAnywhereAreCutShort_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = encoded(patternImage(40, 30), "JPEG");
        const QByteArray end = QByteArray::fromHex("ffd9");
        const qsizetype frame = jpeg.indexOf(QByteArray::fromHex("ffc0"));
        const qsizetype scan = jpeg.indexOf(QByteArray::fromHex("ffda"));
        const qsizetype scanData = scan + 2 + ((quint8(jpeg[scan + 2]) << 8) | quint8(jpeg[scan + 3]));
        struct Cut {
            const char* name;
            qsizetype at;
            bool inSegment; // a cut inside a segment, which the end mark put after it does not make whole
        };
        const QList<Cut> cuts = {
            {"right after the start mark", 2, false},
            {"between a marker's 0xFF and its code", 3, false},
            {"inside the first segment's length", 5, true},
            {"inside the first segment", 10, true},
            {"right before the frame header", frame, false},
            {"inside the frame header", frame + 6, true},
            {"inside the scan header", scan + 5, true},
            {"right after the scan header", scanData, false},
            {"inside the compressed data", (scanData + jpeg.size()) / 2, false},
            {"right before the end mark", jpeg.size() - 2, false},
            {"inside the end mark", jpeg.size() - 1, false},
        };
        for (const Cut& cut : cuts) {
            QTest::newRow(cut.name) << jpeg.left(cut.at);
            if (cut.inSegment)
                QTest::newRow(qPrintable(QStringLiteral("%1, the end mark after the cut").arg(cut.name)))
                    << jpeg.left(cut.at) + end;
        }
    }
    void jpegsCutAnywhereAreCutShort()
    {
        QFETCH(QByteArray, bytes);
        const LoadedPicture loaded = loadPicture(write(QStringLiteral("cut.jpg"), bytes));
        QCOMPARE(loaded.error, EndsEarlyText);
        QVERIFY(loaded.image.isNull());
    }

    // Whole JPEGs with what may stand between their segments open as the same JPEG without it:
    // fill bytes before a marker, a comment, a restart marker between segments.
    void jpegsWithFillBytesAndCommentsOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = encoded(patternImage(40, 30), "JPEG");
        const qsizetype frame = jpeg.indexOf(QByteArray::fromHex("ffc0"));
        const QByteArray fill = QByteArray::fromHex("ffff");
        QTest::newRow("fill bytes before the first segment") << jpeg.left(2) + fill + jpeg.mid(2);
        QTest::newRow("fill bytes before the frame header") << jpeg.left(frame) + fill + jpeg.mid(frame);
        QTest::newRow("fill bytes before the end mark") << jpeg.chopped(2) + fill + jpeg.right(2);
        QTest::newRow("a comment before the frame header")
            << jpeg.left(frame) + jpegSegment(0xFE, "made for a test") + jpeg.mid(frame);
        QTest::newRow("a restart marker before the frame header")
            << jpeg.left(frame) + QByteArray::fromHex("ffd0") + jpeg.mid(frame);
    }
    void jpegsWithFillBytesAndCommentsOpen()
    {
        QFETCH(QByteArray, bytes);
        const LoadedPicture plain =
            loadPicture(write(QStringLiteral("plain.jpg"), encoded(patternImage(40, 30), "JPEG")));
        QVERIFY2(plain.ok(), qPrintable(plain.error));
        const LoadedPicture loaded = loadPicture(write(QStringLiteral("with more.jpg"), bytes));
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image, plain.image);
    }

    // A bitmap the reader would take at another size than its header gives, or whose colour
    // table cannot be what it says, is refused with what is wrong.
    void bitmapsWithSizesOrTablesTheyCannotHaveAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QString size = QStringLiteral("at the size its header gives");
        QTest::newRow("12-byte header, 65535 rows") << coreHeaderBitmap(4, 4, 65535) << size;
        QTest::newRow("12-byte header, 32768 columns") << coreHeaderBitmap(1, 32768, 2) << size;
        // An 8-bit bitmap of 16 x 12 whose table of 16 colours is followed by its pixels, the
        // offset saying so, but which claims more colours.
        QByteArray twoHundred = bitmapFile(16, 12, 8, 0, colourTable(4), indexedRows(8, 16, 12));
        setLE32(twoHundred, 46, 200);
        QTest::newRow("200 colours claimed, 16 in the file") << twoHundred << "colour table of 200 colours does not fit";
        QByteArray thousand = twoHundred;
        setLE32(thousand, 46, 1000);
        QTest::newRow("1000 colours claimed") << thousand << "colour table of 1000 colours is larger";
    }
    void bitmapsWithSizesOrTablesTheyCannotHaveAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        refusedWithReason(QStringLiteral("declared.bmp"), bytes, reason);
    }

    // Header fields at the ends of their ranges are refused with what is wrong with them, and
    // working out the sizes they declare overflows nothing (the sanitizers stop at an
    // overflow): sizes far past any picture, top-down heights of the most rows a header can
    // give, the most bits a pixel, the most colours, pixels that begin as far on as a header
    // can put them, headers and runs of the most bytes.
    void bitmapHeadersAtTheirExtremesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        constexpr int Most = std::numeric_limits<qint32>::max();
        constexpr int Least = std::numeric_limits<qint32>::min();
        constexpr quint32 AllOnes = 0xFFFFFFFFu;
        const auto header = [](int width, int height, int bits) {
            QByteArray bytes = bitmapHeaderClaiming(width, height);
            setLE16(bytes, 28, quint16(bits));
            return bytes;
        };
        const auto with = [](QByteArray bytes, int at, quint32 value) {
            setLE32(bytes, at, value);
            return bytes;
        };
        QTest::newRow("2147483647 x 2147483647 at 24 bits")
            << header(Most, Most, 24) << "too large: 2147483647 x 2147483647 pixels";
        QTest::newRow("2147483647 x 2147483647 at 32 bits, pixels at byte 2147483647")
            << with(header(Most, Most, 32), 10, quint32(Most)) << "too large: 2147483647 x 2147483647 pixels";
        QTest::newRow("2147483647 columns, one row") << header(Most, 1, 24) << "too large: 2147483647 x 1 pixels";
        QTest::newRow("one column, 2147483647 rows") << header(1, Most, 24) << "too large: 1 x 2147483647 pixels";
        QTest::newRow("2147483647 columns, 2147483648 rows top-down")
            << header(Most, Least, 24) << "too large: 2147483647 x 2147483648 pixels";
        QTest::newRow("32000 columns, 2147483648 rows top-down")
            << header(32000, Least, 32) << "too large: 32000 x 2147483648 pixels";
        QTest::newRow("2147483647 x 2147483647 at 65535 bits")
            << header(Most, Most, 65535) << "too large: 2147483647 x 2147483647 pixels";
        QTest::newRow("-2147483648 columns") << header(Least, 16, 24) << "cannot be read";
        QTest::newRow("32000 x 32000 at 65535 bits") << header(32000, 32000, 65535) << "too large: 32000 x 32000 pixels";
        QTest::newRow("16 x 16 at 65535 bits") << header(16, 16, 65535) << "file ends before its last row";
        QTest::newRow("4294967295 colours at 8 bits")
            << with(header(16, 16, 8), 46, AllOnes) << "colour table of 4294967295 colours is larger";
        QTest::newRow("4294967295 colours at 1 bit, 2147483647 x 2147483647")
            << with(header(Most, Most, 1), 46, AllOnes) << "colour table of 4294967295 colours is larger";
        QTest::newRow("pixels at byte 2147483647") << with(header(16, 16, 24), 10, quint32(Most))
                                                   << "file ends before its last row";
        QTest::newRow("pixels at byte 4294967295") << with(header(16, 16, 24), 10, AllOnes)
                                                   << "file ends before its last row";
        QTest::newRow("a header of 2147483647 bytes")
            << with(header(32000, 32000, 24), 14, quint32(Most)) << "cannot be read";
        QTest::newRow("runs of 4294967295 bytes in a file of as many")
            << with(with(with(header(16, 16, 8), 30, 1), 34, AllOnes), 2, AllOnes) << "cut short";
    }
    void bitmapHeadersAtTheirExtremesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        refusedWithReason(QStringLiteral("extreme.bmp"), bytes, reason);
    }

    // A file is read as it is decoded, never whole first: a 20 GB file that is no picture is
    // refused from its first bytes, and one that begins as a bitmap opens with the rows the
    // bitmap takes from it.
    void hugeFilesAreNeverReadWhole()
    {
        constexpr qint64 Huge = qint64(20) << 30;
        const QString zeros = dir_.filePath(QStringLiteral("disk image.jpg"));
        writeSparse(zeros, QByteArray(), Huge);
        const LoadedPicture none = loadPicture(zeros);
        QVERIFY(!none.ok());
        QVERIFY2(none.error.contains(QStringLiteral("not a picture")), qPrintable(none.error));

        const QString bitmap = dir_.filePath(QStringLiteral("bitmap and more.bmp"));
        writeSparse(bitmap, bitmapHeaderClaiming(4000, 3000), Huge);
        const LoadedPicture opened = loadPicture(bitmap);
        QVERIFY2(opened.ok(), qPrintable(opened.error));
        QImage black(4000, 3000, QImage::Format_RGB32);
        black.fill(Qt::black);
        QCOMPARE(opened.image, black);
        QFile::remove(zeros);
        QFile::remove(bitmap);
    }

    // A file that another program cuts short while it is read gives what it still holds,
    // and says so, rather than stopping the program.
    void aFileCutWhileItIsReadSaysSo()
    {
        const QString path = write(QStringLiteral("shrinking.bmp"), QByteArray(300'000, 'x'));
        PictureFile file;
        QCOMPARE(file.openFile(path), QString());
        QCOMPARE(file.size(), 300'000);
        QCOMPARE(file.read(100), QByteArray(100, 'x'));
        QVERIFY(!file.cutMeanwhile());
        QVERIFY(QFile::resize(path, 150'000));
        QCOMPARE(file.read(200'000), QByteArray(149'900, 'x'));
        QVERIFY(file.cutMeanwhile());
        QCOMPARE(file.readError(), QString());
    }

    // Whole bitmaps whose pixel offset lies inside the header or the colour table open with
    // their own pixels.
    void bitmapsWithTheirOffsetInsideTheHeaderOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("picture");
        QTest::newRow("8-bit, offset 0") << withPixelOffset(indexedBitmap(8, 16, 12), 0) << indexedImage(8, 16, 12);
        QTest::newRow("8-bit, offset inside the colour table") << withPixelOffset(indexedBitmap(8, 16, 12), 600)
                                                               << indexedImage(8, 16, 12);
        QTest::newRow("4-bit, offset inside the header") << withPixelOffset(indexedBitmap(4, 16, 12), 30)
                                                         << indexedImage(4, 16, 12);
        QTest::newRow("1-bit, offset 0") << withPixelOffset(indexedBitmap(1, 16, 12), 0) << indexedImage(1, 16, 12);
        QTest::newRow("12-byte header, offset 0") << withPixelOffset(coreHeaderBitmap(4, 16, 12), 0)
                                                  << indexedImage(4, 16, 12);
        QTest::newRow("24-bit, offset 0") << withPixelOffset(bitmapBytes(patternImage(16, 12)), 0)
                                          << patternImage(16, 12);
    }
    void bitmapsWithTheirOffsetInsideTheHeaderOpen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, picture);
        const LoadedPicture loaded = loadPicture(write(QStringLiteral("offset.bmp"), bytes));
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image, picture);
    }

    // A PNG of 16-bit RGB samples with one colour named transparent opens with its own
    // colours, that colour white; every pixel is the file's whatever the memory held.
    void sixteenBitPngWithATransparentColourOpens()
    {
        QImage picture(3, 2, QImage::Format_RGBX64);
        const QList<QRgba64> colours = {QRgba64::fromRgba64(0x1234, 0x5678, 0x9ABC, 0xFFFF),
                                        QRgba64::fromRgba64(0, 0, 0, 0xFFFF),
                                        QRgba64::fromRgba64(0xFFFF, 0x8000, 0x0101, 0xFFFF),
                                        QRgba64::fromRgba64(0x0101, 0x0202, 0x0303, 0xFFFF),
                                        QRgba64::fromRgba64(0, 0, 0, 0xFFFF),
                                        QRgba64::fromRgba64(0x4000, 0x4000, 0x4000, 0xFFFF)};
        for (int i = 0; i < colours.size(); ++i)
            picture.setPixelColor(i % 3, i / 3, QColor::fromRgba64(colours[i]));
        const QByteArray png = encoded(picture, "PNG");
        // A tRNS chunk naming black, right after the header.
        QByteArray chunk = QByteArray::fromHex("00000006" "74524e53" "000000000000");
        const quint32 crc = pngChecksum(chunk.mid(4));
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.append(char((crc >> shift) & 0xFF));
        const qsizetype afterHeader = 8 + 8 + 13 + 4;
        const QByteArray keyed = png.left(afterHeader) + chunk + png.mid(afterHeader);

        const LoadedPicture loaded = loadPicture(write(QStringLiteral("keyed.png"), keyed));
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QImage expected = picture.convertToFormat(QImage::Format_RGB32);
        expected.setPixel(1, 0, qRgb(255, 255, 255));
        expected.setPixel(1, 1, qRgb(255, 255, 255));
        QCOMPARE(loaded.image, expected);
    }

    void transparencyIsLaidOnWhite()
    {
        QImage image(3, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(0, 0, 0, 0));
        image.setPixel(1, 0, qRgba(255, 0, 0, 255));
        image.setPixel(2, 0, qRgba(0, 0, 255, 128));
        const LoadedPicture loaded = loadPicture(write(QStringLiteral("alpha.png"), encoded(image, "PNG")));
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image.format(), QImage::Format_RGB32);
        QCOMPARE(loaded.image.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(loaded.image.pixel(1, 0), qRgb(255, 0, 0));
        const QRgb half = loaded.image.pixel(2, 0);
        QVERIFY(qAbs(qRed(half) - 127) <= 1 && qAbs(qGreen(half) - 127) <= 1 && qBlue(half) == 255);
    }

    void unreadableFilesGiveAnError_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray bitmap = bitmapBytes(patternImage(40, 30));
        const QByteArray png = encoded(patternImage(40, 30), "PNG");
        QByteArray badChecksum = png;
        badChecksum[20] = char(badChecksum[20] ^ 0x55); // inside the header chunk
        QTest::newRow("empty file") << "empty.bmp" << QByteArray();
        QTest::newRow("not a picture") << "text.bmp" << QByteArray("just some words, nothing more\n");
        // Text that a cut leaves readable: not read at all.
        QTest::newRow("X bitmap") << "lines.xbm"
                                  << QByteArray("#define t_width 8\n#define t_height 2\nstatic unsigned char t_bits[] = {\n"
                                                "0xff, 0x81 };\n");
        QTest::newRow("bitmap cut short") << "short.bmp" << bitmap.left(bitmap.size() / 2);
        QTest::newRow("bitmap header only") << "header.bmp" << bitmap.left(54);
        QTest::newRow("PNG cut short") << "short.png" << png.left(png.size() / 2);
        QTest::newRow("PNG with a broken header chunk") << "broken.png" << badChecksum;
        const QByteArray jpeg = encoded(patternImage(40, 30), "JPEG");
        QTest::newRow("JPEG cut in its header") << "short.jpg" << jpeg.left(200);
        QTest::newRow("JPEG cut in its pixels") << "pixels.jpg" << jpeg.left(jpeg.size() - 40);
        const QByteArray camera = withThumbnail(jpeg);
        QTest::newRow("JPEG with a thumbnail, cut in its pixels") << "camera.jpg" << camera.left(camera.size() - 40);
        QTest::newRow("GIF cut short") << "short.gif" << gifBytes(1, 1, {1}).left(20);
        // Without its trailer and the last data sub-block's end.
        QTest::newRow("GIF cut in its pixels") << "pixels.gif" << gifBytes(1, 1, {1}).chopped(2);
    }
    void unreadableFilesGiveAnError()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = write(name, bytes);
        const LoadedPicture loaded = loadPicture(path);
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.image.isNull());
        QVERIFY(!loaded.error.isEmpty());
        QVERIFY2(!loaded.error.contains(path), qPrintable(loaded.error)); // the caller names the file
    }

    void missingFilesNameTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no such file") << "nothing-here.bmp";
    }
    void missingFilesNameTheReason()
    {
        QFETCH(QString, name);
        const QString path = dir_.filePath(name);
        const LoadedPicture loaded = loadPicture(path);
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.image.isNull());
        QVERIFY2(!loaded.error.contains(path), qPrintable(loaded.error));
        QFile file(path);
        QVERIFY(!file.open(QIODevice::ReadOnly));
        QVERIFY2(loaded.error.contains(file.errorString()), qPrintable(loaded.error));
    }

    // Only files are read: a folder, a pipe or a device is refused at once, before anything
    // is read from it (a pipe nobody writes to would keep the reader waiting, a device such
    // as /dev/zero never ends), with the reason.
    void onlyFilesAreRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        const QString pipe = dir_.filePath(QStringLiteral("pipe.bmp"));
        if (!QFileInfo::exists(pipe) && mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
            qFatal("cannot make the named pipe %s", qPrintable(pipe));
        QTest::newRow("a folder") << dir_.path() << "it is a folder";
        QTest::newRow("a named pipe nobody writes to") << pipe << "it is not a file";
        QTest::newRow("a device that never ends") << "/dev/zero" << "it is not a file";
    }
    void onlyFilesAreRead()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const LoadedPicture loaded = loadPicture(path);
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.image.isNull());
        QVERIFY2(loaded.error.contains(reason), qPrintable(loaded.error));
        QVERIFY2(!loaded.error.contains(path), qPrintable(loaded.error));
    }

    void oversizedPicturesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("bitmap 40000 wide") << "wide.bmp" << bitmapHeaderClaiming(40000, 10);
        QTest::newRow("bitmap 10 x 40000, bottom-up") << "tall.bmp" << bitmapHeaderClaiming(10, 40000);
        QTest::newRow("bitmap 20000 x 20000") << "square.bmp" << bitmapHeaderClaiming(20000, 20000);
        QTest::newRow("GIF screen 40000 wide") << "wide.gif" << gifBytes(40000, 10, {1});
        QTest::newRow("GIF screen 20000 x 20000") << "square.gif" << gifBytes(20000, 20000, {1});
    }
    void oversizedPicturesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        refusedWithReason(name, bytes, QStringLiteral("too large"));
    }

    void largePictureWithinTheLimitsLoads()
    {
        // 9000 x 9000 decodes into more memory than Qt allows a reader by default.
        const LoadedPicture loaded = loadPicture(write(QStringLiteral("large.gif"), gifBytes(9000, 9000, {1})));
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image.size(), QSize(9000, 9000));
        QCOMPARE(loaded.image.pixel(0, 0), qRgb(0, 0, 255));
        QCOMPARE(loaded.image.pixel(8999, 8999), qRgb(255, 0, 0)); // the background colour
    }

    void failedSaveLeavesTheOldFile_data()
    {
        QTest::addColumn<bool>("diskFull"); // else memory is short
        QTest::newRow("the disk is full") << true;
        QTest::newRow("memory is short") << false;
    }
    void failedSaveLeavesTheOldFile()
    {
        QFETCH(bool, diskFull);
        const QString path = write(QStringLiteral("old.bmp"), QByteArray("old bytes"));
        QString error;
        if (diskFull) {
            // Writing stops with an error after a few kilobytes, as on a full disk.
            rlimit previous {};
            QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
            rlimit small = previous;
            small.rlim_cur = 4096;
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
            error = saveBitmap(patternImage(200, 200), path);
            setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, previousHandler);
        } else {
            // Less than one row of the file.
            const ScarcePixelMemory scarce(200 * 3 - 1);
            error = saveBitmap(patternImage(200, 200), path);
            QCOMPARE(error, QStringLiteral("There is not enough memory to save the picture."));
        }

        QVERIFY(!error.isEmpty());
        QVERIFY2(!error.contains(path), qPrintable(error));
        QCOMPARE(read(path), QByteArray("old bytes"));
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("old.bmp*")}, QDir::Files | QDir::Hidden),
                 QStringList {QStringLiteral("old.bmp")});
    }

    void saveFailsWhereNothingCanBeWritten()
    {
        const QString missingFolder = dir_.filePath(QStringLiteral("no-such-folder/x.bmp"));
        QVERIFY(!saveBitmap(patternImage(2, 2), missingFolder).isEmpty());
        QVERIFY(!QFile::exists(missingFolder));

        QVERIFY(!saveBitmap(QImage(), dir_.filePath(QStringLiteral("null.bmp"))).isEmpty());
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("null.bmp"))));
    }

    void saveIntoReadOnlyPlacesFails()
    {
        QTemporaryDir locked;
        const QString path = locked.filePath(QStringLiteral("old.bmp"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old bytes");
        }
        QFile::setPermissions(path, QFile::ReadOwner);
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        const bool enforced = !QFileInfo(locked.path()).isWritable();
        const QString error = enforced ? saveBitmap(patternImage(4, 4), path) : QString();
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!enforced)
            QSKIP("file permissions do not bind this user");
        QVERIFY(!error.isEmpty());
        QVERIFY2(!error.contains(path), qPrintable(error));
        QCOMPARE(read(path), QByteArray("old bytes"));
    }
};

QTEST_GUILESS_MAIN(PictureTest)
#include "tst_picture.moc"
