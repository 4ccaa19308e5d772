#include "platform/QtFontCatalogue.h"
#include "raster/Surface.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
// The face's maker, the OS/2 table's vendor ID, which the font database shows as the
// foundry after a family name when two makers ship the same family.
constexpr int VendorOffset = 58;

QByteArray vendorOf(const QFont& font)
{
    QFont sized = font;
    sized.setPixelSize(12);
    return QRawFont::fromFont(sized).fontTable("OS/2").mid(VendorOffset, 4);
}

// A copy of a font file with another vendor ID: the same family from a second foundry.
QByteArray withVendor(QByteArray file, const QByteArray& vendor)
{
    const int tables = qFromBigEndian<quint16>(file.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const char* entry = file.constData() + 12 + 16 * i;
        if (QByteArray(entry, 4) == "OS/2") {
            const auto offset = qFromBigEndian<quint32>(entry + 8);
            file.replace(static_cast<int>(offset) + VendorOffset, 4, vendor);
        }
    }
    return file;
}
}

class FontCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void sortsWithoutRegardToCase_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("mixed case") << QStringList {"courier", "Arial", "bookman", "Zapf", "arial black"}
                                    << QStringList {"Arial", "arial black", "bookman", "courier", "Zapf"};
        QTest::newRow("same but for case, either order")
            << QStringList {"sans", "Sans", "SANS", "Mono"} << QStringList {"Mono", "SANS", "Sans", "sans"};
        QTest::newRow("empty") << QStringList {} << QStringList {};
    }
    void sortsWithoutRegardToCase()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        QCOMPARE(sortedFamilyNames(names), sorted);
    }

    void installedFamiliesComeSorted()
    {
        const QStringList families = QtFontCatalogue().families();
        QVERIFY(!families.isEmpty());
        for (int i = 1; i < families.size(); ++i)
            QVERIFY2(families[i - 1].compare(families[i], Qt::CaseInsensitive) <= 0, qPrintable(families[i]));
    }

    // Every name listed with its foundry gives a font of that very family and foundry, not
    // a fallback. (Generic names such as "Serif" stand for another family by design.)
    void foundryNamesResolveToThemselves()
    {
        for (const QString& name : QtFontCatalogue().families()) {
            if (name.endsWith(QLatin1Char(']')))
                QCOMPARE(QFontInfo(familyFont(name)).family(), name);
        }
    }

    // With a family from two foundries the catalogue names each with its foundry, and
    // each name gives that foundry's face.
    void foundryPicksItsFace()
    {
        QFile original(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("copy.ttf"));
        QFile out(copy);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(withVendor(original.readAll(), "TWTK"));
        out.close();
        QVERIFY(QFontDatabase::addApplicationFont(copy) >= 0);

        const QStringList families = QtFontCatalogue().families();
        QVERIFY2(families.contains(QStringLiteral("DejaVu Sans [TWTK]")), qPrintable(families.join(QLatin1Char('|'))));
        QVERIFY(families.contains(QStringLiteral("DejaVu Sans [PfEd]")));
        QCOMPARE(vendorOf(familyFont(QStringLiteral("DejaVu Sans [TWTK]"))), QByteArray("TWTK"));
        QCOMPARE(vendorOf(familyFont(QStringLiteral("DejaVu Sans [PfEd]"))), QByteArray("PfEd"));
    }
};

QTEST_MAIN(FontCatalogueTest)
#include "tst_fontcatalogue.moc"
