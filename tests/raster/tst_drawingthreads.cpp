#include "ThreadStarts.h"
#include "raster/DrawingThreads.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QThreadPool>

#include <cstdio>

namespace {

const char* const StartWithFewThreads = "TARNWICK_TEST_START_WITH_FEW_THREADS";

qsizetype threadsOfThisProcess()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// A fill Qt's painter shares out to the pool's threads, and a smooth scale, which does too.
void drawLargeJobs()
{
    QImage picture(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient gradient(0, 0, 2000, 0);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    const QImage scaled = picture.scaled(1500, 1500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Q_UNUSED(scaled);
}

// A program whose system gives it one thread of the pool's four at the start: it draws large
// jobs, says what it saw ("<all started> <starts asked while drawing>") and ends as the
// program does.
int startWithFewThreads()
{
    QThreadPool::globalInstance()->setMaxThreadCount(4);
    const ThreadStarts starts(1);
    const bool allStarted = keepDrawingThreads();
    const int askedAtTheStart = starts.asked();
    drawLargeJobs();
    drawLargeJobs();
    std::printf("%d %d\n", allStarted ? 1 : 0, starts.asked() - askedAtTheStart);
    if (!allStarted)
        endWithoutWaitingForDrawingThreads(0);
    return 0;
}

} // namespace

class DrawingThreadsTest : public QObject {
    Q_OBJECT
private slots:
    // Once the drawing threads are kept, Qt's painter shares out a large job without starting a
    // thread: where memory is short it could not, and the job would wait for ever.
    void aLargeFillStartsNoThread()
    {
        QVERIFY(keepDrawingThreads());
        const qsizetype before = threadsOfThisProcess();
        drawLargeJobs();
        QCOMPARE(threadsOfThisProcess(), before);
        QCOMPARE(QThreadPool::globalInstance()->expiryTimeout(), -1);
    }

    // When the system gives fewer threads than the pool asks for, the start says so; large jobs
    // are shared out among the threads that started, asking for no other, and the program still
    // ends (the pool counts a thread it could not start as busy for ever, and waiting for it
    // at the end would never end).
    void fewerThreadsThanThePoolAsksFor()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(StartWithFewThreads), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath());
        QVERIFY(program.waitForStarted());
        const bool ended = program.waitForFinished(120'000);
        if (!ended)
            program.kill();
        QVERIFY2(ended, "the program did not end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(program.readAllStandardOutput()).trimmed(), QStringLiteral("0 0"));
    }
};

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(StartWithFewThreads))
        return startWithFewThreads();
    DrawingThreadsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drawingthreads.moc"
