/*
 * Checks that the real QtPlatform and the test FakePlatform each hand out every service, with the
 * program folder pointing where expected. It also checks that the fake prompts answer from a queue
 * and record each call in order.
 */
#include "TestSupport.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QTest>

namespace {

bool complete(const Platform& platform)
{
    // True only when all eight service pointers are set, since a null one would fail any code that
    // uses that service.
    return platform.prompts && platform.fileDialogs && platform.clipboard && platform.processes
        && platform.programFolder && platform.fonts && platform.pointer && platform.urlOpener;
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void bundlesHandOutEveryService()
    {
        QtPlatform real;
        QVERIFY(complete(real.platform()));
        QCOMPARE(real.platform().programFolder->path(), QCoreApplication::applicationDirPath());
        FakePlatform fake;
        QVERIFY(complete(fake.platform()));
        QCOMPARE(fake.platform().programFolder->path(), fake.folder());
    }

    void fakePromptsAnswerInOrderAndRecord()
    {
        FakePlatform fake;
        // Two answers serve three calls: showError takes none, so the second question gets
        // Cancelled and the queue ends empty.
        fake.prompts.answers = {PromptAnswer::No, PromptAnswer::Cancelled};
        Prompts& prompts = *fake.platform().prompts;
        QCOMPARE(prompts.askYesNoWarning(QStringLiteral("t1"), QStringLiteral("x1")), PromptAnswer::No);
        prompts.showError(QStringLiteral("t2"), QStringLiteral("x2"));
        QCOMPARE(prompts.askYesNoError(QStringLiteral("t3"), QStringLiteral("x3")), PromptAnswer::Cancelled);
        QCOMPARE(fake.prompts.calls.size(), 3);
        QCOMPARE(fake.prompts.calls[0].kind, FakePrompts::Kind::YesNoWarning);
        QCOMPARE(fake.prompts.calls[1].kind, FakePrompts::Kind::Error);
        QCOMPARE(fake.prompts.calls[2].kind, FakePrompts::Kind::YesNoError);
        QCOMPARE(fake.prompts.calls[2].title, QStringLiteral("t3"));
        QVERIFY(fake.prompts.answers.isEmpty());
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
