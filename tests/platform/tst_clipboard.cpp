#include "platform/QtClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

class ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void bitmapsGoBothWays()
    {
        QtClipboard clipboard;
        clipboard.clear();
        QVERIFY(!clipboard.hasBitmap());
        QVERIFY(clipboard.bitmap().isNull());

        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(qRgba(10, 20, 30, 255));
        image.setPixel(2, 1, qRgba(0, 0, 0, 0));
        clipboard.setBitmap(image);
        QVERIFY(clipboard.hasBitmap());
        const QImage back = clipboard.bitmap();
        QCOMPARE(back.format(), QImage::Format_RGB32);
        QCOMPARE(back.size(), QSize(3, 2));
        QCOMPARE(back.pixel(0, 0), qRgb(10, 20, 30));
        QCOMPARE(back.pixel(2, 1), qRgb(255, 255, 255)); // transparent becomes white

        clipboard.clear();
        QVERIFY(!clipboard.hasBitmap());
    }

    void textIsNoBitmap()
    {
        QtClipboard clipboard;
        QGuiApplication::clipboard()->setText(QStringLiteral("words"));
        QVERIFY(!clipboard.hasBitmap());
        QVERIFY(clipboard.bitmap().isNull());
    }
};

QTEST_MAIN(ClipboardTest)
#include "tst_clipboard.moc"
