#pragma once

#include <QList>

class QMdiArea;
class frmPaint;

// The document the commands act on: the document area's current window, or null.
frmPaint* ActiveDocument(const QMdiArea& area);

// Every document window of the area, in the order they were opened.
QList<frmPaint*> AllDocuments(const QMdiArea& area);
