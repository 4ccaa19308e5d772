#pragma once

class QMdiArea;
class frmPaint;

// The document the commands act on: the document area's current window, or null.
frmPaint* ActiveDocument(const QMdiArea& area);
