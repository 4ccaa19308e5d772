#pragma once

#include "colours/ColourPanel.h"
#include "document/AppState.h"

#include <QWidget>

#include <memory>

// A window with bars where the main window has its left and right bars, and the colour
// panel made on them.
struct ColourBars {
    explicit ColourBars(AppState& state)
    {
        window.resize(400, 400);
        left->setGeometry(0, 0, 65, 400);
        right->setGeometry(200, 0, 147, 400);
        colours = std::make_unique<ColourPanel>(state, left, right);
    }

    QWidget window;
    QWidget* left = new QWidget(&window);
    QWidget* right = new QWidget(&window);
    std::unique_ptr<ColourPanel> colours;
};
