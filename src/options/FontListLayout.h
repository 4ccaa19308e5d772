#pragma once

// Where the entries of the font list lie, in pixels from the list's top: per font a name
// row 13 pixels high, a preview row of one height for every font, and a 1-pixel
// separator before the next entry. The list ends at the last preview row's bottom.
struct FontListLayout {
    static constexpr int NameRowHeight = 13;

    int count = 0;
    int previewHeight = 0;

    int entryHeight() const { return NameRowHeight + previewHeight + 1; }
    int nameTop(int i) const { return i * entryHeight(); }
    int previewTop(int i) const { return nameTop(i) + NameRowHeight; }
    int listHeight() const { return count > 0 ? count * entryHeight() - 1 : 0; }
    // The entry whose name or preview row holds y, or -1 (a separator, or outside the list).
    int entryAt(int y) const;
};

// The list's scroll range when it does not fit the frame's inner height `visible`: the
// furthest scroll, one entry's mean height a step and the visible height a page.
struct FontScrollRange {
    int maximum = 0;
    int smallChange = 0;
    int largeChange = 0;
};
FontScrollRange fontScrollRange(int listHeight, int count, int visible);
