/*
 * Checks QtClipboard against the system clipboard. A bitmap put in comes back as an opaque RGB32
 * image, text counts as no bitmap, and a failing read reports which way it failed instead of
 * throwing. Each test reads through its own QtClipboard, so results depend only on what the step
 * before placed on the shared system clipboard.
 */
#include "platform/QtClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <new>

class ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void bitmapsGoBothWays()
    {
        QtClipboard clipboard;
        // Clearing first keeps a picture left by another test or program from making hasBitmap
        // true.
        clipboard.clear();
        QVERIFY(!clipboard.hasBitmap());
        QVERIFY(clipboard.bitmap().image.isNull());

        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(qRgba(10, 20, 30, 255));
        // One transparent pixel in the bottom-right corner shows how alpha is dropped on the way
        // back. The read expects white where that pixel was, while the other five pixels keep
        // their colour.
        image.setPixel(2, 1, qRgba(0, 0, 0, 0));
        clipboard.setBitmap(image);
        QVERIFY(clipboard.hasBitmap());
        const ClipboardBitmap back = clipboard.bitmap();
        QCOMPARE(back.outcome, ClipboardBitmap::Read);
        QCOMPARE(back.image.format(), QImage::Format_RGB32);
        QCOMPARE(back.image.size(), QSize(3, 2));
        QCOMPARE(back.image.pixel(0, 0), qRgb(10, 20, 30));
        QCOMPARE(back.image.pixel(2, 1), qRgb(255, 255, 255)); // transparent becomes white

        clipboard.clear();
        QVERIFY(!clipboard.hasBitmap());
    }

    void textIsNoBitmap()
    {
        QtClipboard clipboard;
        QGuiApplication::clipboard()->setText(QStringLiteral("words"));
        QVERIFY(!clipboard.hasBitmap());
        const ClipboardBitmap read = clipboard.bitmap();
        QVERIFY(read.image.isNull());
        QCOMPARE(read.outcome, ClipboardBitmap::None);
    }

    // Qt runs out of memory reading another program's large picture, or gets nothing from a
    // clipboard that holds one (its transfer stopped): the reading says which, and the
    // program goes on.
    void readingThatFails_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::addColumn<int>("outcome");
        QTest::newRow("out of memory") << true << int(ClipboardBitmap::NoMemory);
        QTest::newRow("nothing read") << false << int(ClipboardBitmap::Unreadable);
    }

    void readingThatFails()
    {
        QFETCH(bool, throws);
        QFETCH(int, outcome);
        QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
        // The constructor takes the reading as a function. This lets the test throw bad_alloc or
        // return a null image while the clipboard really holds a 4x4 picture, so each failure
        // outcome can be reached.
        const QtClipboard clipboard([throws]() -> QImage {
            if (throws)
                throw std::bad_alloc();
            return QImage();
        });
        const ClipboardBitmap read = clipboard.bitmap();
        QCOMPARE(int(read.outcome), outcome);
        QVERIFY(read.image.isNull());
    }
};

QTEST_MAIN(ClipboardTest)
#include "tst_clipboard.moc"
