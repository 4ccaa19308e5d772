#pragma once

class Prompts;
class QMdiArea;
class QWidget;
class frmSize;

// Image Attributes: opens the Image Size dialog for the active document, making the dialog
// at its first use. Does nothing when no document is open.
class ImageSizeCommand {
public:
    ImageSizeCommand(QMdiArea& area, Prompts& prompts) : area_(area), prompts_(prompts) {}

    void ImageSize();
    // The dialog, made on first use over the document area's window.
    frmSize& dialog();

private:
    QMdiArea& area_;
    Prompts& prompts_;
    frmSize* dialog_ = nullptr;
};
