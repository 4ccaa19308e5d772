/*
 * Carries the canvas's reports to the main window's widgets: the two status labels given at
 * construction, the read-outs and cursors of the controls form, and the colour panel. Each call
 * writes straight through, and prompts() hands back the pointer exactly as it was given.
 */
#include "shell/MainToolFeedback.h"

#include "colours/ColourPanel.h"
#include "options/frmControls.h"
#include "widgets/SurfaceWidget.h"

#include <QLabel>

MainToolFeedback::MainToolFeedback(QLabel& lblCoords, QLabel& lblArea, frmControls& controls,
                                   ColourPanel& colours, Prompts* prompts)
    : lblCoords_(lblCoords), lblArea_(lblArea), controls_(controls), colours_(colours), prompts_(prompts)
{
}

void MainToolFeedback::setCoords(const QString& text)
{
    lblCoords_.setText(text);
}

void MainToolFeedback::setArea(const QString& text)
{
    lblArea_.setText(text);
}

void MainToolFeedback::setZoomText(const QString& text)
{
    controls_.lblZoom().setText(text);
}

void MainToolFeedback::setPickedColor(ColorValue color, const QString& red, const QString& green,
                                      const QString& blue)
{
    controls_.ColorPick().setBackColor(color);
    controls_.lblRed().setText(red);
    controls_.lblGreen().setText(green);
    controls_.lblBlue().setText(blue);
}

void MainToolFeedback::setAngleText(const QString& text, Qt::Alignment alignment)
{
    // The caller picks only the horizontal side; the text is always centred vertically.
    controls_.lblAngle().setAlignment(alignment | Qt::AlignVCenter);
    controls_.lblAngle().setText(text);
}

void MainToolFeedback::colorsChanged()
{
    colours_.ApplyColorChange();
}

QCursor MainToolFeedback::toolCursor(int tool) const
{
    return controls_.MyCursor(tool);
}

// The font box shows a blank and the name; the style box shows bold and italic in its own font.
SurfaceFont MainToolFeedback::textFont() const
{
    SurfaceFont font;
    // mid(1) drops one leading character, so an empty label gives an empty name.
    font.name = controls_.LblFont().text().mid(1);
    font.bold = controls_.lblFontStyle().font().bold();
    font.italic = controls_.lblFontStyle().font().italic();
    return font;
}
