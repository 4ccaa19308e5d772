// Random use of the whole main window on a real X server: from a fixed seed, a few
// thousand user actions (tool letters, drags and clicks on the canvases, the bars, the
// pop-ups and the colour controls, the menus and their shortcuts, New and Close, the
// dialogs and message boxes answered at random), checking after each one that every open
// document is still whole, the bars show the program's state, nothing the user made was
// lost without being asked, and Undo twice over gives back what it undid.
//
// TARNWICK_SOAK_SEED and TARNWICK_SOAK_STEPS run other seeds and longer runs, and
// TARNWICK_SOAK_TRACE prints every action and, at the end, what the run reached. A failure,
// a crash or a hang prints the seed, the step and the actions before it, to replay it.

// Mouse events go the window system's way: modal windows block them, the pressed widget
// keeps the mouse, whatever lies under the point takes the click.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include "../shell/ShellFixture.h"
#include "DocumentChecks.h"

#include "colours/ColourPanel.h"
#include "document/TextInputEdit.h"
#include "options/ToolButtons.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "options/frmSelector.h"
#include "raster/Picture.h"
#include "shell/ActiveDocument.h"
#include "shell/MainMenus.h"
#include "shell/frmSize.h"
#include "widgets/SurfaceWidget.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr quint32 FixedSeed = 20261217;
constexpr int FixedSteps = 3000;

// Where the run is, for whatever reports a failure: the check, a crash, a hang.
class RunLog {
public:
    void start(quint32 seed) { seed_ = seed; }
    void step(int n)
    {
        std::lock_guard lock(mutex_);
        step_ = n;
        stepStarted_ = std::chrono::steady_clock::now();
    }
    void note(const QString& action)
    {
        std::lock_guard lock(mutex_);
        recent_.push_back(QStringLiteral("%1: %2").arg(step_).arg(action).toStdString());
        if (recent_.size() > 40)
            recent_.pop_front();
        if (trace_)
            std::fprintf(stderr, "soak %s\n", recent_.back().c_str());
    }
    // Also called from a crash, which may have come while the lock was held.
    std::string where()
    {
        const std::unique_lock lock(mutex_, std::try_to_lock);
        std::string text = "soak: seed " + std::to_string(seed_) + " (TARNWICK_SOAK_SEED=" + std::to_string(seed_)
                           + "), step " + std::to_string(step_) + "; the actions before it:\n";
        for (const std::string& action : recent_)
            text += "  " + action + "\n";
        return text;
    }
    double secondsInStep()
    {
        std::lock_guard lock(mutex_);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStarted_).count();
    }
    bool trace_ = qEnvironmentVariableIsSet("TARNWICK_SOAK_TRACE");

private:
    std::mutex mutex_;
    quint32 seed_ = 0;
    int step_ = 0;
    std::chrono::steady_clock::time_point stepStarted_ = std::chrono::steady_clock::now();
    std::deque<std::string> recent_;
};

RunLog runLog;

void printWhere()
{
    const std::string where = runLog.where();
    std::fputs(where.c_str(), stderr);
    std::fflush(stderr);
}

// Stops the program, saying where, when one action has not come back for a minute.
class Watchdog {
public:
    Watchdog()
    {
        thread_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            while (!done_) {
                wake_.wait_for(lock, std::chrono::seconds(1));
                if (!done_ && runLog.secondsInStep() > 60) {
                    std::fputs("soak: one action has run for a minute: the program hangs\n", stderr);
                    printWhere();
                    std::abort();
                }
            }
        });
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

QtMessageHandler qtHandler = nullptr;
void fatalSaysWhere(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        printWhere();
    qtHandler(type, context, message);
}

// While it lasts, a fatal message or a sanitizer's report says where the run was. The
// hooks go with it, before the run log goes at exit: the leak check's report then comes
// after the run log is gone, and must not read it.
class FailuresSayWhere {
public:
    FailuresSayWhere()
    {
        qtHandler = qInstallMessageHandler(fatalSaysWhere);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(printWhere);
#endif
    }
    ~FailuresSayWhere()
    {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(nullptr);
#endif
        qInstallMessageHandler(qtHandler);
    }
    FailuresSayWhere(const FailuresSayWhere&) = delete;
    FailuresSayWhere& operator=(const FailuresSayWhere&) = delete;
};

QString keyText(int key, Qt::KeyboardModifiers modifiers)
{
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString();
}

} // namespace

class Soak {
public:
    Soak(quint32 seed, int steps) : random_(seed), nestedRandom_(~seed), steps_(steps)
    {
        runLog.start(seed);
        shell_.fake.makeFolder(QStringLiteral("filters"));
        shell_.addFilter(QStringLiteral("mirror"));
        shell_.addFilter(QStringLiteral("filter")); // Window > Cascade runs it
        shell_.writeSwatches("255 Red\r\n65280 Green\r\n16711680 Blue\r\n0 Black\r\n");
        shell_.fake.processes.runner = [this](const QString&, const QStringList& arguments) {
            return runFilter(arguments.value(0));
        };
        writeDamagedPicture();
        shell_.start();
    }

    // Runs the actions, then ends the program; an empty text when all went well.
    QString run()
    {
        frmMain& main = *shell_.main;
        if (!QTest::qWaitForWindowExposed(&main))
            return QStringLiteral("the main window did not show");
        QTimer nestedAnswerer;
        nestedAnswerer.setInterval(100);
        QObject::connect(&nestedAnswerer, &QTimer::timeout, [this] { answerNestedLoop(); });
        nestedAnswerer.start();
        for (int step = 1; step <= steps_; ++step) {
            runLog.step(step);
            queueAnswers();
            const QList<QWidget*> windowsBefore = shownWindows();
            inAction_ = true;
            act();
            inAction_ = false;
            settle(windowsBefore);
            count();
            const QString fault = check();
            if (!fault.isEmpty())
                return fault;
        }
        std::fprintf(stderr, "soak: %d steps done; %d documents were open along the way\n", steps_, documentIds_);
        if (runLog.trace_)
            for (const auto& [what, times] : seen_)
                std::fprintf(stderr, "soak: %5d x %s\n", times, qPrintable(what));
        return endProgram();
    }

private:
    // ---- randomness ------------------------------------------------------------------

    int below(int n) { return n <= 1 ? 0 : int(random_.bounded(quint32(n))); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T& pick(const QList<T>& items) { return items.at(below(int(items.size()))); }
    QPoint pointIn(const QRect& r) { return QPoint(between(r.left(), r.right()), between(r.top(), r.bottom())); }

    // Picks an index by weight; a weight of 0 is never picked.
    int weighted(const QList<int>& weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int roll = below(total);
        for (int i = 0; i < weights.size(); ++i) {
            if (roll < weights[i])
                return i;
            roll -= weights[i];
        }
        return 0;
    }

    // ---- what the user answers ---------------------------------------------------------

    void queueAnswers()
    {
        FakePrompts& prompts = shell_.fake.prompts;
        prompts.answers.clear();
        prompts.calls.clear();
        for (int i = 0; i < 16; ++i)
            prompts.answers << pick(QList<PromptAnswer>{PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::Cancelled});
        FakeFileDialogs& files = shell_.fake.fileDialogs;
        files.answers.clear();
        files.calls.clear();
        for (int i = 0; i < 8; ++i)
            files.answers << filePathAnswer();
    }

    QString filePathAnswer()
    {
        switch (weighted({40, 25, 20, 5, 5, 5})) {
        case 0:
            return QString(); // Cancel
        case 1:
            return files_.filePath(QStringLiteral("picture-%1.bmp").arg(++savedNames_));
        case 2:
            return savedNames_ > 0 ? files_.filePath(QStringLiteral("picture-%1.bmp").arg(between(1, savedNames_)))
                                   : QString();
        case 3:
            return QStringLiteral("/nonexistent-folder/picture.bmp");
        case 4:
            return files_.filePath(QStringLiteral("damaged.bmp"));
        default:
            return files_.path(); // a folder
        }
    }

    void writeDamagedPicture()
    {
        const QString path = files_.filePath(QStringLiteral("damaged.bmp"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        if (!saveBitmap(image, path).isEmpty())
            qFatal("soak: cannot write %s", qPrintable(path));
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.resize(file.size() / 3))
            qFatal("soak: cannot cut %s short", qPrintable(path));
    }

    // The filter programs: mirror the picture, sometimes at another size; now and then
    // they fail or leave something that is no picture.
    ProcessOutcome runFilter(const QString& picture)
    {
        ProcessOutcome outcome;
        outcome.status = ProcessOutcome::Status::Finished;
        switch (weighted({70, 10, 10, 10})) {
        case 0: {
            QImage image(picture);
            if (image.isNull())
                break;
            image = image.mirrored(chance(50), chance(50));
            if (chance(30))
                image = image.copy(0, 0, between(1, image.width() * 2), between(1, image.height() * 2));
            saveBitmap(image, picture);
            break;
        }
        case 1:
            outcome.status = ProcessOutcome::Status::Crashed;
            break;
        case 2:
            outcome.status = ProcessOutcome::Status::FailedToStart;
            outcome.errorText = QStringLiteral("no such program");
            break;
        default: {
            QFile file(picture);
            if (file.open(QIODevice::WriteOnly))
                file.write("not a picture");
            break;
        }
        }
        return outcome;
    }

    // ---- input -----------------------------------------------------------------------

    // A click on a window the user is not in makes it the active one first, as the window
    // manager does.
    void activate(QWidget* window)
    {
        window = window->window();
        if (QApplication::activeWindow() == window || QApplication::activePopupWidget())
            return;
        window->activateWindow();
        // A window manager that does not activate it leaves the click to go where it goes.
        (void)QTest::qWaitForWindowActive(window, 500);
    }

    QWidget& main() { return *shell_.main; }

    // A point in `widget`, as a point of the top-level window it is in.
    static QPoint inWindow(QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }

    QPoint keptInWindow(QWidget* window, QPoint at) const
    {
        return QPoint(std::clamp(at.x(), 1, window->width() - 1), std::clamp(at.y(), 1, window->height() - 1));
    }

    void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* window = widget->window();
        activate(window);
        const QPoint point = keptInWindow(window, inWindow(widget, at));
        runLog.note(QStringLiteral("click %1 at %2,%3 on %4")
                        .arg(buttonName(button))
                        .arg(point.x())
                        .arg(point.y())
                        .arg(describe(widget)));
        input([&] { QTest::mouseClick(window->windowHandle(), button, {}, point); });
    }

    // Press at `from`, move along `path`, release at its last point (all in `widget`),
    // with `during` run while the button is held.
    void drag(QWidget* widget, QPoint from, const QList<QPoint>& path, Qt::MouseButton button,
              const std::function<void()>& during = {})
    {
        QWidget* window = widget->window();
        activate(window);
        const QPoint start = keptInWindow(window, inWindow(widget, from));
        QString text = QStringLiteral("drag %1 on %2: %3,%4").arg(buttonName(button), describe(widget)).arg(start.x()).arg(start.y());
        QList<QPoint> points;
        for (const QPoint& p : path) {
            points << keptInWindow(window, inWindow(widget, p));
            text += QStringLiteral(" %1,%2").arg(points.last().x()).arg(points.last().y());
        }
        runLog.note(text);
        held_ = {window, button, start};
        input([&] { QTest::mousePress(window->windowHandle(), button, {}, start); });
        const int duringAt = during ? below(int(points.size())) : -1;
        for (int i = 0; i < points.size() && held_.window; ++i) {
            held_.at = points[i];
            input([&] { QTest::mouseMove(window->windowHandle(), points[i]); });
            if (i == duringAt)
                during();
        }
        if (held_.window)
            input([&] { QTest::mouseRelease(window->windowHandle(), button, {}, held_.at); });
        held_ = {};
    }

    // Hands input to the window system. A call that has not come back after half a second
    // of spinning the event loop runs a loop of its own, answered by answerNestedLoop.
    template <typename Send> void input(Send send)
    {
        nestedTicks_ = 0;
        send();
        nestedTicks_ = 0;
    }

    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = keyWindow();
        runLog.note(QStringLiteral("key %1 to %2%3")
                        .arg(keyText(key, modifiers), describe(target),
                             QLatin1String(target->isActiveWindow() ? "" : " (not active)")));
        input([&] { QTest::keyClick(target->windowHandle(), Qt::Key(key), modifiers); });
    }

    // Keys go where the desktop sends them: to an open pop-up menu, else to the active window.
    QWidget* keyWindow()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        if (QWidget* active = QApplication::activeWindow())
            return active;
        return &main();
    }

    static QString buttonName(Qt::MouseButton button)
    {
        return button == Qt::LeftButton ? QStringLiteral("left") : button == Qt::RightButton ? QStringLiteral("right")
                                                                                            : QStringLiteral("middle");
    }

    static QString describe(const QWidget* widget)
    {
        QString text = QString::fromLatin1(widget->metaObject()->className());
        if (!widget->objectName().isEmpty())
            text += QLatin1Char(' ') + widget->objectName();
        if (const QWidget* parent = widget->parentWidget(); parent && !parent->objectName().isEmpty())
            text += QStringLiteral(" in ") + parent->objectName();
        return text;
    }

    Qt::MouseButton someButton()
    {
        const int roll = below(100);
        return roll < 85 ? Qt::LeftButton : roll < 95 ? Qt::RightButton : Qt::MiddleButton;
    }

    // ---- the actions -------------------------------------------------------------------

    void act()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return answerPopup(popup);
        if (QWidget* modal = QApplication::activeModalWidget())
            return answerDialog(modal);

        frmPaint* paint = ActiveDocument(shell_.main->documentArea());
        const bool popupOpen = shell_.main->selector().isVisible() || shell_.main->fonts().isVisible()
                               || shell_.main->fontStyle().isVisible();
        const bool typing = paint && paint->TextInput->isVisible();
        const bool preferences = otherWindow() != nullptr;
        if (!paint && chance(30))
            return key(Qt::Key_N, Qt::ControlModifier);
        // A picture just made, opened or saved gets commands more often: a command that
        // forgets to mark its document changed shows there.
        if (paint && !paint->document().Dirty && chance(30))
            return chance(50) ? commandKey() : openMenu();
        const int documents = int(shell_.main->documentArea().subWindowList().size());
        switch (weighted({paint ? 24 : 0, paint ? 8 : 0, 10, 14, popupOpen ? 10 : 0, 12, 6, typing ? 6 : 0,
                          paint ? 4 : 0, preferences ? 4 : 0, 1, 1, 3, 1, paint && !typing ? 3 : 0,
                          3 * std::max(documents - 4, 0)})) {
        case 0: return dragOnCanvas(*paint);
        case 1: return clickOnCanvas(*paint);
        case 2: return chooseTool();
        case 3: return useBar();
        case 4: return usePopup();
        case 5: return commandKey();
        case 6: return openMenu();
        case 7: return typeText();
        case 8: return useDocumentFrame();
        case 9: return usePreferences();
        case 10: return copyFromElsewhere();
        case 11: return refuseExit();
        case 12: return turnWheel();
        case 13: return resizeMainWindow();
        case 14: return undoTwice(*paint);
        default: return key(Qt::Key_W, Qt::ControlModifier); // fewer documents
        }
    }

    QRect visibleCanvas(frmPaint& paint)
    {
        const QRect canvas(paint.PaintArea->mapTo(&paint, QPoint(0, 0)), paint.PaintArea->size());
        return canvas & paint.Back->geometry();
    }

    // A point on the canvas mostly, now and then beside it, in the document window.
    QPoint canvasPoint(frmPaint& paint)
    {
        const QRect canvas = visibleCanvas(paint);
        if (canvas.isEmpty() || chance(10))
            return pointIn(paint.rect());
        if (chance(15)) // near the edges, where rounding and clipping live
            return pointIn(canvas.adjusted(-8, -8, 8, 8) & paint.rect());
        return pointIn(canvas);
    }

    void dragOnCanvas(frmPaint& paint)
    {
        const QPoint from = canvasPoint(paint);
        QList<QPoint> path;
        for (int i = between(1, 6); i > 0; --i)
            path << canvasPoint(paint);
        std::function<void()> during;
        if (chance(8))
            during = [this] { keyDuringDrag(); };
        drag(&paint, from, path, someButton(), during);
    }

    // A key while the button is held: letters are no tools then, commands run, Close may
    // take the document away and New's dialog the release.
    void keyDuringDrag()
    {
        static const QList<std::pair<int, Qt::KeyboardModifiers>> keys{
            {Qt::Key_P, {}},  {Qt::Key_S, {}},  {Qt::Key_Escape, {}},  {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Delete, {}}, {Qt::Key_I, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_W, Qt::ControlModifier},
            {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier},
        };
        const auto [k, modifiers] = pick(keys);
        key(k, modifiers);
    }

    void clickOnCanvas(frmPaint& paint)
    {
        // Now and then another document's canvas, which makes it the active one.
        const QList<QMdiSubWindow*> windows = shell_.main->documentArea().subWindowList();
        frmPaint* target = &paint;
        if (chance(20))
            if (auto* other = qobject_cast<frmPaint*>(pick(windows)->widget()); other && other->isVisible())
                target = other;
        const QPoint at = canvasPoint(*target);
        if (chance(10)) {
            runLog.note(QStringLiteral("double click on the canvas"));
            QWidget* window = target->window();
            activate(window);
            input([&] {
                QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, keptInWindow(window, inWindow(target, at)));
            });
            return;
        }
        click(target, at, someButton());
    }

    // A tool letter, or a click on a tool button (the text box takes letters as text).
    void chooseTool()
    {
        static const QList<int> letters{Qt::Key_C, Qt::Key_P, Qt::Key_Z, Qt::Key_F, Qt::Key_G, Qt::Key_S,
                                        Qt::Key_A, Qt::Key_R, Qt::Key_Y, Qt::Key_B, Qt::Key_E, Qt::Key_L,
                                        Qt::Key_T, Qt::Key_W, Qt::Key_Q, Qt::Key_1, Qt::Key_Space};
        if (chance(50))
            return key(pick(letters), chance(10) ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* button = &shell_.main->tools().Cmd(below(ToolCount));
        click(button, pointIn(button->rect()));
    }

    // Visible widgets under `root` that a click can reach.
    static QList<QWidget*> clickable(QWidget* root)
    {
        QList<QWidget*> widgets;
        for (QWidget* w : root->findChildren<QWidget*>())
            if (w->isVisible() && !w->visibleRegion().isEmpty() && w->width() > 0 && w->height() > 0)
                widgets << w;
        return widgets;
    }

    // The tool buttons, style buttons, option bars with their drop-downs and text buttons,
    // colour boxes, gradient strip, mixer thumbs and swatches: a click or a short drag.
    void useBar()
    {
        frmMain& m = *shell_.main;
        QList<QWidget*> widgets;
        for (QWidget* bar : {static_cast<QWidget*>(&m.LeftBar()), static_cast<QWidget*>(&m.RightBar()),
                             static_cast<QWidget*>(&m.TopBar())})
            widgets << clickable(bar);
        clickOrDrag(widgets, 75, QSize(60, 10), Qt::LeftButton);
    }

    // The slider, the font list and the font-style pop-up.
    void usePopup()
    {
        frmMain& m = *shell_.main;
        QList<QWidget*> widgets;
        for (QWidget* popup : {static_cast<QWidget*>(&m.selector()), static_cast<QWidget*>(&m.fonts()),
                               static_cast<QWidget*>(&m.fontStyle())})
            if (popup->isVisible())
                widgets << popup << clickable(popup);
        clickOrDrag(widgets, 50, QSize(150, 20), someButton());
    }

    // A click on one of `widgets` (`clickPercent` of the time), or a short drag that goes as
    // far as `reach` from the press.
    void clickOrDrag(const QList<QWidget*>& widgets, int clickPercent, QSize reach, Qt::MouseButton dragButton)
    {
        if (widgets.isEmpty())
            return;
        QWidget* target = pick(widgets);
        const QPoint at = pointIn(target->rect());
        if (chance(clickPercent))
            return click(target, at, chance(85) ? Qt::LeftButton : Qt::RightButton);
        QList<QPoint> path;
        for (int i = between(1, 4); i > 0; --i)
            path << at + QPoint(between(-reach.width(), reach.width()), between(-reach.height(), reach.height()));
        drag(target, at, path, dragButton);
    }

    // The Edit, Image and File shortcuts (Exit apart).
    void commandKey()
    {
        static const QList<int> keys{Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_B, Qt::Key_A, Qt::Key_I,
                                     Qt::Key_N, Qt::Key_W, Qt::Key_S, Qt::Key_D, Qt::Key_O, Qt::Key_Delete};
        const int k = pick(keys);
        key(k, k == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier);
    }

    void openMenu()
    {
        QMenuBar* bar = shell_.main->menuBar();
        QList<QAction*> menus;
        for (QAction* action : bar->actions())
            if (action->isVisible())
                menus << action;
        if (menus.isEmpty())
            return;
        QAction* menu = pick(menus);
        if (chance(30)) // by its underlined letter
            return key(QKeySequence::mnemonic(menu->text())[0].key(), Qt::AltModifier);
        click(bar, bar->actionGeometry(menu).center());
    }

    // The wheel over whatever lies under a point of the main window: a canvas, a scroll
    // bar, the swatches, a bar.
    void turnWheel()
    {
        const QPoint at = pointIn(main().rect());
        QWidget* target = main().childAt(at);
        if (!target)
            return;
        const QPoint delta = chance(70) ? QPoint(0, pick(QList<int>{-240, -120, 120, 240}))
                                        : QPoint(pick(QList<int>{-120, 120}), 0);
        runLog.note(QStringLiteral("wheel %1,%2 on %3").arg(delta.x()).arg(delta.y()).arg(describe(target)));
        const QPoint local = target->mapFrom(&main(), at);
        QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        input([&] { QApplication::sendEvent(target, &wheel); });
    }

    // Undo undoes itself: twice over, the picture and the floating selection are as they were.
    void undoTwice(frmPaint& paint)
    {
        const QPointer<frmPaint> alive(&paint);
        const Document& doc = paint.document();
        const auto state = [&doc] {
            return std::tuple(doc.Buffer.image(), doc.selectionShown(),
                              doc.selectionShown() ? doc.BufferSelected.image() : QImage(),
                              doc.selectionShown() ? doc.BufferSelected.rect() : QRect());
        };
        const auto before = state();
        key(Qt::Key_Z, Qt::ControlModifier);
        key(Qt::Key_Z, Qt::ControlModifier);
        if (alive && state() != before)
            actionFault_ = QStringLiteral("document \"%1\": undo twice over does not give back what it undid")
                               .arg(paint.windowTitle());
    }

    // The user takes the main window out of its maximised state to some size, or back.
    void resizeMainWindow()
    {
        QWidget& window = main();
        if (!window.isMaximized()) {
            runLog.note(QStringLiteral("maximise the main window"));
            return window.showMaximized();
        }
        const QSize size(between(300, 1200), between(200, 750));
        runLog.note(QStringLiteral("the main window to %1x%2").arg(size.width()).arg(size.height()));
        window.showNormal();
        window.resize(size);
    }

    void answerPopup(QWidget* popup)
    {
        auto* menu = qobject_cast<QMenu*>(popup);
        if (!menu || chance(10))
            return key(Qt::Key_Escape);
        QList<QAction*> items;
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator() && action != shell_.main->menus().Exit)
                items << action;
        if (items.isEmpty() || chance(5))
            return key(Qt::Key_Escape);
        if (chance(10))
            return key(pick(QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}));
        click(menu, menu->actionGeometry(pick(items)).center());
    }

    // A call that runs a loop of its own waits for the user: a context menu for a choice, a
    // drag and drop of text for the button to come up.
    void answerNestedLoop()
    {
        if (!inAction_ || ++nestedTicks_ < 5)
            return;
        nestedTicks_ = 0;
        // Its own random numbers: how often it is asked depends on timing, and the
        // actions that follow must not.
        std::swap(random_, nestedRandom_);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            runLog.note(QStringLiteral("a menu holds the action"));
            answerPopup(popup);
        } else if (held_.window) {
            runLog.note(QStringLiteral("a loop of its own holds the drag: the button comes up"));
            QWidget* window = held_.window;
            held_.window = nullptr;
            QTest::mouseRelease(window->windowHandle(), held_.button, {}, held_.at);
        }
        std::swap(random_, nestedRandom_);
    }

    // Text in the text tool's box: letters, lines, corrections and its own edit keys.
    void typeText()
    {
        QWidget* box = QApplication::focusWidget();
        if (!qobject_cast<TextInputEdit*>(box))
            return chooseTool();
        switch (weighted({50, 10, 10, 10, 10})) {
        case 0: {
            const QString text = pick(QStringList{QStringLiteral("Hello"), QStringLiteral("x"), QStringLiteral("1 2"),
                                                  QStringLiteral("Wq"), QStringLiteral("soak")});
            runLog.note(QStringLiteral("type \"%1\"").arg(text));
            for (QChar c : text)
                input([&] { QTest::keyClick(keyWindow()->windowHandle(), c.toLatin1()); });
            return;
        }
        case 1: return key(Qt::Key_Return);
        case 2: return key(Qt::Key_Backspace);
        case 3: return key(pick(QList<int>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Home, Qt::Key_End}));
        default: {
            return key(pick(QList<int>{Qt::Key_A, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_Z}), Qt::ControlModifier);
        }
        }
    }

    // Clicks and drags on a document window's frame: its title bar and buttons, its edges,
    // its scroll bars.
    void useDocumentFrame()
    {
        const QList<QMdiSubWindow*> windows = shell_.main->documentArea().subWindowList();
        if (windows.isEmpty())
            return;
        QMdiSubWindow* window = pick(windows);
        if (!window->isVisible())
            return;
        const QPoint at = chance(50) ? pointIn(QRect(0, 0, window->width(), 30)) : pointIn(window->rect());
        if (chance(60))
            return click(window, at, chance(90) ? Qt::LeftButton : Qt::RightButton);
        const QPoint to = at + QPoint(between(-80, 80), between(-60, 60));
        drag(window, at, {to}, Qt::LeftButton);
    }

    QWidget* otherWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &main() && w->isVisible() && !w->isModal() && w->windowType() == Qt::Window
                && w->objectName() != QStringLiteral("frmControls"))
                return w;
        return nullptr;
    }

    // Preferences: clicked about in, or closed with its button.
    void usePreferences()
    {
        QWidget* window = otherWindow();
        if (!window)
            return;
        QList<QWidget*> widgets = clickable(window);
        widgets << window;
        QWidget* target = pick(widgets);
        click(target, pointIn(target->rect()));
    }

    // Another program put a picture on the clipboard.
    void copyFromElsewhere()
    {
        const QSize size = pick(QList<QSize>{{1, 1}, {37, 23}, {300, 200}, {900, 700}});
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor::fromRgb(random_.generate() & 0xFFFFFF));
        runLog.note(QStringLiteral("another program copies a %1x%2 picture").arg(size.width()).arg(size.height()));
        shell_.fake.clipboard.content = picture;
    }

    // Exit, answered with Cancel at the first changed document: the program goes on with
    // the documents left.
    void refuseExit()
    {
        bool changed = false;
        for (QMdiSubWindow* window : shell_.main->documentArea().subWindowList())
            if (auto* paint = qobject_cast<frmPaint*>(window->widget()))
                changed = changed || paint->document().Dirty;
        if (!changed)
            return;
        shell_.fake.prompts.answers.prepend(PromptAnswer::Cancelled);
        key(Qt::Key_Q, Qt::ControlModifier);
    }

    // A modal dialog: its fields filled, its buttons, boxes and pictures clicked and
    // dragged, and sooner or later closed one way or another.
    void answerDialog(QWidget* dialog)
    {
        if (dialog != currentDialog_) {
            currentDialog_ = dialog;
            dialogActions_ = 0;
            checkDialogOnOpen(dialog);
        }
        if (++dialogActions_ > 8)
            return closeDialog(dialog);
        QList<QLineEdit*> fields;
        for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
            if (field->isVisible())
                fields << field;
        switch (weighted({35, fields.isEmpty() ? 0 : 30, 15, 10})) {
        case 0: {
            const QList<QWidget*> widgets = clickable(dialog);
            if (widgets.isEmpty())
                return closeDialog(dialog);
            QWidget* target = pick(widgets);
            return click(target, pointIn(target->rect()));
        }
        case 1: {
            QLineEdit* field = pick(fields);
            click(field, pointIn(field->rect()));
            key(Qt::Key_A, Qt::ControlModifier);
            const QString text = chance(85) ? QString::number(between(1, chance(20) ? 40 : 700))
                                            : pick(QStringList{QStringLiteral("0"), QStringLiteral("-5"),
                                                               QStringLiteral("32001"), QStringLiteral("abc"),
                                                               QString(), QStringLiteral(" 12 "),
                                                               QStringLiteral("1200"), QStringLiteral("Name")});
            runLog.note(QStringLiteral("type \"%1\"").arg(text));
            for (QChar c : text)
                input([&] { QTest::keyClick(keyWindow()->windowHandle(), c.toLatin1()); });
            if (text.isEmpty())
                key(Qt::Key_Delete);
            return;
        }
        case 2: {
            QList<QWidget*> pictures;
            for (SurfaceWidget* picture : dialog->findChildren<SurfaceWidget*>())
                if (picture->isVisible())
                    pictures << picture;
            if (pictures.isEmpty())
                return closeDialog(dialog);
            QWidget* target = pick(pictures);
            QList<QPoint> path;
            for (int i = between(1, 4); i > 0; --i)
                path << pointIn(target->rect().adjusted(-20, -20, 20, 20));
            return drag(target, pointIn(target->rect()), path, someButton());
        }
        default:
            return closeDialog(dialog);
        }
    }

    void closeDialog(QWidget* dialog)
    {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible() && qobject_cast<QPushButton*>(button))
                buttons << button;
        switch (weighted({20, 40, 10, buttons.isEmpty() ? 0 : 30})) {
        case 0: return key(Qt::Key_Escape);
        case 1: return key(Qt::Key_Return);
        case 2:
            runLog.note(QStringLiteral("close box of %1").arg(describe(dialog)));
            dialog->close();
            return;
        default: {
            QAbstractButton* button = pick(buttons);
            return click(button, pointIn(button->rect()));
        }
        }
    }

    // What the run reached, for TARNWICK_SOAK_TRACE: the tools in hand, the dialogs and
    // questions, how many documents were open.
    void count()
    {
        for (const FakePrompts::Call& call : shell_.fake.prompts.calls)
            ++seen_[QStringLiteral("message \"%1\"").arg(call.title)];
        for (const FakeFileDialogs::Call& call : shell_.fake.fileDialogs.calls)
            ++seen_[QStringLiteral("file dialog \"%1\"").arg(call.title)];
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != currentDialog_)
            ++seen_[QStringLiteral("dialog \"%1\"").arg(modal->windowTitle())];
        if (frmPaint* paint = ActiveDocument(shell_.main->documentArea())) {
            ++seen_[QStringLiteral("tool %1").arg(shell_.state.CurrentTool, 2)];
            if (!paint->document().Dirty)
                ++seen_[QStringLiteral("the active document unchanged")];
            if (runLog.trace_)
                runLog.note(QStringLiteral("now: tool %1, the active document %2")
                                .arg(shell_.state.CurrentTool)
                                .arg(QLatin1String(paint->document().Dirty ? "changed" : "unchanged")));
        }
        const int documents = int(shell_.main->documentArea().subWindowList().size());
        ++seen_[QStringLiteral("%1 documents open").arg(documents, 2)];
    }

    // ---- checks ------------------------------------------------------------------------

    static QList<QWidget*> shownWindows()
    {
        QList<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !(w->windowType() == Qt::Popup))
                windows << w;
        return windows;
    }

    // Between two actions the desktop comes to rest, as a user sees before going on:
    // windows closed are gone, and the window that came up, or the one left when a window
    // closed, is the active one.
    void settle(const QList<QWidget*>& windowsBefore)
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (QApplication::activePopupWidget())
            return;
        QWidget* expected = QApplication::activeModalWidget();
        for (QWidget* w : shownWindows())
            if (!expected && !windowsBefore.contains(w))
                expected = w;
        if (!expected)
            expected = QApplication::activeWindow() ? QApplication::activeWindow() : &main();
        (void)QTest::qWaitFor([expected] { return QApplication::activeWindow() == expected; }, 1000);
    }

    // The Image Attributes dialog opens showing the size of the image it works on.
    void checkDialogOnOpen(QWidget* dialog)
    {
        auto* size = qobject_cast<frmSize*>(dialog);
        frmPaint* paint = ActiveDocument(shell_.main->documentArea());
        if (!size || !paint)
            return;
        const QSize image = paint->document().Buffer.size();
        if (size->txtWidth->text() != QString::number(image.width())
            || size->txtHeight->text() != QString::number(image.height()))
            actionFault_ = QStringLiteral("Image Attributes opened showing %1 x %2 for a %3x%4 image")
                               .arg(size->txtWidth->text(), size->txtHeight->text())
                               .arg(image.width())
                               .arg(image.height());
    }

    QString check()
    {
        if (!actionFault_.isEmpty())
            return actionFault_;
        frmMain& m = *shell_.main;
        if (!m.isVisible() || shell_.programEnds != 0)
            return QStringLiteral("the main window went away");

        // At most one pop-up, each shown exactly while its button says so.
        frmControls& controls = m.controls();
        bool dropDownDown = false;
        for (bool down : controls.DropDownPressed)
            dropDownDown = dropDownDown || down;
        if (dropDownDown != m.selector().isVisible())
            return QStringLiteral("a drop-down is %1 while the slider is %2")
                .arg(QLatin1String(dropDownDown ? "down" : "up"),
                     QLatin1String(m.selector().isVisible() ? "shown" : "hidden"));
        if (controls.FontsShown != m.fonts().isVisible() || controls.FontStyleShown != m.fontStyle().isVisible())
            return QStringLiteral("the font pop-ups' flags do not match what is shown");
        if (int(m.selector().isVisible()) + int(m.fonts().isVisible()) + int(m.fontStyle().isVisible()) > 1)
            return QStringLiteral("more than one pop-up is open");

        if (const QString fault = barFault(); !fault.isEmpty())
            return fault;

        std::set<int> seen;
        for (QMdiSubWindow* window : m.documentArea().subWindowList()) {
            auto* paint = qobject_cast<frmPaint*>(window->widget());
            if (!paint)
                return QStringLiteral("a document window holds no document");
            if (const QString fault = documentFault(*paint); !fault.isEmpty())
                return QStringLiteral("document \"%1\": %2").arg(paint->windowTitle(), fault);
            if (const QString fault = checkNothingLost(*paint); !fault.isEmpty())
                return QStringLiteral("document \"%1\": %2").arg(paint->windowTitle(), fault);
            seen.insert(paint->property("soakId").toInt());
        }
        std::erase_if(clean_, [&seen](const auto& entry) { return !seen.count(entry.first); });
        return QString();
    }

    // The bars show the program's state: the current tool's button down and its option bar
    // the one shown, each style group's choice down, the colour boxes in the two colours.
    QString barFault()
    {
        const AppState& state = shell_.state;
        frmControls& controls = shell_.main->controls();
        for (int tool = 0; tool < ToolCount; ++tool) {
            const bool current = tool == state.CurrentTool;
            if (state.ToolButtonDown[tool] != current)
                return QStringLiteral("tool %1 is current, but the button of tool %2 is %3")
                    .arg(state.CurrentTool)
                    .arg(tool)
                    .arg(QLatin1String(current ? "up" : "down"));
            if (controls.DrawToolbar(tool).isVisible() != current)
                return QStringLiteral("tool %1 is current, but the option bar of tool %2 is %3")
                    .arg(state.CurrentTool)
                    .arg(tool)
                    .arg(QLatin1String(current ? "hidden" : "shown"));
        }
        const std::pair<const AppState::ButtonFlags*, int> groups[] = {
            {&state.ShapeButtonDown, state.ShapeStyle},
            {&state.PenButtonDown, state.PenStyle},
            {&state.LightButtonDown, state.LightMode},
        };
        for (const auto& [flags, choice] : groups)
            for (int i = 0; i < int(flags->size()); ++i)
                if ((*flags)[i] != (i == choice))
                    return QStringLiteral("style %1 is chosen, but the flag of style %2 is %3")
                        .arg(choice)
                        .arg(i)
                        .arg(QLatin1String((*flags)[i] ? "set" : "clear"));
        for (int i = 0; i < 2; ++i)
            if (shell_.main->colours().SelColor(i).BackColor() != state.SelColor[i])
                return QStringLiteral("colour box %1 shows %2, the colour is %3")
                    .arg(i)
                    .arg(shell_.main->colours().SelColor(i).BackColor())
                    .arg(state.SelColor[i]);
        return QString();
    }

    // A document that says it is unchanged still shows the picture it had when it was made,
    // opened or saved; a save wrote what it shows.
    QString checkNothingLost(frmPaint& paint)
    {
        if (!paint.property("soakId").isValid())
            paint.setProperty("soakId", ++documentIds_);
        const int id = paint.property("soakId").toInt();
        const Document& doc = paint.document();
        const QImage image = doc.Buffer.image().convertToFormat(QImage::Format_RGB32);
        auto known = clean_.find(id);
        if (doc.Dirty) {
            clean_.erase(id);
            return QString();
        }
        if (known == clean_.end()) {
            clean_[id] = image;
            if (!doc.Path.isEmpty()) {
                const LoadedPicture saved = loadPicture(doc.Path);
                if (!saved.ok() || saved.image.convertToFormat(QImage::Format_RGB32) != image)
                    return QStringLiteral("the file %1 does not hold the picture shown unchanged").arg(doc.Path);
            }
            return QString();
        }
        if (known->second != image)
            return QStringLiteral("its picture changed while it says it is unchanged");
        return QString();
    }

    // Exit at the end: every changed document is let go, and the program ends.
    QString endProgram()
    {
        runLog.step(steps_ + 1);
        while (QWidget* modal = QApplication::activeModalWidget()) {
            runLog.note(QStringLiteral("close %1 before exit").arg(describe(modal)));
            modal->close();
            settle({});
        }
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        shell_.fake.prompts.answers = QList<PromptAnswer>(64, PromptAnswer::No);
        runLog.note(QStringLiteral("Exit, letting every change go"));
        shell_.main->menus().Exit->trigger();
        settle({});
        if (shell_.programEnds != 1)
            return QStringLiteral("Exit did not end the program");
        if (!shell_.main->documentArea().subWindowList().isEmpty())
            return QStringLiteral("documents are left after Exit");
        return QString();
    }

    QTemporaryDir files_;
    StartedShell shell_;
    QRandomGenerator random_;
    QRandomGenerator nestedRandom_;
    int steps_;
    int savedNames_ = 0;
    int documentIds_ = 0;
    std::map<int, QImage> clean_;
    std::map<QString, int> seen_;
    // The button held in a drag, in a top-level window, at a point of it.
    struct Held {
        QPointer<QWidget> window;
        Qt::MouseButton button = Qt::NoButton;
        QPoint at;
    };
    Held held_;
    bool inAction_ = false;
    int nestedTicks_ = 0;
    QPointer<QWidget> currentDialog_;
    int dialogActions_ = 0;
    QString actionFault_;
};

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void randomUse()
    {
        bool ok = false;
        quint32 seed = qEnvironmentVariable("TARNWICK_SOAK_SEED").toUInt(&ok);
        if (!ok)
            seed = FixedSeed;
        int steps = qEnvironmentVariable("TARNWICK_SOAK_STEPS").toInt(&ok);
        if (!ok || steps <= 0)
            steps = FixedSteps;
        std::fprintf(stderr, "soak: seed %u, %d steps\n", seed, steps);

        const FailuresSayWhere failuresSayWhere;
        const Watchdog watchdog;
        Soak soak(seed, steps);
        const QString fault = soak.run();
        if (!fault.isEmpty())
            printWhere();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
