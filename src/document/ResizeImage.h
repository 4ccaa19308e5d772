#pragma once

class Document;

// Gives the document's image the new size, the old picture stretched over it (nearest
// neighbour); a shown floating selection keeps its size and place and is stamped in again.
// Takes the undo snapshot just before, so Undo brings back the size and picture from before
// the resize. Marks the document changed. When the memory for the new size cannot be had,
// nothing changes, the snapshot included, and the answer is false. The size must be positive.
bool ResizeImage(Document& doc, int width, int height);
