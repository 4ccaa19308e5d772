#pragma once

#include <QString>

class Document;
class Prompts;
class Surface;

// A change of a document's pixels checks its memory before it starts and tells the user, in
// message boxes under the title of the command or tool that makes it, when it cannot get it
// (the change is refused and nothing changes) and when what it overwrote could not be kept for
// Undo (the change is made and cannot be undone). With no prompts no one is told, and a change
// that cannot get its memory is refused all the same.

// The title of the tools' messages; tools have no command title of their own.
inline const QString ToolMessageTitle = QStringLiteral("Tarnwick");

// "There is not enough memory to <what>."
QString notEnoughMemoryTo(const QString& what);

// Readies the document for a change that writes `target` and the image
// (Document::readyToChange); when the memory cannot be had, says so and answers false: nothing
// changed, and the change must not go ahead.
bool beginPictureChange(Document& doc, Surface& target, Prompts* prompts, const QString& title);

// After the change: when the undo snapshot gave up for want of memory meanwhile, says that the
// change cannot be undone.
void endPictureChange(Document& doc, Prompts* prompts, const QString& title);
