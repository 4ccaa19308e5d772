#pragma once

class ClipboardCommands;
class EditCommands;
class FileCommands;
class GreyscaleCommands;
class ImageCommands;
class ImageSizeCommand;
class MainMenus;
class SelectionCommands;

// Puts the document commands into the main window's menus: New, Open, Save, Save As,
// Print and Close above Exit in the File menu, Undo at the top of the Edit menu, with
// their captions and shortcut keys.
void addDocumentMenuItems(MainMenus& menus, FileCommands& files, EditCommands& edit);

// Puts a separator, Cut, Copy, Paste, a separator, Paste Special, a separator, Select All
// and Clear Selection after Undo in the Edit menu.
void addClipboardMenuItems(MainMenus& menus, ClipboardCommands& clipboard, SelectionCommands& selection);

// Puts Flip Horizontal, Flip Vertical, a separator and Invert Image at the top of the
// Image menu.
void addImageMenuItems(MainMenus& menus, ImageCommands& image);

// Puts the Make Greyscale submenu, a separator and Image Attributes after Invert Image.
void addGreyscaleMenuItems(MainMenus& menus, GreyscaleCommands& greyscale, ImageSizeCommand& imageSize);
