// Figures of opening pictures from files of 4096 x 4096 pixels, and a GIF whose frame is far
// larger than its screen.

#include "Figures.h"

#include "GifFixture.h"

#include "raster/Picture.h"

#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>


namespace {

// A picture of every 24-bit colour once: 4096 x 4096 is 2^24 pixels.
QImage everyColour()
{
    QImage picture(kImageSide, kImageSide, QImage::Format_RGB32);
    for (int y = 0; y < kImageSide; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < kImageSide; ++x)
            row[x] = 0xFF000000u | static_cast<quint32>(y * kImageSide + x);
    }
    return picture;
}

// Opens the picture written to a file `name` by `write` (given the file's path), once an
// iteration.
template <typename Write>
void openFile(benchmark::State& state, const char* name, Write write)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!folder.isValid() || !write(path)) {
        state.SkipWithError("cannot write the picture");
        return;
    }
    for (auto _ : state) {
        const LoadedPicture loaded = loadPicture(path);
        if (!loaded.ok()) {
            state.SkipWithError(qPrintable(loaded.error));
            return;
        }
        benchmark::DoNotOptimize(loaded.image.constBits());
    }
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void openBitmap(benchmark::State& state)
{
    openFile(state, "picture.bmp", [](const QString& path) { return saveBitmap(everyColour(), path).isEmpty(); });
}

void openJpeg(benchmark::State& state)
{
    openFile(state, "picture.jpg", [](const QString& path) { return QImageWriter(path, "jpeg").write(everyColour()); });
}

// A GIF of 256 colours whose one frame covers its screen of `screen`, or lies at `frame`.
GifFixture::Gif gifOf256Colours(QSize screen, QRect frame)
{
    GifFixture::Gif gif;
    gif.screen = screen;
    for (int index = 0; index < 256; ++index)
        gif.globalTable.append(qRgb(index, 255 - index, index / 2));
    gif.frame = frame;
    return gif;
}

// Every pixel an index at random: the strings of the data are one or two indexes long.
void openGifOfNoise(benchmark::State& state)
{
    openFile(state, "noise.gif", [](const QString& path) {
        GifFixture::Gif gif = gifOf256Colours(QSize(kImageSide, kImageSide), QRect(0, 0, kImageSide, kImageSide));
        QRandomGenerator random(1);
        gif.indexes.resize(qsizetype(kImageSide) * kImageSide);
        for (int& index : gif.indexes)
            index = int(random.bounded(256));
        return writeBytes(path, gif.file());
    });
}

// A GIF whose frame at `frame` is one run of index 0 in strings as long as they can be.
bool writeZeroRunGif(const QString& path, QSize screen, QRect frame)
{
    const GifFixture::Gif gif = gifOf256Colours(screen, frame);
    const qint64 pixels = qint64(frame.width()) * frame.height();
    return writeBytes(path, gif.head() + GifFixture::subBlocks(GifFixture::zeroRun(pixels, gif.codeRootBits())) + char(0x3B));
}

void openGifOfOneColour(benchmark::State& state)
{
    openFile(state, "one colour.gif", [](const QString& path) {
        return writeZeroRunGif(path, QSize(kImageSide, kImageSide), QRect(0, 0, kImageSide, kImageSide));
    });
}

// 65535 x 65535 pixels of data, 1.6 MB, of which one falls on the picture.
void openGifFrameFarLargerThanItsScreen(benchmark::State& state)
{
    openFile(state, "far larger frame.gif",
             [](const QString& path) { return writeZeroRunGif(path, QSize(1, 1), QRect(0, 0, 65535, 65535)); });
}

} // namespace

void addPictureFigures(Figures& figures)
{
    figures.add("open_bitmap_24bit", openBitmap);
    figures.add("open_jpeg", openJpeg);
    figures.add("open_gif_noise", openGifOfNoise);
    figures.add("open_gif_one_colour", openGifOfOneColour);
    figures.add("open_gif_65535_frame_on_1x1_screen", openGifFrameFarLargerThanItsScreen);
}
