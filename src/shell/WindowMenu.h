#pragma once

class frmMain;

// The Window menu: Tile Horizontal, Tile Vertical and Cascade, and below them, while
// documents are open, a separator and one item per document window with its caption
// (the active one checked); choosing one makes that window active. The list is made
// anew each time the menu opens.
void addWindowMenuItems(frmMain& main);

// Arranges the documents in cascade, then runs the filter program "filter.exe" (or
// "filter", in any letter case) of the filters folder on the active document, as a
// Filters menu item would. Without a document only the arrangement happens; without the
// program nothing more happens.
void Cascade_Click(frmMain& main);
