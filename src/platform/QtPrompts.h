/*
 * Qt message boxes over the active window: two ask yes or no, two only inform.
 */
#pragma once

#include "platform/Prompts.h"

// Message boxes of Qt, over the active window.
class QtPrompts : public Prompts {
public:
    PromptAnswer askYesNoWarning(const QString& title, const QString& text) override;
    // Defaults to No; the warning defaults to Yes.
    PromptAnswer askYesNoError(const QString& title, const QString& text) override;
    void showOkWarning(const QString& title, const QString& text) override;
    void showError(const QString& title, const QString& text) override;
};
