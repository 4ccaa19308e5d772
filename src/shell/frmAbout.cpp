/*
 * Builds the About dialog and hands the focus back when it closes. The artwork label Picture1 is
 * the parent of the version text, the two legal notices and the OK button, and every place is
 * given in twips. OK accepts the dialog, and every way of closing runs through done(). done()
 * reads the parent window before the base class closes the dialog, then activates that window and
 * gives it the focus.
 */
#include "shell/frmAbout.h"

#include "widgets/DialogTwips.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Makes a word-wrapped label anchored top-left at a fixed place; the parent owns it, so no one
// else deletes it.
QLabel* label(const QString& text, QWidget* parent, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

// The labels and the button are created as children of Picture1, so Picture1 has to be initialised
// before them; it is, because the header declares it first.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      Picture1(new QLabel(this)),
      lblVersion(label(QStringLiteral("Tarnwick 1.0.1931"), Picture1, twips(2400, 3600, 2295, 255))),
      lblLegal{label(QStringLiteral("Copyright \u00A9 2026 the Tarnwick developers. Tarnwick may be used and "
                                    "passed on free of charge; it comes without any warranty, to the extent "
                                    "the law allows."),
                     Picture1, twips(240, 3960, 6975, 735)),
               label(QStringLiteral("Filter programs belong to their own authors."), Picture1,
                     twips(600, 4680, 5895, 255))},
      Command1(new QPushButton(QStringLiteral("OK"), Picture1))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tarnwick"));
    // Window-modal blocks only the parent's window, not the rest of the application.
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(7845, 5775));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Picture1 is inset by 360 by 240 twips and fills almost the whole fixed size, so all the text
    // sits on top of the artwork.
    Picture1->setGeometry(twips(360, 240, 7335, 5475));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/artwork/about.png")));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(6000, 5040, 1275, 315));
    // As the default button, OK is what Enter triggers.
    Command1->setDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::done(int result)
{
    // Read before QDialog::done() so the parent is in hand when the dialog has already been
    // closed.
    QWidget* main = parentWidget();
    QDialog::done(result);
    if (main) {
        main->activateWindow();
        main->setFocus();
    }
}
