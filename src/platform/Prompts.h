#pragma once

#include <QString>

// Message boxes. Escape and the close box answer Cancelled; each caller decides what
// that means (never silently "No").
enum class PromptAnswer { Yes, No, Ok, Cancelled };

class Prompts {
public:
    virtual ~Prompts() = default;
    // Enter answers Yes.
    virtual PromptAnswer askYesNoWarning(const QString& title, const QString& text) = 0;
    // Asked after something failed: Enter answers No, so a reflexive key press never
    // throws work away.
    virtual PromptAnswer askYesNoError(const QString& title, const QString& text) = 0;
    virtual void showOkWarning(const QString& title, const QString& text) = 0;
    // An error the user must know about (a file that could not be read or written).
    virtual void showError(const QString& title, const QString& text) = 0;
};
