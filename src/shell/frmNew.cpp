/*
 * Checks a typed image size and runs the New Image dialog. parseImageSide accepts a side made only
 * of ASCII digits with blanks around it. readImageSize checks both sides together and, when they
 * fail, warns through Prompts. start() stores the callback and shows the dialog without blocking.
 * accept() validates the fields, closes the dialog and only then passes a NewImageRequest to the
 * callback.
 */
#include "shell/frmNew.h"

#include "platform/Prompts.h"
#include "raster/Picture.h"
#include "widgets/DialogTwips.h"
#include "widgets/FirstField.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

std::optional<int> parseImageSide(const QString& text)
{
    // Signs, decimal points, inner spaces and non-ASCII digits all fail the character check that
    // follows.
    QString digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // Leading zeros are dropped before the length test, so "0007" becomes "7". A single zero is
    // kept, and "000" becomes "0", which the range check below then rejects.
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // More than five digits is rejected before toInt(), so the conversion never sees a number too
    // long for an int.
    if (digits.size() > 5)
        return std::nullopt;
    const int value = digits.toInt();
    if (value < 1 || value > MaxPictureSide)
        return std::nullopt;
    return value;
}

std::optional<QSize> readImageSize(Prompts& prompts, const QString& title, const QString& widthText,
                                   const QString& heightText)
{
    const std::optional<int> width = parseImageSide(widthText);
    const std::optional<int> height = parseImageSide(heightText);
    if (!width || !height) {
        prompts.showOkWarning(title,
                              QStringLiteral("Width and height must be whole numbers from 1 to %1.").arg(MaxPictureSide));
        return std::nullopt;
    }
    // No larger than a picture that can be opened again once saved.
    if (qint64(*width) * *height > MaxPicturePixels) {
        prompts.showOkWarning(
            title, QStringLiteral("The image may have at most %1 million pixels.").arg(MaxPicturePixels / 1'000'000));
        return std::nullopt;
    }
    return QSize(*width, *height);
}

// Only txtName gets its parent here; the size fields and the radio buttons are created without one
// and moved into their group boxes below.
frmNew::frmNew(Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      txtName(new QLineEdit(QStringLiteral("Untitled"), this)),
      txtWidth(new QLineEdit(QStringLiteral("400"))),
      txtHeight(new QLineEdit(QStringLiteral("300"))),
      Option1{new QRadioButton(QStringLiteral("White")), new QRadioButton(QStringLiteral("Foreground")),
              new QRadioButton(QStringLiteral("Background"))},
      prompts_(prompts)
{
    setWindowTitle(QStringLiteral("New Image"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(twipsSize(4965, 3135));

    twipsLabel(QStringLiteral("Name:"), this, 120, 120);
    txtName->setGeometry(twips(720, 60, 2955, 315));

    auto* frame1 = new QGroupBox(QStringLiteral("Image"), this);
    frame1->setGeometry(twips(60, 480, 3615, 1155));
    twipsLabel(QStringLiteral("Width:"), frame1, 180, 360);
    txtWidth->setParent(frame1);
    txtWidth->setGeometry(twips(780, 300, 975, 285));
    txtWidth->setAlignment(Qt::AlignRight);
    twipsLabel(QStringLiteral("Height:"), frame1, 180, 720);
    txtHeight->setParent(frame1);
    txtHeight->setGeometry(twips(780, 660, 975, 285));
    txtHeight->setAlignment(Qt::AlignRight);

    auto* frame2 = new QGroupBox(QStringLiteral("Background"), this);
    frame2->setGeometry(twips(60, 1680, 3615, 1335));
    for (int i = 0; i < 3; ++i) {
        Option1[i]->setParent(frame2);
        Option1[i]->setGeometry(twips(180, 300 + 300 * i, 2895, 315));
    }
    // White is checked only when the dialog is built, so whatever the user picks stays chosen at
    // the next opening.
    Option1[0]->setChecked(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(twips(3780, 2280, 1155, 315));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmNew::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(twips(3780, 2700, 1155, 315));
    connect(cancel, &QPushButton::clicked, this, &frmNew::reject);
}

void frmNew::start(std::function<void(const NewImageRequest&)> create)
{
    create_ = std::move(create);
    // Only the name is reset at each opening; width, height and background keep the last values
    // entered.
    txtName->setText(QStringLiteral("Untitled"));
    focusFirstField(*txtName);
    moveToScreenCentre();
    show();
    raise();
    activateWindow();
}

void frmNew::moveToScreenCentre()
{
    // The frame around the dialog is known once it has been shown; before, the main
    // window's frame stands in for it.
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    // geometry() equal to frameGeometry() means no frame is known yet. The parent window's frame
    // then serves as the estimate of its thickness.
    const QWidget* framed = frameGeometry() == geometry() && main ? main : this;
    const QPoint frameToClient = framed->geometry().topLeft() - framed->frameGeometry().topLeft();
    // The outer size is the dialog's own size plus the frame's thickness on both sides.
    const QSize outer = size() + (framed->frameGeometry().size() - framed->size());
    const QRect area = (main ? main->screen() : screen())->availableGeometry();
    // Centres the outer frame in the screen's free area. For example, an area of 1920 by 1040 and
    // an outer size of 400 by 250 put the frame's top-left at 760, 395.
    const QPoint frameTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    // The place of the inside: a top-level window's move() means the frame or the inside
    // depending on whether it has been shown.
    setGeometry(QRect(frameTopLeft + frameToClient, size()));
}

void frmNew::accept()
{
    // On invalid input the method returns before QDialog::accept(), so a warning has been shown
    // and the dialog stays open.
    const std::optional<QSize> size = readImageSize(prompts_, windowTitle(), txtWidth->text(), txtHeight->text());
    if (!size)
        return;
    NewImageRequest request;
    request.name = txtName->text();
    request.width = size->width();
    request.height = size->height();
    // With neither of the other two buttons checked, the choice is White.
    request.background = Option1[1]->isChecked()   ? NewImageRequest::Foreground
                         : Option1[2]->isChecked() ? NewImageRequest::BackgroundColour
                                                   : NewImageRequest::White;
    // The dialog is closed before the request is passed on; without a callback, OK only closes it.
    QDialog::accept();
    if (create_)
        create_(request);
}
