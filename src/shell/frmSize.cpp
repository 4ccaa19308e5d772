/*
 * Runs the Image Size dialog for one paint window. start() binds the dialog to the window and
 * fills both fields with the size of its buffer. While Constrain Proportions is checked, an edit
 * in one field rewrites the other in the buffer's aspect ratio through proportionalSide. accept()
 * checks the fields with readImageSize and resizes the document with ResizeImage, keeping the
 * dialog open when either step fails. done() then gives the activation and the focus back to the
 * parent.
 */
#include "shell/frmSize.h"

#include "document/ResizeImage.h"
#include "document/frmPaint.h"
#include "platform/Prompts.h"
#include "raster/Picture.h"
#include "widgets/DialogTwips.h"
#include "widgets/FirstField.h"
#include "raster/Rounding.h"
#include "shell/frmNew.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <limits>

namespace {

// A bracket from the width field down to the height field with two chain links on it.
QPixmap chainPicture(QSize size)
{
    // Filled transparent so the group box shows through. The bracket's two arms run from the top
    // and bottom edges at x 10 toward the middle, leaving an 18-pixel gap around mid where the two
    // overlapping rounded links are drawn.
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    const int mid = size.height() / 2;
    painter.drawLine(2, 4, 10, 4);
    painter.drawLine(10, 4, 10, mid - 9);
    painter.drawLine(2, size.height() - 5, 10, size.height() - 5);
    painter.drawLine(10, size.height() - 5, 10, mid + 9);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.drawRoundedRect(QRectF(6, mid - 9, 8, 11), 4, 4);
    painter.drawRoundedRect(QRectF(6, mid - 2, 8, 11), 4, 4);
    return picture;
}

constexpr int kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

bool fitsInt16(double value)
{
    // True for values from -32768 to 32767.
    return value >= kInt16Min && value <= kInt16Max;
}

} // namespace

std::optional<int> proportionalSide(const QString& text, int from, int to)
{
    // A blank field counts as 0. Other text must parse as a double, so a decimal such as "150.4"
    // is accepted and rounded.
    const QString trimmed = text.trimmed();
    double number = 0.0;
    if (!trimmed.isEmpty()) {
        bool ok = false;
        number = trimmed.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    const double read = roundHalfEven(number);
    // from is 0 or below when there is no image (an empty QSize is -1 by -1); this guard keeps the
    // division below from using such a size.
    if (!fitsInt16(read) || from <= 0)
        return std::nullopt;
    // The typed side is scaled by to/from and rounded again. For example, "200" with from 400 and
    // to 300 gives 150, and "-20" gives -15, because negative numbers pass here.
    const double side = roundHalfEven(read / from * to);
    if (!fitsInt16(side))
        return std::nullopt;
    return static_cast<int>(side);
}

// The size fields and the chain picture start without a parent and are moved into the group box
// below; Check1 belongs to the dialog itself.
frmSize::frmSize(Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      txtWidth(new QLineEdit(QStringLiteral("400"))),
      txtHeight(new QLineEdit(QStringLiteral("300"))),
      Constrain(new QLabel),
      Check1(new QCheckBox(QStringLiteral("Constrain Proportions"), this)),
      prompts_(prompts)
{
    setObjectName(QStringLiteral("frmSize"));
    setWindowTitle(QStringLiteral("Image Size..."));
    setWindowModality(Qt::WindowModal);
    setFixedSize(twipsSize(4455, 1455));

    auto* frame1 = new QGroupBox(QStringLiteral("Image Size"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twips(60, 0, 2775, 1035));
    twipsLabel(QStringLiteral("Width:"), frame1, 180, 300);
    txtWidth->setParent(frame1);
    txtWidth->setObjectName(QStringLiteral("txtWidth"));
    txtWidth->setGeometry(twips(780, 240, 975, 285));
    txtWidth->setAlignment(Qt::AlignRight);
    twipsLabel(QStringLiteral("Height:"), frame1, 180, 660);
    txtHeight->setParent(frame1);
    txtHeight->setObjectName(QStringLiteral("txtHeight"));
    txtHeight->setGeometry(twips(780, 600, 975, 285));
    txtHeight->setAlignment(Qt::AlignRight);
    Constrain->setParent(frame1);
    Constrain->setObjectName(QStringLiteral("Constrain"));
    Constrain->setGeometry(twips(1800, 240, 675, 675));
    Constrain->setPixmap(chainPicture(Constrain->size()));

    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twips(60, 1140, 2835, 255));
    Check1->setChecked(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry(twips(3120, 120, 1155, 315));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setGeometry(twips(3120, 600, 1155, 315));

    // Tab goes from the size fields to the check box and the buttons.
    setTabOrder(txtWidth, txtHeight);
    setTabOrder(txtHeight, Check1);
    setTabOrder(Check1, ok);
    setTabOrder(ok, cancel);

    connect(ok, &QPushButton::clicked, this, &frmSize::accept);
    connect(cancel, &QPushButton::clicked, this, &frmSize::reject);
    connect(Check1, &QCheckBox::clicked, this, &frmSize::Check1_Click);
    // textEdited fires only on edits by the user, not on setText(), so when one handler rewrites
    // the other field the other handler does not run again.
    connect(txtWidth, &QLineEdit::textEdited, this, &frmSize::txtWidth_KeyUp);
    connect(txtHeight, &QLineEdit::textEdited, this, &frmSize::txtHeight_KeyUp);
}

void frmSize::start(frmPaint& window)
{
    // Only the pointer is kept; the dialog reads the window's buffer size each time it needs it.
    window_ = &window;
    const QSize size = imageSize();
    txtWidth->setText(QString::number(size.width()));
    txtHeight->setText(QString::number(size.height()));
    focusFirstField(*txtWidth);
    show();
    raise();
    activateWindow();
}

QSize frmSize::imageSize() const
{
    // Without a bound window the size is QSize(), whose sides are -1, so proportionalSide refuses
    // to scale.
    return window_ ? window_->document().Buffer.size() : QSize();
}

void frmSize::Check1_Click()
{
    // The chain picture shows only while the box is checked. Checking it again makes the width
    // recompute the height at once.
    Constrain->setVisible(Check1->isChecked());
    if (Check1->isChecked())
        txtWidth_KeyUp();
}

void frmSize::txtWidth_KeyUp()
{
    if (!Check1->isChecked())
        return;
    const QSize size = imageSize();
    // When the width text cannot be read or scaled, the height field is left unchanged.
    if (const auto height = proportionalSide(txtWidth->text(), size.width(), size.height()))
        txtHeight->setText(QString::number(*height));
}

void frmSize::txtHeight_KeyUp()
{
    if (!Check1->isChecked())
        return;
    const QSize size = imageSize();
    if (const auto width = proportionalSide(txtHeight->text(), size.height(), size.width()))
        txtWidth->setText(QString::number(*width));
}

void frmSize::accept()
{
    // Without a window there is nothing to resize, so OK acts as Cancel.
    if (!window_) {
        reject();
        return;
    }
    const std::optional<QSize> size = readImageSize(prompts_, windowTitle(), txtWidth->text(), txtHeight->text());
    if (!size)
        return;
    // When ResizeImage fails, a memory message is shown and the dialog stays open with the sizes
    // as typed.
    if (!ResizeImage(window_->document(), size->width(), size->height())) {
        prompts_.showOkWarning(windowTitle(),
                               QStringLiteral("There is not enough memory for an image of %1 x %2 pixels.")
                                   .arg(size->width())
                                   .arg(size->height()));
        return;
    }
    QDialog::accept();
}

void frmSize::done(int result)
{
    QDialog::done(result);
    // Whichever way the dialog closed, its parent is activated again and gets the focus.
    if (QWidget* main = parentWidget()) {
        main->activateWindow();
        main->setFocus();
    }
}
