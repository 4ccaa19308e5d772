#include "document/AppState.h"
#include "document/Document.h"
#include "document/ToolEngine.h"

#include <QTest>

class TestToolEngine : public QObject {
    Q_OBJECT
private slots:
    // Every call makes the foreground colour the drawing colour of the image and of the
    // selection; tools without a case, and numbers that name no tool, draw nothing.
    void prologueAndNoCase_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("magnifier") << int(ToolMagnifying);
        QTest::newRow("below the tools") << -1;
        QTest::newRow("past the tools") << ToolCount;
    }

    void prologueAndNoCase()
    {
        QFETCH(int, tool);
        Document doc;
        doc.Buffer = Surface(8, 8, 0xFFFFFF);
        doc.BufferSelected = PlacedSurface(4, 4, 0x00FF00);
        doc.SelectArea.Visible = true;
        const QImage image = doc.Buffer.image();
        const QImage selection = doc.BufferSelected.image();

        AppState state;
        state.CurrentTool = tool;
        state.SelColor[0] = 0x123456;
        ApplyTool(doc, state, 2, 2, 100, true);
        ApplyTool(doc, state, 5, 3, 100, true);
        state.SelColor[0] = 0x654321;
        ApplyTool(doc, state, 5, 3, 100, false);

        QCOMPARE(doc.Buffer.ForeColor, 0x654321);
        QCOMPARE(doc.BufferSelected.ForeColor, 0x654321);
        QCOMPARE(doc.Buffer.image(), image);
        QCOMPARE(doc.BufferSelected.image(), selection);
    }
};

QTEST_MAIN(TestToolEngine)
#include "tst_toolengine.moc"
