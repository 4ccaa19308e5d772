#pragma once

class Document;

// Gives the document's image the new size, the old picture stretched over it (nearest
// neighbour); a shown floating selection keeps its size and place and is stamped in again.
// Marks the document changed. When the memory for the new size cannot be had, nothing
// changes and the answer is false. The size must be positive.
bool ResizeImage(Document& doc, int width, int height);
