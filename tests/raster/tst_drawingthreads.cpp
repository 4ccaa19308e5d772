#include "raster/DrawingThreads.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>
#include <QThreadPool>

namespace {

qsizetype threadsOfThisProcess()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

// Once the drawing threads are kept, Qt's painter shares out a large job without starting a
// thread: where memory is short it could not, and the job would wait for ever.
class DrawingThreadsTest : public QObject {
    Q_OBJECT
private slots:
    void aLargeFillStartsNoThread()
    {
        keepDrawingThreads();
        const qsizetype before = threadsOfThisProcess();
        QImage picture(2000, 2000, QImage::Format_ARGB32_Premultiplied);
        QLinearGradient gradient(0, 0, 2000, 0);
        gradient.setColorAt(0, Qt::red);
        gradient.setColorAt(1, Qt::blue);
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), gradient);
        painter.end();
        QCOMPARE(threadsOfThisProcess(), before);
        QCOMPARE(QThreadPool::globalInstance()->expiryTimeout(), -1);
    }
};

QTEST_MAIN(DrawingThreadsTest)
#include "tst_drawingthreads.moc"
