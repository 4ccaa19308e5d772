/*
 * A small dialog that names a new swatch for the current foreground colour. Every exit goes into
 * AddSwatch. It either checks the name, appends the swatch to the SwatchPanel and saves the
 * palette file, or only closes. Closing also deletes the dialog because of WA_DeleteOnClose, so
 * nothing may use it after done.
 */
#include "colours/frmNewSwatch.h"

#include "colours/SwatchPanel.h"
#include "document/AppState.h"
#include "platform/Prompts.h"
#include "widgets/FirstField.h"
#include "widgets/SurfaceWidget.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmNewSwatch::frmNewSwatch(const AppState& state, SwatchPanel& swatches, Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), swatches_(swatches), prompts_(prompts)
{
    setObjectName(QStringLiteral("frmNewSwatch"));
    setWindowTitle(QStringLiteral("New Swatch..."));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(255, 75);

    // The box shows the foreground colour at opening; AddSwatch reads SelColor[0] again when OK is
    // pressed.
    swatchColor_ = new SurfaceWidget(this, QStringLiteral("SwatchColor(0)"), QRect(4, 4, 39, 37), state_.SelColor[0],
                                     SurfaceBorder::Flat);
    auto* caption = new QLabel(QStringLiteral("Enter the name for the new swatch:"), this);
    caption->setGeometry(48, 4, 205, 13);
    txtSwatch_ = new QLineEdit(this);
    txtSwatch_->setObjectName(QStringLiteral("txtSwatch"));
    txtSwatch_->setGeometry(48, 20, 205, 19);

    // Wider than the dialog: only its top edge shows, a line under the name.
    auto* frame1 = new QGroupBox(this);
    frame1->setGeometry(-28, 40, 313, 53);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), frame1);
    // In frame coordinates: with the frame at x -28, the buttons sit at x 136 and 196 in the
    // dialog.
    cancel->setGeometry(164, 12, 57, 21);
    auto* ok = new QPushButton(QStringLiteral("OK"), frame1);
    ok->setGeometry(224, 12, 57, 21);
    // Enter in the name acts as OK.
    ok->setDefault(true);
    // The buttons call AddSwatch directly rather than going through accept and reject.
    connect(ok, &QPushButton::clicked, this, [this] { AddSwatch(0); });
    connect(cancel, &QPushButton::clicked, this, [this] { AddSwatch(1); });
    focusFirstField(*txtSwatch_);
}

void frmNewSwatch::accept()
{
    AddSwatch(0);
}

// Escape and the close box.
void frmNewSwatch::reject()
{
    AddSwatch(1);
}

void frmNewSwatch::AddSwatch(int Index)
{
    if (Index == 0) {
        const QString name = txtSwatch_->text();
        // An empty name keeps the dialog open behind a warning; a name of only spaces is not empty
        // and is accepted.
        if (name.isEmpty()) {
            prompts_.showOkWarning(QStringLiteral("Name required"),
                                   QStringLiteral("You have to enter a name for the swatch."));
            return;
        }
        swatches_.AppendSwatch({state_.SelColor[0], name});
        const QString failure = swatches_.SaveSwatches();
        // The swatch stays in the palette; the next swatch added writes it with the rest.
        if (!failure.isEmpty())
            prompts_.showError(windowTitle(),
                               QStringLiteral("The swatch was added, but the swatch file could not be saved: %1")
                                   .arg(failure));
    }
    // QDialog::done rather than accept or reject, which are overridden to call AddSwatch and would
    // loop back here.
    QDialog::done(Index == 0 ? Accepted : Rejected);
}
