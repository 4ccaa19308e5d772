// Figures of opening pictures from files of 4096 x 4096 pixels.

#include "Figures.h"

#include "raster/Picture.h"

#include <QImageWriter>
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

// Opens the picture written to a file `name` by `write`, once an iteration.
template <typename Write>
void openFile(benchmark::State& state, const char* name, Write write)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!folder.isValid() || !write(everyColour(), path)) {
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

void openBitmap(benchmark::State& state)
{
    openFile(state, "picture.bmp",
             [](const QImage& picture, const QString& path) { return saveBitmap(picture, path).isEmpty(); });
}

void openJpeg(benchmark::State& state)
{
    openFile(state, "picture.jpg",
             [](const QImage& picture, const QString& path) { return QImageWriter(path, "jpeg").write(picture); });
}

} // namespace

void addPictureFigures(Figures& figures)
{
    figures.add("open_bitmap_24bit", openBitmap);
    figures.add("open_jpeg", openJpeg);
}
