/*
 * Tests the swatch palette from the file up: how ParseSwatchFile splits bytes into swatches and
 * kept lines, and how SwatchFileText writes them back. It also tests how SwatchPanel lays swatches
 * out in rows of ten with a scroll range, and how clicks, the wheel and the New Swatch dialog
 * change the colour boxes and the file. Most tests build a Palette fixture whose FakePlatform
 * gives a program folder of its own and records prompts in fake.prompts, so a test can check both
 * the bytes on disk and whether a message box was asked for. Swatches are added through the
 * dialog: open it from the strip, type a name, close it, then flush deferred deletes before
 * checking the result.
 */
#include "ColourBars.h"
#include "FakePlatform.h"

#include "colours/ColourMixer.h"
#include "colours/ColourPanel.h"
#include "colours/SwatchFile.h"
#include "colours/SwatchPanel.h"
#include "colours/frmNewSwatch.h"
#include "document/AppState.h"
#include "widgets/SurfaceWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {
// The colour panel and the swatch panel on a window of their own, with a program folder
// of the test's own. The colours are a foreground and a background that differ from
// every swatch.
struct Palette {
    static constexpr ColorValue Fore = 0x123456;
    static constexpr ColorValue Back = 0xABCDEF;

    Palette()
    {
        // Built in the body because it takes the panel out of bars and the fake's platform; its
        // parent is the bars' right-hand widget.
        panel = std::make_unique<SwatchPanel>(state, *colours, fake.platform(), bars.right);
        // Set before showing, so the boxes, and later the New Swatch dialog, start from these two
        // colours.
        state.SelColor = {Fore, Back};
        colours->ApplyColorChange();
        window.show();
    }

    // `count` swatches in the file swatches/Default.swt, loaded as at start-up.
    void load(int count)
    {
        // Cleared first, so that fakeFile holds exactly the bytes on disk.
        fakeFile = QByteArray();
        for (int i = 0; i < count; ++i)
            fakeFile += QByteArray::number(i * 1000) + " Swatch " + QByteArray::number(i) + "\r\n";
        fake.makeFile(QStringLiteral("swatches/Default.swt"), fakeFile);
        // Read as at start-up, from the program folder and the file name.
        panel->LoadSwatches(fake.programFolder, QStringLiteral("Default.swt"));
    }

    QString swatchFolder() const { return fake.folder() + QStringLiteral("/swatches"); }
    QByteArray fileBytes() const
    {
        QFile file(swatchFolder() + QStringLiteral("/Default.swt"));
        // A file that will not open gives a marker no test expects, so the comparison fails
        // instead of matching an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // A click on the strip below the last row of swatches.
    frmNewSwatch* openNewSwatch()
    {
        // x 5 and 3 pixels above the strip's bottom. The strip is taller than the rows it holds
        // (39 for one row of 13-pixel swatches), so the click lands below the last swatch.
        QTest::mouseClick(&panel->SwatchScroll(), Qt::LeftButton, {}, QPoint(5, panel->SwatchScroll().height() - 3));
        // The dialog is found as a child of the window; the result is null when none opened.
        return window.findChild<frmNewSwatch*>();
    }

    // Declared first because the panel is built with its platform; members are destroyed in
    // reverse order, so the fake outlives the panel.
    FakePlatform fake;
    AppState state;
    ColourBars bars{state};
    QWidget& window = bars.window;
    std::unique_ptr<ColourPanel>& colours = bars.colours;
    std::unique_ptr<SwatchPanel> panel;
    // The bytes that load() last wrote, for comparing with the file after a rewrite.
    QByteArray fakeFile;
};

// Returns the first push button whose text matches exactly, or null.
QPushButton* button(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Closes the dialog the way the user chose.
void closeBy(frmNewSwatch* dialog, const QString& how)
{
    // OK and Cancel click the buttons, Enter and Escape go to the name field, and any other word
    // closes the window as its close box would.
    if (how == QLatin1String("OK") || how == QLatin1String("Cancel"))
        QTest::mouseClick(button(dialog, how), Qt::LeftButton);
    else if (how == QLatin1String("Enter"))
        QTest::keyClick(&dialog->txtSwatch(), Qt::Key_Return);
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(&dialog->txtSwatch(), Qt::Key_Escape);
    else
        dialog->close();
}

bool deleted(const QPointer<frmNewSwatch>& dialog)
{
    // The dialog is freed through a deferred delete; delivering those events now lets the QPointer
    // go null before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog.isNull();
}

// Adds a swatch as the user does: a click beside the swatches, the name typed, OK.
void addSwatch(Palette& p, const QString& name)
{
    // A guarded pointer, so deleted() can tell when the dialog is gone.
    QPointer<frmNewSwatch> dialog = p.openNewSwatch();
    QVERIFY(dialog);
    QTest::keyClicks(&dialog->txtSwatch(), name);
    closeBy(dialog, QStringLiteral("OK"));
    QVERIFY(deleted(dialog));
}
}

class SwatchesTest : public QObject {
    Q_OBJECT
private slots:
    // kept counts lines from 1, empty lines included. Empty lines are neither swatches nor kept
    // lines.
    void parsesSwatchLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("colors");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("kept"); // numbers of the lines that are no swatches
        QTest::newRow("written form") << QByteArray("255 Red\r\n65280 Leaf green\r\n\r\n") << QList<int>{255, 65280}
                                      << QStringList{"Red", "Leaf green"} << QList<int>{};
        QTest::newRow("empty lines anywhere, LF ends")
            << QByteArray("\n\r\n255 Red\n\n\r\n65280 Leaf green") << QList<int>{255, 65280}
            << QStringList{"Red", "Leaf green"} << QList<int>{};
        // The first blank after the number separates it from the name; the name is then trimmed at
        // both ends.
        QTest::newRow("names trimmed, inner blanks kept") << QByteArray("16711680   deep  blue  \r\n")
                                                         << QList<int>{16711680} << QStringList{"deep  blue"}
                                                         << QList<int>{};
        // A number with no blank after it, or with a blank and nothing else, gives an empty name.
        QTest::newRow("negative colour, no name") << QByteArray("-1\r\n0 \r\n") << QList<int>{-1, 0}
                                                  << QStringList{"", ""} << QList<int>{};
        QTest::newRow("lines without a number are kept")
            << QByteArray("red 255\r\n 255 Lead\r\n99999999999 Huge\r\n7 Seven\r\n") << QList<int>{7}
            << QStringList{"Seven"} << QList<int>{1, 2, 3};
        // Kept: a lone minus (1), a plus sign (3) and a tab after the number (4, 5). Only -5 is
        // read.
        QTest::newRow("only a minus sign before the digits, then a blank")
            << QByteArray("-\r\n-5 Minus\r\n+5 Plus\r\n5\tTab\r\n5\t Tab\r\n") << QList<int>{-5}
            << QStringList{"Minus"} << QList<int>{1, 3, 4, 5};
        QTest::newRow("32-bit range") << QByteArray("2147483647 Max\r\n2147483648 Over\r\n-2147483648 Min\r\n")
                                      << QList<int>{2147483647, -2147483647 - 1} << QStringList{"Max", "Min"}
                                      << QList<int>{2};
        QTest::newRow("Windows-1252 bytes beside UTF-8")
            << QByteArray("1 Caf\xe9 \x80\r\n2 Caf\xc3\xa9\r\n") << QList<int>{1, 2}
            << QStringList{QStringLiteral("Caf\u00e9 \u20ac"), QStringLiteral("Caf\u00e9")} << QList<int>{};
    }
    void parsesSwatchLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, colors);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, kept);
        // Swatches and kept lines come from one parse; the test flattens both into lists to
        // compare.
        const SwatchFileContent content = ParseSwatchFile(file);
        QList<int> readColors;
        QStringList readNames;
        for (const SwatchEntry& s : content.swatches) {
            readColors << s.color;
            readNames << s.name;
        }
        QList<int> keptLines;
        for (const KeptSwatchLine& line : content.keptLines)
            keptLines << line.lineNumber;
        QCOMPARE(readColors, colors);
        QCOMPARE(readNames, names);
        QCOMPARE(keptLines, kept);
    }

    // Kept lines go back after the swatches that stood before them: first, between and
    // last; a swatch added since comes after the last kept line.
    void keptLinesGoBackInTheirPlaces()
    {
        // The middle line ends in LF alone and holds a raw byte, and the file has two empty lines.
        SwatchFileContent content = ParseSwatchFile("first\r\n1 A\r\nmiddle \xe9\n2 B\r\n\r\nlast\r\n\r\n");
        content.swatches.append({3, QStringLiteral("C")});
        // Every line comes back with CRLF and the raw byte unchanged, both empty lines are
        // dropped, C follows "last", and the file still ends in an empty line.
        QCOMPARE(SwatchFileText(content.swatches, content.keptLines),
                 QByteArray("first\r\n1 A\r\nmiddle \xe9\r\n2 B\r\nlast\r\n3 C\r\n\r\n"));
    }

    // Heights rise by 12 per row: 39, 51, 99, 135. Where the strip scrolls, the maximum is its
    // height less 93 (99 − 6, 135 − 42) and the page step is its height.
    void laysOutTheStripAndItsScrollRange_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stripHeight");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("smallChange");
        QTest::addColumn<int>("largeChange");
        // One swatch and ten swatches do not scroll.
        QTest::newRow("one") << 1 << 39 << false << 0 << 0 << 0;
        QTest::newRow("ten fill a row") << 10 << 51 << false << 0 << 0 << 0;
        QTest::newRow("fifty") << 50 << 99 << true << 6 << 8 << 99;
        QTest::newRow("eighty") << 80 << 135 << true << 42 << 11 << 135;
    }
    void laysOutTheStripAndItsScrollRange()
    {
        QFETCH(int, count);
        QFETCH(int, stripHeight);
        QFETCH(bool, scrolls);
        QFETCH(int, max);
        QFETCH(int, smallChange);
        QFETCH(int, largeChange);
        FakePlatform fake;
        QByteArray lines;
        for (int i = 0; i < count; ++i)
            lines += QByteArray::number(i * 1000) + " Swatch " + QByteArray::number(i) + "\r\n";
        // Written as default.SWT and loaded as Default.swt: the lookup ignores case.
        fake.makeFile(QStringLiteral("swatches/default.SWT"), lines);
        QWidget rightBar;
        AppState state;
        // Both panels sit on one widget that is never shown; nothing in this test needs a window.
        ColourPanel colours(state, &rightBar, &rightBar);
        SwatchPanel panel(state, colours, fake.platform(), &rightBar);

        panel.LoadSwatches(fake.programFolder, QStringLiteral("Default.swt"));

        QCOMPARE(panel.SwatchCount(), count);
        // Swatch 0 is 13 × 13 at the origin, one pixel wider than the 12-pixel pitch of
        // SwatchSlot.
        QCOMPARE(panel.Swatch(0).geometry(), QRect(0, 0, 13, 13));
        QCOMPARE(panel.Swatch(count - 1).pos(), SwatchSlot(count - 1));
        // The tooltip is the swatch's name, and its colour is the number read.
        QCOMPARE(panel.Swatch(count - 1).toolTip(), QStringLiteral("Swatch %1").arg(count - 1));
        QCOMPARE(panel.Swatch(count - 1).BackColor(), (count - 1) * 1000);
        QCOMPARE(panel.SwatchScroll().height(), stripHeight);
        QCOMPARE(panel.ScrollSwatch().isEnabled(), scrolls);
        if (scrolls) {
            QCOMPARE(panel.ScrollSwatch().maximum(), max);
            QCOMPARE(panel.ScrollSwatch().singleStep(), smallChange);
            QCOMPARE(panel.ScrollSwatch().pageStep(), largeChange);
            // Scrolling to the end moves the strip up by the same amount.
            panel.ScrollSwatch().setValue(max);
            QCOMPARE(panel.SwatchScroll().y(), -max);
        }
    }

    void slotsRunInRowsOfTen()
    {
        // Ten to a row on a 12-pixel pitch: slot 23 is row 2, column 3, so (36, 24).
        QCOMPARE(SwatchSlot(9), QPoint(108, 0));
        QCOMPARE(SwatchSlot(10), QPoint(0, 12));
        QCOMPARE(SwatchSlot(23), QPoint(36, 24));
    }

    // The palette a new installation starts with: every line is a named swatch, so
    // writing what was read gives the file back byte for byte.
    void theShippedPaletteIsWellFormed()
    {
        // The shipped file from the source tree; the path is joined by string-literal
        // concatenation.
        QFile file(QStringLiteral(TARNWICK_SOURCE_DIR "/data/swatches/Default.swt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const SwatchFileContent content = ParseSwatchFile(bytes);
        // No kept lines means every line parsed as a swatch.
        QVERIFY(content.keptLines.isEmpty());
        const QList<SwatchEntry>& swatches = content.swatches;
        QVERIFY(!swatches.isEmpty());
        for (const SwatchEntry& swatch : swatches) {
            QVERIFY(!swatch.name.isEmpty());
            // Every colour lies within 24 bits and every name is non-empty.
            QVERIFY(swatch.color >= 0 && swatch.color <= 0xFFFFFF);
        }
        // The one-argument SwatchFileText writes swatches with no kept lines; an exact match means
        // the file is in the writer's own form.
        QCOMPARE(SwatchFileText(swatches), bytes);
    }

    void aMissingFileLeavesThePaletteEmpty()
    {
        Palette p;
        // The warning must appear; QTest fails the test when an ignored message is never emitted.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tarnwick: cannot read the swatch file")));
        p.panel->LoadSwatches(p.fake.programFolder, QStringLiteral("Default.swt"));
        QCOMPARE(p.panel->SwatchCount(), 0);
        // 21 is the strip's height when it holds no swatches.
        QCOMPARE(p.panel->SwatchScroll().height(), 21);
        QVERIFY(!p.panel->ScrollSwatch().isEnabled());
    }

    void writesSwatchFileText_data()
    {
        // The writer puts the number, one blank and the name as given, each line ending in CRLF,
        // and then one more CRLF.
        QTest::addColumn<QList<int>>("colors");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("two swatches") << QList<int>{255, 65280} << QStringList{"Red", "Leaf green"}
                                      << QByteArray("255 Red\r\n65280 Leaf green\r\n\r\n");
        // An empty palette is the closing CRLF alone.
        QTest::newRow("empty palette") << QList<int>{} << QStringList{} << QByteArray("\r\n");
        // The leading blank of " Café " follows the separator, giving two blanks; names are
        // written as UTF-8.
        QTest::newRow("negative colour, blanks kept, UTF-8")
            << QList<int>{-1, 7} << QStringList{QStringLiteral(" Caf\u00e9 "), QString()}
            << QByteArray("-1  Caf\xc3\xa9 \r\n7 \r\n\r\n");
        // Each CR and each LF becomes a blank, so "\r\n" turns into two blanks.
        QTest::newRow("a line break in a name stays on its line")
            << QList<int>{1} << QStringList{"one\r\ntwo\nthree"} << QByteArray("1 one  two three\r\n\r\n");
    }
    void writesSwatchFileText()
    {
        QFETCH(QList<int>, colors);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, file);
        QList<SwatchEntry> swatches;
        for (int i = 0; i < colors.size(); ++i)
            swatches.append({colors[i], names[i]});
        QCOMPARE(SwatchFileText(swatches), file);
        // Read back: the same swatches in order, names without blanks at their ends.
        const QList<SwatchEntry> read = ParseSwatchFile(file).swatches;
        QCOMPARE(read.size(), swatches.size());
        for (int i = 0; i < read.size(); ++i) {
            QCOMPARE(read[i].color, swatches[i].color);
            QCOMPARE(read[i].name, QString(names[i]).replace(QRegularExpression("[\r\n]"), " ").trimmed());
        }
    }

    void aSwatchClickSetsTheBoxTheMixerEdits_data()
    {
        QTest::addColumn<int>("activeIndex");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<int>("fore");
        QTest::addColumn<int>("back");
        // Swatch 2 is 2000 after load(3).
        QTest::newRow("mixer on the foreground") << 0 << Qt::LeftButton << 2000 << int(Palette::Back);
        QTest::newRow("mixer on the background") << 1 << Qt::LeftButton << int(Palette::Fore) << 2000;
        // The right button changes nothing and opens no dialog.
        QTest::newRow("right button does nothing") << 0 << Qt::RightButton << int(Palette::Fore) << int(Palette::Back);
    }
    void aSwatchClickSetsTheBoxTheMixerEdits()
    {
        QFETCH(int, activeIndex);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(int, fore);
        QFETCH(int, back);
        Palette p;
        p.load(3);
        // A left click on a blend picks the box the mixer edits, recorded in ActiveColorIndex.
        QTest::mouseClick(&p.colours->mixer().ColorBlend(activeIndex), Qt::LeftButton);
        QCOMPARE(p.state.ActiveColorIndex, activeIndex);

        // (6, 6) lies inside the 13-pixel swatch.
        QTest::mouseClick(&p.panel->Swatch(2), mouseButton, {}, QPoint(6, 6));

        QCOMPARE(p.state.SelColor[0], fore);
        QCOMPARE(p.state.SelColor[1], back);
        QCOMPARE(p.colours->SelColor(0).BackColor(), fore);
        QCOMPARE(p.colours->SelColor(1).BackColor(), back);
        QCOMPARE(p.colours->mixer().ColorBlend(activeIndex).BackColor(), activeIndex == 0 ? fore : back);
        // A click on a swatch opens no New Swatch dialog.
        QVERIFY(!p.window.findChild<frmNewSwatch*>());
    }

    void theWheelOverThePaletteScrollsIt()
    {
        Palette p;
        p.load(80);
        // Angle delta (0, -120) is one wheel notch turned toward the user; the event goes to a
        // swatch, not to the scroll bar.
        QWheelEvent wheel(QPointF(6, 6), p.panel->Swatch(3).mapToGlobal(QPointF(6, 6)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&p.panel->Swatch(3), &wheel);
        QVERIFY(p.panel->ScrollSwatch().value() > 0);
        // The strip's position follows the scroll value.
        QCOMPARE(p.panel->SwatchScroll().y(), -p.panel->ScrollSwatch().value());
    }

    void newSwatchAddsTheForegroundAndRewritesTheFile_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QPoint>("slot");
        QTest::addColumn<int>("stripHeight");
        QTest::addColumn<int>("scrollMax"); // -1: the scroll bar is disabled
        // The first swatch of an empty palette goes to slot (0, 0).
        QTest::newRow("first swatch of an empty palette") << 0 << "OK" << QPoint(0, 0) << 39 << -1;
        QTest::newRow("tenth ends the row, by Enter") << 9 << "Enter" << QPoint(108, 0) << 39 << -1;
        QTest::newRow("eleventh starts a row") << 10 << "OK" << QPoint(0, 12) << 51 << -1;
        // Slot 50 starts row 5 at y 60; 51 swatches give six rows and height 99, scrolling up to
        // 6.
        QTest::newRow("fifty-first scrolls") << 50 << "OK" << QPoint(0, 60) << 99 << 6;
    }
    void newSwatchAddsTheForegroundAndRewritesTheFile()
    {
        QFETCH(int, existing);
        QFETCH(QString, how);
        QFETCH(QPoint, slot);
        QFETCH(int, stripHeight);
        QFETCH(int, scrollMax);
        Palette p;
        p.load(existing);
        // The mixer edits the background; the new swatch still takes the foreground.
        QTest::mouseClick(&p.colours->mixer().ColorBlend(1), Qt::LeftButton);

        QPointer<frmNewSwatch> dialog = p.openNewSwatch();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // The dialog is window-modal, and while open it is the application's active modal widget.
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("New Swatch..."));
        // The dialog shows the foreground, not the background the mixer edits.
        QCOMPARE(dialog->SwatchColor().BackColor(), Palette::Fore);
        QVERIFY(dialog->txtSwatch().text().isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), dialog.data());

        // Blanks at both ends and inside stay in the stored name.
        QTest::keyClicks(&dialog->txtSwatch(), QStringLiteral(" Moss  green "));
        closeBy(dialog, how);

        // Flushes the deferred delete, then expects the dialog to be gone.
        QVERIFY(deleted(dialog));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(p.panel->SwatchCount(), existing + 1);
        const SurfaceWidget& added = p.panel->Swatch(existing);
        QCOMPARE(added.geometry(), QRect(slot, QSize(13, 13)));
        QVERIFY(added.isVisible());
        QCOMPARE(p.panel->entry(existing).color, Palette::Fore);
        QCOMPARE(p.panel->entry(existing).name, QStringLiteral(" Moss  green "));
        QCOMPARE(p.panel->SwatchScroll().height(), stripHeight);
        QCOMPARE(p.panel->ScrollSwatch().isEnabled(), scrollMax >= 0);
        if (scrollMax >= 0)
            QCOMPARE(p.panel->ScrollSwatch().maximum(), scrollMax);
        // The file of any spelling is the one rewritten, whole.
        QCOMPARE(QDir(p.swatchFolder()).entryList(QDir::Files), QStringList{"Default.swt"});
        // Appended after load's bytes: the number, the separator blank and the untrimmed name (so
        // two blanks before Moss), then the closing empty line.
        QCOMPARE(p.fileBytes(), p.fakeFile + QByteArray::number(Palette::Fore) + "  Moss  green \r\n\r\n");
        // No message box was asked for.
        QVERIFY(p.fake.prompts.calls.isEmpty());
    }

    // Start-up reads the file of any spelling; New Swatch rewrites that very file and no
    // other. Only when there was none does it make "Default.swt".
    void theFileReadIsTheFileWritten_data()
    {
        QTest::addColumn<QStringList>("present"); // each holds one swatch of its own
        QTest::addColumn<QString>("read");        // "": none
        // With both spellings present, the exact spelling is read.
        QTest::newRow("two spellings") << QStringList{"Default.swt", "default.swt"} << "Default.swt";
        QTest::newRow("another spelling only") << QStringList{"DEFAULT.SWT"} << "DEFAULT.SWT";
        QTest::newRow("the writer's spelling only") << QStringList{"default.swt"} << "default.swt";
        // With no file, loading warns and the save makes Default.swt.
        QTest::newRow("none") << QStringList{} << "";
    }
    void theFileReadIsTheFileWritten()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, read);
        Palette p;
        // The folder exists even in the no-file case, so only the file is missing.
        p.fake.makeFolder(QStringLiteral("swatches"));
        QMap<QString, QByteArray> before;
        for (int i = 0; i < present.size(); ++i) {
            // Each file holds its own swatch, 100 + i, and a closing empty line.
            before[present[i]] = QByteArray::number(100 + i) + " From " + present[i].toUtf8() + "\r\n\r\n";
            p.fake.makeFile(QStringLiteral("swatches/") + present[i], before[present[i]]);
        }
        if (read.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tarnwick: cannot read the swatch file")));
        p.panel->LoadSwatches(p.fake.programFolder, QStringLiteral("Default.swt"));
        // One swatch when a file was read, none otherwise.
        QCOMPARE(p.panel->SwatchCount(), read.isEmpty() ? 0 : 1);

        addSwatch(p, QStringLiteral("Added"));

        const QString written = read.isEmpty() ? QStringLiteral("Default.swt") : read;
        QStringList files = present;
        if (read.isEmpty())
            files << written;
        files.sort();
        // The folder holds the files that were there, plus Default.swt in the no-file case; no
        // second spelling is created.
        QCOMPARE(QDir(p.swatchFolder()).entryList(QDir::Files, QDir::Name), files);
        for (const QString& name : present) {
            QFile file(p.swatchFolder() + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // chopped(2) drops the closing CRLF of the file that was read; the rewrite appends the
            // new swatch and a fresh closing line. Files that were not read keep their bytes.
            const QByteArray expected = name == written ? before[name].chopped(2) + QByteArray::number(Palette::Fore)
                                                              + " Added\r\n\r\n"
                                                        : before[name];
            QCOMPARE(file.readAll(), expected);
        }
        if (read.isEmpty()) {
            QFile file(p.swatchFolder() + QStringLiteral("/Default.swt"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray::number(Palette::Fore) + " Added\r\n\r\n");
        }
    }

    // A line the reader cannot take is named at start-up and stays in the file, in its
    // place and byte for byte, when New Swatch rewrites it. Empty lines may go.
    void linesThatAreNoSwatchesStayInTheirPlaces()
    {
        Palette p;
        const QByteArray file = "255 Red\r\n"
                                "255\tTab\r\n"
                                "\r\n"
                                " 255 Leading blank\n"
                                "65280 Leaf green\r\n"
                                "abc Caf\xe9\r\n"
                                "99999999999 Past 32 bits\r\n"
                                "+7 Plus\r\n"
                                "\r\n";
        p.fake.makeFile(QStringLiteral("swatches/Default.swt"), file);
        // The exact warning, naming the kept lines and the file's path.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Tarnwick: skipped lines 2, 4, 6, 7, 8 of the swatch file %1 (not "
                                                       "a colour number and a name); the file keeps them as they are.")
                                            .arg(p.swatchFolder() + QStringLiteral("/Default.swt"))));
        p.panel->LoadSwatches(p.fake.programFolder, QStringLiteral("Default.swt"));
        QCOMPARE(p.panel->SwatchCount(), 2);
        // Only Red and Leaf green are swatches.
        QCOMPARE(p.panel->entry(1).name, QStringLiteral("Leaf green"));

        addSwatch(p, QStringLiteral("Moss"));

        // Kept lines stay in place with CRLF endings and the raw byte as it was, the empty lines
        // are gone, and Moss follows the last kept line.
        QCOMPARE(p.fileBytes(), QByteArray("255 Red\r\n"
                                           "255\tTab\r\n"
                                           " 255 Leading blank\r\n"
                                           "65280 Leaf green\r\n"
                                           "abc Caf\xe9\r\n"
                                           "99999999999 Past 32 bits\r\n"
                                           "+7 Plus\r\n")
                                     + QByteArray::number(Palette::Fore) + " Moss\r\n\r\n");
    }

    // A swatch file that is there but cannot be read is never written over.
    void anUnreadableFileIsLeftAsItIs()
    {
        Palette p;
        const QString path = p.fake.makeFile(QStringLiteral("swatches/Default.swt"), "255 Red\r\n");
        // Write-only for the owner, so reading it fails.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            QSKIP("file permissions do not bind this user");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tarnwick: cannot read the swatch file")));
        p.panel->LoadSwatches(p.fake.programFolder, QStringLiteral("Default.swt"));

        addSwatch(p, QStringLiteral("Added"));

        // The save is refused with a single error prompt.
        QCOMPARE(p.fake.prompts.calls.size(), 1);
        QCOMPARE(p.fake.prompts.calls[0].kind, FakePrompts::Kind::Error);
        // Read permission is given back so that fileBytes() can open the file.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(p.fileBytes(), QByteArray("255 Red\r\n"));
    }

    // A click puts into the colour box the colour the swatch shows, whatever number the
    // file gave it.
    void aClickGivesTheColourShown_data()
    {
        // number is the text written in the file; shown is the colour the swatch must paint and
        // the click must give.
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<int>("shown");
        QTest::newRow("system colour: button face") << QByteArray("-2147483633") << int(RGB(212, 208, 200));
        QTest::newRow("system colour: window text") << QByteArray("-2147483640") << int(RGB(0, 0, 0));
        QTest::newRow("minus one") << QByteArray("-1") << int(RGB(0, 0, 0));
        QTest::newRow("blue past 255") << QByteArray("16777471") << int(RGB(255, 0, 255));
        QTest::newRow("plain colour") << QByteArray("1193046") << 1193046;
    }
    void aClickGivesTheColourShown()
    {
        QFETCH(QByteArray, number);
        QFETCH(int, shown);
        Palette p;
        p.fake.makeFile(QStringLiteral("swatches/Default.swt"), number + " Odd\r\n");
        p.panel->LoadSwatches(p.fake.programFolder, QStringLiteral("Default.swt"));
        QCOMPARE(p.panel->SwatchCount(), 1);
        // The pixel at (6, 6) of a grab is what the swatch paints, compared as a QRgb.
        QCOMPARE(p.panel->Swatch(0).grab().toImage().pixel(6, 6), toQRgb(shown));

        QTest::mouseClick(&p.panel->Swatch(0), Qt::LeftButton, {}, QPoint(6, 6));

        // The mixer is on the foreground, so the click sets box 0.
        QCOMPARE(p.state.SelColor[0], shown);
        // The colour box paints the same colour.
        QCOMPARE(p.colours->SelColor(0).grab().toImage().pixel(10, 10), toQRgb(shown));
        // The file keeps the number as it was.
        QCOMPARE(p.panel->entry(0).color, number.toInt());
    }

    void anEmptyNameIsRefused_data()
    {
        // OK and Enter both try to accept the dialog.
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Enter") << "Enter";
    }
    void anEmptyNameIsRefused()
    {
        QFETCH(QString, how);
        Palette p;
        p.load(2);
        QPointer<frmNewSwatch> dialog = p.openNewSwatch();
        QVERIFY(dialog);

        closeBy(dialog, how);

        // Not deleted: the dialog stays open after the warning.
        QVERIFY(!deleted(dialog));
        QVERIFY(dialog->isVisible());
        // One warning prompt, with this title and text.
        QCOMPARE(p.fake.prompts.calls.size(), 1);
        QCOMPARE(p.fake.prompts.calls[0].kind, FakePrompts::Kind::OkWarning);
        QCOMPARE(p.fake.prompts.calls[0].title, QStringLiteral("Name required"));
        QCOMPARE(p.fake.prompts.calls[0].text, QStringLiteral("You have to enter a name for the swatch."));
        QCOMPARE(p.panel->SwatchCount(), 2);
        // Nothing is added and the file is untouched.
        QCOMPARE(p.fileBytes(), p.fakeFile);

        // A name of blanks only is a name.
        QTest::keyClicks(&dialog->txtSwatch(), QStringLiteral("  "));
        closeBy(dialog, how);
        QVERIFY(deleted(dialog));
        QCOMPARE(p.panel->SwatchCount(), 3);
        // The separator blank plus the two typed blanks gives three blanks after the number.
        QCOMPARE(p.fileBytes(), p.fakeFile + QByteArray::number(Palette::Fore) + "   \r\n\r\n");
    }

    void cancellingAddsNothing_data()
    {
        // Three ways to close without accepting: the button, the key and the close box.
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }
    void cancellingAddsNothing()
    {
        QFETCH(QString, how);
        Palette p;
        p.load(4);
        QPointer<frmNewSwatch> dialog = p.openNewSwatch();
        QVERIFY(dialog);
        QTest::keyClicks(&dialog->txtSwatch(), QStringLiteral("Never"));

        closeBy(dialog, how);

        // Each way closes and deletes the dialog and leaves no modal widget.
        QVERIFY(deleted(dialog));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(p.panel->SwatchCount(), 4);
        QCOMPARE(p.fileBytes(), p.fakeFile);
        QVERIFY(p.fake.prompts.calls.isEmpty());
        // The next opening starts with an empty name.
        dialog = p.openNewSwatch();
        QVERIFY(dialog);
        QVERIFY(dialog->txtSwatch().text().isEmpty());
        // Closed again so that no dialog is left open when the fixture goes.
        closeBy(dialog, QStringLiteral("Cancel"));
    }

    void aFailedWriteSaysSo()
    {
        Palette p;
        p.load(1);
        // Removing the folder makes the save fail.
        QVERIFY(QDir(p.swatchFolder()).removeRecursively());

        addSwatch(p, QStringLiteral("Lost?"));

        QCOMPARE(p.fake.prompts.calls.size(), 1);
        QCOMPARE(p.fake.prompts.calls[0].kind, FakePrompts::Kind::Error);
        QVERIFY(p.fake.prompts.calls[0].text.startsWith(
            QStringLiteral("The swatch was added, but the swatch file could not be saved")));
        // Kept in the palette: the next successful save writes it with the others.
        QCOMPARE(p.panel->SwatchCount(), 2);
        // The failed save does not create the folder.
        QVERIFY(!QDir(p.swatchFolder()).exists());
    }
};

// QTEST_MAIN makes the QApplication the widgets need; the moc include supplies the Q_OBJECT code
// for the class above.
QTEST_MAIN(SwatchesTest)
#include "tst_swatches.moc"
