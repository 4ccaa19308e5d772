#include "GifFixture.h"

#include "raster/GifReader.h"
#include "raster/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using GifFixture::Gif;

namespace {

constexpr QRgb White = 0xFFFFFFFFu;
constexpr QRgb Black = 0xFF000000u;

QList<QRgb> spreadColours(int count)
{
    QList<QRgb> colours;
    for (int i = 0; i < count; ++i)
        colours.append(qRgb(i, (i * 7 + 40) % 256, 255 - i));
    return colours;
}

// Indexes below `colours` for a frame of `size`, of the given kind.
QList<int> noise(QSize size, int colours, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<int> indexes;
    for (int i = 0; i < size.width() * size.height(); ++i)
        indexes.append(int(random.bounded(colours)));
    return indexes;
}

QList<int> runs(QSize size, int colours)
{
    QList<int> indexes;
    for (int i = 0; i < size.width() * size.height(); ++i)
        indexes.append(i / 97 % colours);
    return indexes;
}

// Runs of one index, 1 to 400 long, by turns with stretches of noise: the strings of the
// data are short and long, many reaching over a row's end.
QList<int> patchwork(QSize size, int colours, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<int> indexes;
    const qsizetype count = qsizetype(size.width()) * size.height();
    while (indexes.size() < count) {
        const int length = 1 + int(random.bounded(400));
        const bool run = random.bounded(2) == 0;
        const int index = int(random.bounded(colours));
        for (int i = 0; i < length && indexes.size() < count; ++i)
            indexes.append(run ? index : int(random.bounded(colours)));
    }
    return indexes;
}

// A GIF whose one frame covers its screen, with a global table.
Gif fullFrame(QSize size, int colours, QList<int> indexes)
{
    Gif gif;
    gif.screen = size;
    gif.globalTable = spreadColours(colours);
    gif.frame = QRect(QPoint(0, 0), size);
    gif.indexes = std::move(indexes);
    return gif;
}

// The picture the GIF holds: its screen in the background colour (white where a colour is
// named transparent, black without a global table), its frame's pixels on it.
QImage expectedPicture(const Gif& gif)
{
    QRgb background = Black;
    if (gif.transparent >= 0)
        background = White;
    else if (!gif.globalTable.isEmpty())
        background = gif.background < gif.globalTable.size() ? gif.globalTable[gif.background] : White;
    QImage picture(gif.screen, QImage::Format_RGB32);
    picture.fill(background);
    const QList<QRgb>& table = gif.localTable.isEmpty() ? gif.globalTable : gif.localTable;
    const QList<int> rows = gif.interlaced ? GifFixture::interlacedRows(gif.frame.height()) : QList<int>();
    for (int i = 0; i < gif.indexes.size(); ++i) {
        const int row = i / gif.frame.width();
        const int x = gif.frame.left() + i % gif.frame.width();
        const int y = gif.frame.top() + (gif.interlaced ? rows[row] : row);
        const int index = gif.indexes[i];
        if (picture.rect().contains(x, y))
            picture.setPixel(x, y, index == gif.transparent ? White : index < table.size() ? table[index] : White);
    }
    return picture;
}

QImage readByQt(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Around a frame smaller than its screen lies the background colour of the global table,
// whatever table the frame has, white where a colour is named transparent and black
// without a global table; never what the memory held before (where Qt's reader differs).
void addFramesOnABackground()
{
    Gif gif;
    gif.screen = QSize(8, 8);
    gif.globalTable = {qRgb(200, 0, 0), qRgb(0, 0, 200)};
    gif.background = 1;
    gif.frame = QRect(2, 2, 4, 4);
    gif.localTable = {qRgb(10, 20, 30), qRgb(40, 50, 60), qRgb(70, 80, 90), qRgb(100, 110, 120)};
    gif.indexes = noise(QSize(4, 4), 4, 5);
    const auto add = [](const char* name, const Gif& gif) {
        QTest::newRow(name) << gif.file() << expectedPicture(gif) << false;
    };
    add("a frame with a table of its own", gif);
    Gif global = gif;
    global.localTable.clear();
    global.indexes = noise(QSize(4, 4), 2, 6);
    add("a frame with the global table", global);
    Gif transparent = gif;
    transparent.transparent = 2;
    add("a transparent colour named", transparent);
    Gif noGlobal = gif;
    noGlobal.globalTable.clear();
    add("no global table", noGlobal);
    Gif pastTheTable = gif;
    pastTheTable.background = 5;
    add("a background past the global table", pastTheTable);
    Gif overTheEdge = gif;
    overTheEdge.frame = QRect(6, 5, 4, 4);
    add("a frame reaching past the screen", overTheEdge);
    Gif noScreen = gif;
    noScreen.screen = QSize(0, 0);
    Gif noScreenExpected = noScreen;
    noScreenExpected.screen = QSize(6, 6); // the frame's extent
    QTest::newRow("a screen of no size") << noScreen.file() << expectedPicture(noScreenExpected) << false;
    Gif interlaced = gif;
    interlaced.frame = QRect(1, 0, 5, 8);
    interlaced.indexes = noise(QSize(5, 8), 4, 7);
    interlaced.interlaced = true;
    add("an interlaced frame", interlaced);
    Gif pastItsTable = gif;
    pastItsTable.rootBits = 3;
    pastItsTable.indexes = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
    add("indexes past the frame's table", pastItsTable);
}

// Frames larger than their screen, placed so that they reach past its right edge, its
// bottom, both, or lie beyond it, row by row and interlaced: the part on the screen is
// drawn as the data give it, whatever long strings of the data begin or end off the screen.
void addFramesReachingPastTheScreen()
{
    const struct {
        const char* name;
        QRect frame;
    } placements[] = {
        {"past the right edge", QRect(25, 3, 150, 20)},
        {"past the bottom", QRect(5, 12, 30, 90)},
        {"past both", QRect(12, 9, 150, 90)},
        {"over the whole screen", QRect(0, 0, 150, 90)},
        {"three columns, the last past the right edge", QRect(38, 0, 3, 90)},
        {"right of the screen", QRect(40, 0, 20, 20)},
        {"below the screen", QRect(0, 30, 20, 20)},
    };
    for (const auto& placement : placements) {
        for (const bool interlaced : {false, true}) {
            Gif gif;
            gif.screen = QSize(40, 30);
            gif.globalTable = spreadColours(16);
            gif.background = 3;
            gif.frame = placement.frame;
            gif.interlaced = interlaced;
            gif.indexes = patchwork(placement.frame.size(), 16, quint32(placement.frame.left() + placement.frame.top()));
            QTest::addRow("%s%s", placement.name, interlaced ? ", interlaced" : "")
                << gif.file() << expectedPicture(gif) << false;
        }
    }
}

// A GIF of two colours on `screen` whose frame is one run of index 0 (zeroRun).
Gif zeroRunGif(QSize screen, QRect frame, bool interlaced)
{
    Gif gif;
    gif.screen = screen;
    gif.globalTable = {qRgb(200, 0, 0), qRgb(0, 0, 200)};
    gif.background = 1;
    gif.frame = frame;
    gif.interlaced = interlaced;
    return gif;
}

// The picture of zeroRunGif: the frame's part of the screen in index 0's colour.
QImage zeroRunPicture(const Gif& gif)
{
    QImage picture(gif.screen, QImage::Format_RGB32);
    picture.fill(gif.globalTable[1]);
    const QRect covered = gif.frame.intersected(picture.rect());
    for (int y = covered.top(); y <= covered.bottom(); ++y)
        for (int x = covered.left(); x <= covered.right(); ++x)
            picture.setPixel(x, y, gif.globalTable[0]);
    return picture;
}

} // namespace

class GifReaderTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

    LoadedPicture load(const QByteArray& bytes)
    {
        const QString path = dir_.filePath(QStringLiteral("picture.gif"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
        file.close();
        return loadPicture(path);
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // Frames that cover their screen: the string table filling up and starting again, or kept
    // once full; long runs of one index; rows given interlaced. Qt's own reader, which decodes
    // such files well, reads each fixture as the same picture.
    void decodesEveryPixel_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<bool>("qtReadsItAlike");
        const auto add = [](const char* name, const Gif& gif) {
            QTest::newRow(name) << gif.file() << expectedPicture(gif) << true;
        };
        const QSize large(300, 200);
        add("noise of 256 colours, the table started again when full", fullFrame(large, 256, noise(large, 256, 1)));
        Gif kept = fullFrame(large, 256, noise(large, 256, 2));
        kept.coding.clearWhenFull = false;
        add("noise of 256 colours, the table kept when full", kept);
        add("runs of one index", fullFrame(large, 16, runs(large, 16)));
        add("two colours", fullFrame(QSize(13, 7), 2, noise(QSize(13, 7), 2, 3)));
        add("one pixel", fullFrame(QSize(1, 1), 2, {1}));
        Gif interlaced = fullFrame(QSize(23, 37), 8, noise(QSize(23, 37), 8, 4));
        interlaced.interlaced = true;
        add("interlaced", interlaced);
        addFramesOnABackground();
        addFramesReachingPastTheScreen();
    }
    void decodesEveryPixel()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, picture);
        QFETCH(bool, qtReadsItAlike);
        if (qtReadsItAlike)
            QCOMPARE(readByQt(bytes), picture); // the fixture is a GIF as another reader reads it
        const LoadedPicture loaded = load(bytes);
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(loaded.image, picture);
    }

    // A GIF that ends before its first frame is whole, or whose frame's data end before the
    // frame is full, is refused as cut short: so is one cut and closed again with a
    // terminator and a trailer. One whose structure or codes are no GIF's is refused as
    // damaged.
    void refusedWithTheReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        Gif gif;
        gif.screen = QSize(20, 10);
        gif.globalTable = spreadColours(16);
        gif.frame = QRect(0, 0, 20, 10);
        gif.localTable = spreadColours(8);
        gif.indexes = noise(QSize(20, 10), 8, 8);
        const QByteArray codes = GifFixture::compressed(gif.indexes, gif.codeRootBits(), {true, false});
        const QString cut = QStringLiteral("cut short");
        QTest::newRow("cut in the global table") << gif.file().left(20) << cut;
        QTest::newRow("cut before the frame") << gif.head().left(13 + 48) << cut;
        QTest::newRow("cut in the frame's descriptor") << gif.head().left(13 + 48 + 5) << cut;
        QTest::newRow("cut in the frame's table") << gif.head().chopped(5) << cut;
        QTest::newRow("cut before the frame's data") << gif.head().chopped(1) << cut;
        QTest::newRow("cut in the frame's data") << gif.head() + gif.data().left(40) << cut;
        QTest::newRow("cut after the data, before their terminator") << gif.head() + gif.data().chopped(1) << cut;
        QTest::newRow("data ended and closed early")
            << gif.head() + GifFixture::subBlocks(codes.left(codes.size() / 2)) + char(0x3B) << cut;
        Gif short_ = gif;
        short_.indexes = gif.indexes.mid(0, 150);
        QTest::newRow("an end code before the frame is full") << short_.file() << cut;

        // Cut or damaged where the frame lies off its screen.
        const Gif offScreen = zeroRunGif(QSize(8, 8), QRect(0, 0, 300, 300), false);
        const int rootBits = offScreen.codeRootBits();
        const QByteArray zeros = GifFixture::zeroRun(300 * 300, rootBits);
        QTest::newRow("an end code before the frame is full, off the screen")
            << offScreen.head() + GifFixture::subBlocks(GifFixture::zeroRun(300 * 200, rootBits)) + char(0x3B) << cut;
        QTest::newRow("cut in the frame's data, off the screen")
            << offScreen.head() + GifFixture::subBlocks(zeros.left(zeros.size() / 2), false) << cut;
        QTest::newRow("data ended and closed early, off the screen")
            << offScreen.head() + GifFixture::subBlocks(zeros.left(zeros.size() / 2)) + char(0x3B) << cut;

        const QString damaged = QStringLiteral("damaged");
        const QByteArray damagedZeros = GifFixture::zeroRun(300 * 200, rootBits, GifFixture::RunEnd::Damaged);
        QTest::newRow("a code that names no string, off the screen")
            << offScreen.head() + GifFixture::subBlocks(damagedZeros) + char(0x3B) << damaged;
        const Gif offScreenInterlaced = zeroRunGif(QSize(8, 8), QRect(0, 0, 300, 300), true);
        QTest::newRow("a code that names no string, off the screen, interlaced")
            << offScreenInterlaced.head() + GifFixture::subBlocks(damagedZeros) + char(0x3B) << damaged;
        const Gif small = fullFrame(QSize(4, 4), 4, noise(QSize(4, 4), 4, 9));
        // With root bits 2 the first codes are 3 bits wide: clear (4), then 7, which is no
        // string yet.
        QTest::newRow("a code past the table") << small.head() + GifFixture::subBlocks(QByteArray::fromHex("3c")) + char(0x3B)
                                               << damaged;
        Gif wide = small;
        wide.rootBits = 12;
        QTest::newRow("codes wider than twelve bits") << wide.file() << damaged;
        // Clear (512), then 300, which names no colour: indexes have eight bits.
        const QByteArray nineBitRoots = QByteArray::fromHex("474946383961" "01000100" "000000" "2c" "00000000" "01000100"
                                                            "00" "09" "04" "00b21420" "00" "3b");
        QTest::newRow("indexes of nine bits") << nineBitRoots << damaged;
        const QByteArray beforeAnyFrame = small.head().left(13 + 12);
        QTest::newRow("the trailer before any frame") << beforeAnyFrame + char(0x3B) << damaged;
        QTest::newRow("junk before any frame") << beforeAnyFrame + "junk" << damaged;
    }
    void refusedWithTheReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const LoadedPicture loaded = load(bytes);
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.image.isNull());
        QVERIFY2(loaded.error.contains(reason), qPrintable(loaded.error));
    }

    // A frame far larger than its screen costs what the screen needs, not what the frame
    // does: each string worked out index by index puts a pixel on the picture, so no more
    // than 4096 indexes (the longest string there can be) are worked out for each pixel of
    // the picture. The frames, up to 65535 pixels a side, are one run of index 0 in strings
    // as long as they can be.
    void framesFarLargerThanTheScreenCostWhatTheScreenNeeds_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("interlaced");
        const QRect largest(0, 0, 65535, 65535);
        QTest::newRow("65535 x 65535 on one pixel") << QSize(1, 1) << largest << false;
        QTest::newRow("65535 x 65535 on one pixel, interlaced") << QSize(1, 1) << largest << true;
        QTest::newRow("65535 x 65535 from inside the screen") << QSize(8, 8) << QRect(5, 6, 65535, 65535) << false;
        QTest::newRow("65535 x 65535 right of the screen") << QSize(8, 8) << QRect(8, 0, 65535, 65535) << false;
        QTest::newRow("65535 wide on one column") << QSize(1, 16) << QRect(0, 0, 65535, 16) << false;
        QTest::newRow("65535 wide on one column, interlaced") << QSize(1, 16) << QRect(0, 0, 65535, 64) << true;
        QTest::newRow("65535 tall on one row") << QSize(16, 1) << QRect(0, 0, 16, 65535) << false;
        QTest::newRow("65535 tall on eight rows, interlaced") << QSize(4, 8) << QRect(0, 0, 4, 65535) << true;
    }
    void framesFarLargerThanTheScreenCostWhatTheScreenNeeds()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, frame);
        QFETCH(bool, interlaced);
        const Gif gif = zeroRunGif(screen, frame, interlaced);
        const qint64 framePixels = qint64(frame.width()) * frame.height();
        QBuffer file;
        file.setData(gif.head() + GifFixture::subBlocks(GifFixture::zeroRun(framePixels, gif.codeRootBits())) + char(0x3B));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const GifPicture picture = readGif(file);
        QCOMPARE(picture.outcome, GifPicture::Outcome::Read);
        QCOMPARE(picture.image, zeroRunPicture(gif));
        const qint64 screenPixels = qint64(screen.width()) * screen.height();
        QVERIFY2(picture.pixelsWorkedOut <= 4096 * screenPixels,
                 qPrintable(QStringLiteral("%1 indexes worked out").arg(picture.pixelsWorkedOut)));
    }
};

QTEST_GUILESS_MAIN(GifReaderTest)
#include "tst_gifreader.moc"
