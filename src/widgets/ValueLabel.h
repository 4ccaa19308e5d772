#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// A label that shows a value: single-line sunken border, window background, window text.
QLabel* makeValueLabel(QWidget* parent, const QString& name, const QRect& geometry, Qt::Alignment alignment,
                       const QString& text = QString());
