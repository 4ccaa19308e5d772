#include "shell/CaptionWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace {
// Room beside the caption that styles keep free in the label (Fusion keeps 14 pixels),
// with the few pixels of border some styles draw the title bar in.
constexpr int LabelPadding = 24;
}

int captionWidth(const QMdiSubWindow& window)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(&window);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = window.windowFlags();
    bar.titleBarState = window.windowState();
    bar.text = window.windowTitle();
    const QStyle* style = window.style();
    bar.rect = QRect(0, 0, window.width(), style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &window));
    const int label = style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &window).width();
    // The font a document window draws its title in.
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    return window.width() - label + metrics.horizontalAdvance(bar.text) + LabelPadding;
}

QSize preferredWindowSize(const QMdiSubWindow& window)
{
    return window.sizeHint().expandedTo(QSize(captionWidth(window), 0));
}
