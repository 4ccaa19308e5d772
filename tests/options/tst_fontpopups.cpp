#include "OptionsFixture.h"

#include "document/TextBox.h"
#include "document/TextInputEdit.h"
#include "options/FontListLayout.h"
#include "options/ToolSelection.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

namespace {
constexpr QPoint Border(1, 1); // the canvas's 1-pixel border

std::unique_ptr<StartedShell> startWithFonts(const QStringList& names)
{
    auto shell = std::make_unique<StartedShell>();
    shell->fake.fonts.names = names;
    shell->addFilter(QStringLiteral("x.exe"));
    shell->writeSwatches("\r\n");
    shell->start();
    return shell;
}

QStringList manyFonts(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Font %1").arg(i, 4, 10, QLatin1Char('0'));
    return names;
}

void click(QWidget& widget, QPoint at)
{
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void pointAt(QWidget& widget, QPoint at)
{
    sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

// The colour of a widget's pixel as it is drawn on the screen.
ColorValue shownPixel(QWidget& widget, QPoint at)
{
    return fromQRgb(widget.grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0));
}
}

// The text tool's font list and font-style pop-ups: their entries, highlight, and where a
// choice goes.
class FontPopupsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<StartedShell> shell_;
    frmMain& main() { return *shell_->main; }
    frmControls& controls() { return main().controls(); }
    frmFonts& fonts() { return main().fonts(); }
    frmFontStyle& styles() { return main().fontStyle(); }

    // A point in the name row (or the preview row) of entry i, in the list's own pixels.
    QPoint inEntry(int i, bool preview = false)
    {
        const FontListLayout& layout = fonts().layout();
        return QPoint(20, preview ? layout.previewTop(i) + layout.previewHeight - 2 : layout.nameTop(i) + 2);
    }

    // A shown, active document with the text tool's box holding `text`.
    frmPaint& documentWithBox(const QString& text)
    {
        frmPaint& paint = openDocument(*shell_);
        main().show();
        main().selection().SelectTool(ToolText);
        QTest::mouseClick(paint.PaintArea, Qt::LeftButton, {}, QPoint(4, 4) + Border);
        QTest::keyClicks(paint.TextInput, text);
        return paint;
    }

private slots:
    void cleanup() { shell_.reset(); }

    // The list holds the catalogue's names sorted without regard to case, the font box the
    // first; a short list needs no scroll bar and shows every entry whole.
    void listContent_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("three") << QStringList{"Gamma Mono", "beta serif", "Alpha Sans"}
                               << QStringList{"Alpha Sans", "beta serif", "Gamma Mono"};
        QTest::newRow("one") << QStringList{"Solo"} << QStringList{"Solo"};
        QTest::newRow("foundries") << QStringList{"C059 [UKWN]", "Bitstream Charter", "C059 [URW]"}
                                   << QStringList{"Bitstream Charter", "C059 [UKWN]", "C059 [URW]"};
    }
    void listContent()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        shell_ = startWithFonts(names);
        QCOMPARE(fonts().ListFonts(), sorted);
        QCOMPARE(controls().LblFont().text(), QLatin1Char(' ') + sorted.first());
        QVERIFY(fonts().VScroll1().isHidden());

        controls().ShowHideFonts();
        QWidget& list = fonts().FontScroll();
        const QRect shown = QRect(list.parentWidget()->mapTo(&fonts(), QPoint(0, 0)), list.parentWidget()->size());
        QVERIFY(fonts().rect().contains(shown));
        QCOMPARE(list.height(), fonts().layout().listHeight());
        QVERIFY(list.parentWidget()->rect().contains(list.geometry())); // the last preview row too
        QCOMPARE(fonts().height(), list.height() + 2 * fonts().FontBg().borderWidth());
        // The last preview row ends the list; a separator in window text lies under each other entry.
        QCOMPARE(shownPixel(list, QPoint(150, list.height() - 1)), resolved(SystemColor::Window));
        if (sorted.size() > 1)
            QCOMPARE(shownPixel(list, QPoint(150, fonts().layout().nameTop(1) - 1)), resolved(SystemColor::WindowText));
    }

    // A list taller than the frame scrolls: a step is the mean entry height, a page the
    // visible height, and the furthest scroll shows the last entry at the bottom.
    void longListScrolls()
    {
        shell_ = startWithFonts(manyFonts(1000));
        QScrollBar& bar = fonts().VScroll1();
        QWidget& list = fonts().FontScroll();
        const int visible = list.parentWidget()->height();
        QCOMPARE(fonts().size(), QSize(165, 207));
        QVERIFY(!bar.isHidden());
        QCOMPARE(bar.pageStep(), visible);
        QCOMPARE(bar.singleStep(), fonts().layout().entryHeight());
        QVERIFY(list.height() > 32767); // beyond a 16-bit range, still whole
        bar.setValue(bar.maximum());
        QCOMPARE(list.y() + list.height(), visible);
        controls().ShowHideFonts();
        const QPoint last = inEntry(999);
        pointAt(list, last);
        QCOMPARE(fonts().HoverIndex, 999);
        click(list, last);
        QCOMPARE(controls().LblFont().text(), QStringLiteral(" Font 0999"));
        QCOMPARE(bar.value(), bar.maximum()); // the scroll position stays for the next opening
    }

    // Pointing at a name row or a preview row lights that entry alone; separators change
    // nothing; the highlight stays over a close and reopen.
    void hover_data()
    {
        QTest::addColumn<QList<QPoint>>("path"); // (entry, 0 name row / 1 preview row / 2 separator)
        QTest::addColumn<int>("lit");
        QTest::newRow("none") << QList<QPoint>{} << -1;
        QTest::newRow("name row") << QList<QPoint>{{1, 0}} << 1;
        QTest::newRow("name to preview") << QList<QPoint>{{1, 0}, {1, 1}} << 1;
        QTest::newRow("next entry") << QList<QPoint>{{0, 1}, {2, 0}} << 2;
        QTest::newRow("separator keeps it") << QList<QPoint>{{0, 0}, {0, 2}} << 0;
    }
    void hover()
    {
        QFETCH(QList<QPoint>, path);
        QFETCH(int, lit);
        shell_ = startWithFonts({"Alpha Sans", "beta serif", "Gamma Mono"});
        controls().ShowHideFonts();
        QWidget& list = fonts().FontScroll();
        for (QPoint step : path) {
            const QPoint at = step.y() == 2 ? QPoint(20, fonts().layout().nameTop(step.x() + 1) - 1)
                                            : inEntry(step.x(), step.y() == 1);
            pointAt(list, at);
        }
        controls().ShowHideFonts();
        controls().ShowHideFonts();
        QCOMPARE(fonts().HoverIndex, lit);
        for (int i = 0; i < 3; ++i) {
            for (bool preview : {false, true}) {
                const ColorValue expected = resolved(i == lit ? SystemColor::ActiveTitle : SystemColor::Window);
                QCOMPARE(shownPixel(list, QPoint(150, inEntry(i, preview).y())), expected);
            }
        }
    }

    // A click on an entry puts the font into the font box and closes the list; an open
    // document's print font and text box take it at once, the box its size in that font.
    void chooseFont_data()
    {
        QTest::addColumn<bool>("withDocument");
        QTest::addColumn<bool>("onPreview");
        QTest::newRow("no document, name row") << false << false;
        QTest::newRow("document, name row") << true << false;
        QTest::newRow("document, preview row") << true << true;
    }
    void chooseFont()
    {
        QFETCH(bool, withDocument);
        QFETCH(bool, onPreview);
        shell_ = startWithFonts({"DejaVu Sans", "DejaVu Sans Mono"});
        frmPaint* paint = withDocument ? &documentWithBox(QStringLiteral("iii")) : nullptr;
        controls().ShowHideFonts();
        click(fonts().FontScroll(), inEntry(1, onPreview));

        QCOMPARE(controls().LblFont().text(), QStringLiteral(" DejaVu Sans Mono"));
        QVERIFY(!controls().FontsShown);
        QVERIFY(fonts().isHidden());
        QCOMPARE(cornerOf(controls().CmdFont()), resolved(SystemColor::Highlight3D));
        if (!paint)
            return;
        const Document& doc = paint->document();
        QCOMPARE(doc.Buffer.Font.name, QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(paint->TextInput->font().family(), QStringLiteral("DejaVu Sans Mono"));
        const QSize measured = lblTextSize(QStringLiteral("iii"), textInputFont(doc.Buffer.Font, 100));
        QCOMPARE(paint->TextInput->width(), measured.width());
        QVERIFY(measured.width() > lblTextSize(QStringLiteral("iii"), SurfaceFont{}).width());
    }

    // A font and a style chosen with no document open reach a document at the text tool's
    // next use: the bar always says what the text is set in.
    void choicesReachTheNextTextBox()
    {
        shell_ = startWithFonts({"DejaVu Sans", "DejaVu Serif"});
        fonts().SelectFont(1);
        fonts().SelectFont(7); // outside the list: nothing
        fonts().SelectFont(-1);
        styles().lblStyle_Click(3);
        frmPaint& paint = documentWithBox(QStringLiteral("a"));
        const SurfaceFont& font = paint.document().Buffer.Font;
        QCOMPARE(font.name, QStringLiteral("DejaVu Serif"));
        QVERIFY(font.bold && font.italic);
        QCOMPARE(paint.TextInput->font().family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(paint.TextInput->font().bold() && paint.TextInput->font().italic());
    }

    // The four styles in their order, captions and faces; a click shows the choice in the
    // style box in its own face, puts it on the open document and closes the pop-up.
    void chooseStyle_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("normal") << 0 << " Normal" << false << false;
        QTest::newRow("bold") << 1 << " Bold" << true << false;
        QTest::newRow("italic") << 2 << " Italic" << false << true;
        QTest::newRow("bold italic") << 3 << " Bold Italic" << true << true;
    }
    void chooseStyle()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        shell_ = startWithFonts({"DejaVu Sans"});
        QCOMPARE(controls().lblFontStyle().text(), QStringLiteral(" Normal"));
        QVERIFY(!controls().lblFontStyle().font().bold());
        QLabel& entry = styles().lblStyle(index);
        QCOMPARE(entry.text(), caption);
        QCOMPARE(entry.geometry(), QRect(0, 12 * index, 113, 13));
        QCOMPARE(entry.parentWidget()->mapTo(&styles(), QPoint(0, 0)), QPoint(2, 2)); // inside the sunken edge
        QCOMPARE(entry.font().bold(), bold);
        QCOMPARE(entry.font().italic(), italic);

        frmPaint& paint = documentWithBox(QStringLiteral("Wide"));
        const QSize plain = paint.TextInput->size();
        controls().ShowHideFontStyle();
        click(entry, QPoint(10, 6));

        QCOMPARE(controls().lblFontStyle().text(), caption);
        QCOMPARE(controls().lblFontStyle().font().bold(), bold);
        QCOMPARE(controls().lblFontStyle().font().italic(), italic);
        QVERIFY(!controls().FontStyleShown);
        QVERIFY(styles().isHidden());
        const Document& doc = paint.document();
        QCOMPARE(doc.Buffer.Font.bold, bold);
        QCOMPARE(doc.Buffer.Font.italic, italic);
        QCOMPARE(paint.TextInput->font().bold(), bold);
        QCOMPARE(paint.TextInput->font().italic(), italic);
        QCOMPARE(paint.TextInput->width(), lblTextSize(QStringLiteral("Wide"), textInputFont(doc.Buffer.Font, 100)).width());
        if (bold)
            QVERIFY(paint.TextInput->width() > plain.width());
    }

    // A click chooses only when the pointer comes up over a pixel of the entry it went down
    // on: a position is in the pixel it falls in, never rounded to the next one.
    void clickNearAnEdge_data()
    {
        QTest::addColumn<bool>("styleBox");
        QTest::addColumn<QPointF>("release");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("style, in the last pixel column") << true << QPointF(112.6, 6) << true;
        QTest::newRow("style, right of the entry") << true << QPointF(113.0, 6) << false;
        QTest::newRow("font list, in the first pixel row") << false << QPointF(20, 0.6) << true;
        QTest::newRow("font list, just above the list") << false << QPointF(20, -0.4) << false;
    }
    void clickNearAnEdge()
    {
        QFETCH(bool, styleBox);
        QFETCH(QPointF, release);
        QFETCH(bool, chosen);
        shell_ = startWithFonts({"Alpha Sans", "beta serif"});
        QWidget& target = styleBox ? static_cast<QWidget&>(styles().lblStyle(1)) : fonts().FontScroll();
        styleBox ? controls().ShowHideFontStyle() : controls().ShowHideFonts();
        sendMouse(target, QEvent::MouseButtonPress, QPointF(10, 4), Qt::LeftButton, Qt::LeftButton);
        sendMouse(target, QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(styleBox ? controls().FontStyleShown : controls().FontsShown, !chosen);
        if (styleBox)
            QCOMPARE(controls().lblFontStyle().text(), chosen ? QStringLiteral(" Bold") : QStringLiteral(" Normal"));
    }

    // The style highlight starts on " Normal" without showing it, so pointing at " Normal"
    // first lights nothing.
    void styleHover_data()
    {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("lit");
        QTest::newRow("normal first") << QList<int>{0} << -1;
        QTest::newRow("bold") << QList<int>{1} << 1;
        QTest::newRow("bold then normal") << QList<int>{1, 0} << 0;
        QTest::newRow("italic twice") << QList<int>{2, 2} << 2;
    }
    void styleHover()
    {
        QFETCH(QList<int>, path);
        QFETCH(int, lit);
        shell_ = startWithFonts({"DejaVu Sans"});
        controls().ShowHideFontStyle();
        for (int i : path)
            pointAt(styles().lblStyle(i), QPoint(10, 3));
        controls().ShowHideFontStyle();
        controls().ShowHideFontStyle();
        for (int i = 0; i < frmFontStyle::StyleCount; ++i) {
            const ColorValue expected = resolved(i == lit ? SystemColor::ActiveTitle : SystemColor::Window);
            QCOMPARE(shownPixel(styles().lblStyle(i), QPoint(100, 5)), expected);
        }
    }

    // Pop-ups are plain children of the client area, opened under their buttons, above
    // everything else there.
    void placement_data()
    {
        QTest::addColumn<bool>("styleBox");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("font list") << false << QRect(130, 26, 165, 207);
        QTest::newRow("style") << true << QRect(322, 26, 113, 50);
    }
    void placement()
    {
        QFETCH(bool, styleBox);
        QFETCH(QRect, geometry);
        shell_ = startWithFonts(manyFonts(40));
        main().show();
        main().selection().SelectTool(ToolText);
        openDocument(*shell_);
        QWidget& popup = styleBox ? static_cast<QWidget&>(styles()) : fonts();
        styleBox ? controls().ShowHideFontStyle() : controls().ShowHideFonts();
        QCOMPARE(popup.geometry(), geometry);
        QCOMPARE(popup.parentWidget(), &main().popupHost());
        QVERIFY(!popup.isWindow());
        QVERIFY(!(popup.windowFlags() & Qt::Popup));
        QVERIFY(popup.isVisible());
        const QPoint inside = geometry.topLeft() + QPoint(geometry.width() / 2, 10);
        QVERIFY(&popup == main().popupHost().childAt(inside) || popup.isAncestorOf(main().popupHost().childAt(inside)));
    }

    // With no fonts the list is empty and opens as an empty frame; choosing and pointing
    // do nothing, and the text tool still places its box.
    void emptyCatalogue()
    {
        shell_ = startWithFonts({});
        QVERIFY(fonts().ListFonts().isEmpty());
        QCOMPARE(controls().LblFont().text(), QString());
        controls().ShowHideFonts();
        QVERIFY(fonts().isVisible());
        QVERIFY(fonts().height() > 2 * fonts().FontBg().borderWidth());
        pointAt(fonts().FontScroll(), QPoint(20, 3));
        click(fonts().FontScroll(), QPoint(20, 3));
        fonts().HighlightFont(0);
        fonts().SelectFont(0);
        QCOMPARE(fonts().HoverIndex, -1);
        QCOMPARE(shownPixel(fonts().FontScroll(), QPoint(20, 3)), resolved(SystemColor::Window));
        QVERIFY(controls().FontsShown);
        frmPaint& paint = documentWithBox(QStringLiteral("x"));
        QVERIFY(paint.TextInput->isVisible());
        QVERIFY(paint.TextInput->width() > 0);
    }
};

QTEST_MAIN(FontPopupsTest)
#include "tst_fontpopups.moc"
