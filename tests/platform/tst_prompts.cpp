/*
 * Tests QtPrompts' message boxes without a person to answer them. Before each prompt, actOnNextBox
 * registers a handler through whenModalOpens for the next modal widget. That handler copies the
 * box's title, text, icon and visible button labels into a Seen, then presses a key, closes the
 * box or clicks a button. The prompt call that follows opens the box and returns whatever answer
 * that action produced. The tests then compare both the answer and what the box showed.
 */
#include "TestSupport.h"
#include "platform/QtPrompts.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

namespace {

enum class Action { Escape, CloseBox, Enter, ClickYes, ClickNo };

// What the test saw of the box before acting on it.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList visibleButtons;
};

void actOnNextBox(Action action, Seen& seen)
{
    // The lambda holds seen by reference, so each caller keeps its Seen alive until after the
    // prompt returns.
    whenModalOpens([action, &seen](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr)
            qFatal("a modal widget opened that is not a message box");
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            if (button->isVisible())
                seen.visibleButtons << button->text().remove(QLatin1Char('&'));
        switch (action) {
        case Action::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Action::CloseBox: box->close(); break;
        case Action::Enter: QTest::keyClick(box, Qt::Key_Return); break;
        case Action::ClickYes: box->button(QMessageBox::Yes)->click(); break;
        case Action::ClickNo: box->button(QMessageBox::No)->click(); break;
        }
        // Whatever the action, the box must be gone now; never leave it open.
        if (box->isVisible()) {
            box->done(0);
            box->hide();
        }
    });
}

} // namespace

class PromptsTest : public QObject {
    Q_OBJECT
private slots:
    void yesNoAnswers_data()
    {
        QTest::addColumn<bool>("errorIcon");
        // Actions and answers are stored as ints and cast back to their enums in yesNoAnswers.
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("answer");
        for (bool error : {false, true}) {
            const char* kind = error ? "error" : "warning";
            // Escape and closing the window both give Cancelled, whichever icon the box has.
            QTest::addRow("%s: Escape", kind) << error << int(Action::Escape) << int(PromptAnswer::Cancelled);
            QTest::addRow("%s: close box", kind) << error << int(Action::CloseBox) << int(PromptAnswer::Cancelled);
            // After a failure Enter keeps what is there.
            QTest::addRow("%s: Enter", kind) << error << int(Action::Enter)
                                             << int(error ? PromptAnswer::No : PromptAnswer::Yes);
            QTest::addRow("%s: Yes", kind) << error << int(Action::ClickYes) << int(PromptAnswer::Yes);
            QTest::addRow("%s: No", kind) << error << int(Action::ClickNo) << int(PromptAnswer::No);
        }
    }
    void yesNoAnswers()
    {
        QFETCH(bool, errorIcon);
        QFETCH(int, action);
        QFETCH(int, answer);
        QtPrompts prompts;
        Seen seen;
        actOnNextBox(Action(action), seen);
        const QString title = QStringLiteral("The image has been changed");
        const QString text = QStringLiteral("Save changes?\r\n\r\nDo you wish to save changes you have made to this image?");
        // The errorIcon column picks between the error and warning forms of the same question.
        const PromptAnswer got = errorIcon ? prompts.askYesNoError(title, text) : prompts.askYesNoWarning(title, text);
        QCOMPARE(int(got), answer);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, errorIcon ? QMessageBox::Critical : QMessageBox::Warning);
        // Exactly two buttons may be visible, Yes then No, in that order.
        QCOMPARE(seen.visibleButtons, (QStringList {QStringLiteral("Yes"), QStringLiteral("No")}));
    }

    void messagesHaveOneOkButton()
    {
        QtPrompts prompts;
        Seen warning;
        actOnNextBox(Action::Escape, warning);
        // A one-button message returns nothing, so only what the box showed is checked.
        prompts.showOkWarning(QStringLiteral("Swatch"), QStringLiteral("Please enter a name."));
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(warning.visibleButtons, QStringList {QStringLiteral("OK")});
        QCOMPARE(warning.text, QStringLiteral("Please enter a name."));

        Seen error;
        actOnNextBox(Action::Enter, error);
        prompts.showError(QStringLiteral("Save failed."), QStringLiteral("Cannot save"));
        QCOMPARE(error.icon, QMessageBox::Critical);
        // showError's first argument becomes the window title, not the body text.
        QCOMPARE(error.title, QStringLiteral("Save failed."));
        QCOMPARE(error.visibleButtons, QStringList {QStringLiteral("OK")});
    }
};

QTEST_MAIN(PromptsTest)
#include "tst_prompts.moc"
