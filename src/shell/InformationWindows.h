#pragma once

class PreferencesWindow;
class UrlOpener;
class frmAbout;
class frmMain;

// The maker's web page, opened by Help > Homepage.
inline constexpr char HomepageAddress[] = "https://tarnwick.org/";

// Puts Preferences at the end of the Edit menu, and Help Topics (which does nothing),
// Homepage and About Tarnwick into the Help menu.
void addInformationMenuItems(frmMain& main);

// Opens a new About window, window-modal over the main window.
frmAbout* AboutTarnwick_Click(frmMain& main);

// Shows the Preferences window beside the main window, which stays free to use: a new
// one, or the one already up, brought forward.
PreferencesWindow* Preferences_Click(frmMain& main);

// Hands the homepage's address to the browser without waiting; when no browser starts
// the program simply goes on.
void Homepage_Click(UrlOpener& opener);
