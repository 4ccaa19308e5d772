#pragma once

#include "widgets/SurfaceWidget.h"

// The slider pop-up of the numeric options: a borderless child of the main window's
// pop-up layer with a track and a draggable block.
class frmSelector : public SurfaceWidget {
    Q_OBJECT
public:
    explicit frmSelector(QWidget* popupHost);

    SurfaceWidget& ScrollBar() { return *scrollBar_; }
    SurfaceWidget& ScrollBlock() { return *scrollBlock_; }

    // Its load handler: the window starts hidden.
    void Load();

private:
    SurfaceWidget* scrollBar_;
    SurfaceWidget* scrollBlock_;
};
