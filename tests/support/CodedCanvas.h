#pragma once

// A coded image in a document, driven through the canvas's mouse handlers or straight
// through the real tool engine, with the tools' reports recorded.

#include "CodedImage.h"
#include "RecordingFeedback.h"

#include "document/AppState.h"
#include "document/CanvasMouse.h"
#include "document/Document.h"
#include "document/ToolEngine.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSize>

// Never produced by a coded image, whose green channel is 0; the background colour.
inline constexpr ColorValue CodedBackground = 0x00FF00;

struct CodedCanvas {
    Document doc;
    AppState state;
    RecordingFeedback feedback;
    CanvasMouse mouse{doc, state};

    CodedCanvas(QSize image, double zoom, QSize window = QSize(600, 400))
    {
        doc.Buffer = codedImage(image.width(), image.height());
        doc.setViewGeometry(window, 16, 16);
        doc.setZoomFactor(zoom);
        mouse.setFeedback(&feedback);
        state.SelColor[1] = CodedBackground;
    }

    // Canvas positions with the given tool; the last one is the release, and a move there
    // comes before it.
    void drag(int tool, const QList<QPoint>& path)
    {
        state.CurrentTool = tool;
        mouse.MouseDown(Qt::LeftButton, path.first());
        for (const QPoint& p : path.mid(1))
            mouse.MouseMove(p);
        mouse.MouseUp(Qt::LeftButton, path.last());
    }

    // A drag with the given tool straight through the engine, from an unrounded press point
    // in image pixels: the button is held at each image pixel of `held`, then released at
    // the last one.
    void engineDrag(int tool, QPointF press, const QList<QPoint>& held)
    {
        state.CurrentTool = tool;
        doc.Buffer.CurrentX = static_cast<float>(press.x());
        doc.Buffer.CurrentY = static_cast<float>(press.y());
        doc.PressPixel = held.first();
        const double zoom = doc.GetZoomFactor();
        for (const QPoint& p : held)
            ApplyTool(doc, state, p.x(), p.y(), zoom, true, &feedback);
        ApplyTool(doc, state, held.last().x(), held.last().y(), zoom, false, &feedback);
    }
};
