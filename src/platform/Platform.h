#pragma once

class Prompts;
class FileDialogs;
class Clipboard;
class Processes;
class ProgramFolder;
class FontCatalogue;
class Pointer;
class UrlOpener;

// The host-system services the program uses, handed to whoever needs them.
// The real program uses the Qt implementations (QtPlatform); tests build fakes.
struct Platform {
    Prompts* prompts = nullptr;
    FileDialogs* fileDialogs = nullptr;
    Clipboard* clipboard = nullptr;
    Processes* processes = nullptr;
    ProgramFolder* programFolder = nullptr;
    FontCatalogue* fonts = nullptr;
    Pointer* pointer = nullptr;
    UrlOpener* urlOpener = nullptr;
};
