// The main screen's menus.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QVariant>

#include "files/ExternalPrograms.h"
#include "foundation/CategoryTable.h"
#include "platform/qt/SSCommand.h"
#include "program/Program.h"
#include "service/CategoryNames.h"
#include "service/MainScreenDialogues.h"
#include "service/Notes.h"
#include "service/Service.h"
#include "service/SettingsReset.h"
#include "service/SetupSettings.h"
#include "service/screens/MainScreen.h"
#include "service/screens/TitleScreen.h"
#include "ui/Navigation.h"

namespace lumora {
namespace {

// The menu and its bar or submenu action get the same name, so the entry can be found by one name.
QMenu* NamedMenu(QMenu* menu, const char* name) {
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

// The Edit Or Print items by Category.
constexpr const char* kEditOrPrintNames[kCategoryCount + 1] = {
    "",         "Opening", "Praise",   "Worship",       "Closing", "PickASong", "Special",
    "Missions", "Prayer",  "Greeting", "Announcements", "Outline", "Scripture", "Illustration"};

// The help documents and the items that open them.
struct Document {
  const char* name;
  const char* caption;
  const char* file;
};
// Each entry becomes a Help item that opens its file by name.
constexpr Document kDocuments[] = {
    {"Tutorial", "LUM &Tutorial", "tutorial.wri"},
    {"WebTutor", "We&b Page Tutorial", "webtutor.wri"},
    {"QuicKeys", "&Quick Keys", "quickeys.wri"},
    {"HowToUse", "&How to Use Lumora", "howto.wri"},
    {"Documentation", "&Documentation", "lumora.wri"},
};

}  // namespace

// Builds the whole menu bar. Only the actions collected into setupMenus_ and mainMenus_ at the end
// are later shown or hidden as groups, and every other entry keeps the visibility it has here.
void Form1::BuildMenus() {
  QMenuBar* bar = menuBar();
  Program& p = program_;
  // An item that runs `run`.
  auto item = [this](QMenu* menu, const char* name, const char* caption, auto run) {
    // Passing this as the context object makes Qt drop the connection when Form1 is destroyed.
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, run);
    return action;
  };
  // An item of the menu bar itself.
  auto barItem = [this, bar](const char* name, const char* caption, auto run) {
    // This adds a command directly to the bar, with no drop-down menu.
    QAction* action = bar->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, run);
    return action;
  };

  QMenu* file = NamedMenu(bar->addMenu("&File"), "FileMenu");
  QMenu* service = NamedMenu(file->addMenu("&Service"), "ServiceMenu");
  // The lambdas capture p by reference, so they rely on program_ living as long as the menu bar.
  item(service, "NewService", "&New", [&p] { NewService(p); });
  item(service, "LoadExist", "&Open", [&p] { OpenService(p); });
  item(service, "SaveSongs", "&Save", [&p] { SaveService(p); });
  item(service, "PrintService", "&Print", [this] { navigation_.PrintService(); });
  item(service, "DeleteService", "&Archive Move Delete",
       [this] { navigation_.OpenServiceArchive(); });
  QMenu* create = NamedMenu(file->addMenu("&Create"), "CreateMenu");
  // These items fire the existing Command3D48 and Command3D49 buttons, so those buttons' click
  // handlers run.
  item(create, "CreateTextFiles", "&Text Files", [this] { Command3D48->click(); });
  item(create, "CreateGraphics", "&Graphic Files", [this] { Command3D49->click(); });
  item(create, "CreateWebSite", "&Web Page",
       [this] { navigation_.CreateWebPage(WebPageReturn::MainScreen); });
  EditOrPrint = NamedMenu(file->addMenu("&Edit Or Print"), "EditOrPrint");
  for (int i = 1; i <= kCategoryCount; ++i) {
    // The items start with empty captions and are stored in editOrPrintItems by Category index.
    // Each one selects its Category before opening the edit screen.
    editOrPrintItems[i] = item(EditOrPrint, kEditOrPrintNames[i], "", [this, i] {
      SelectCategory(i);
      navigation_.OpenEditAFile(i);
    });
  }
  item(file, "Import", "&Import", [this] { navigation_.OpenImport(ImportReturn::MainScreen); });
  item(file, "EditDeletefile", "&File Manager", [&p] { RunFileManager(p); });
  QMenu* notes = NamedMenu(file->addMenu("&Notes"), "NotesMenu");
  item(notes, "EditNotes", "&Create Or Edit", [&p] { EditNotes(p); });
  item(notes, "ViewNotes", "&View", [&p] { ViewNotes(p); });
  item(notes, "TurnOffReminder", "&Turn Off Reminder", [&p] { TurnOffReminder(p); });
  item(file, "FileExit", "E&xit", [this] { FileExitAndEnd(); });

  QMenu* colors = NamedMenu(bar->addMenu("&Colors"), "ColorsMenu");
  item(colors, "ChangeBackgroundColors", "Change Service &Background",
       [this] { ChangeServiceColorClick(false); });
  item(colors, "ChangeForegroundColors", "Change Service &Foreground",
       [this] { ChangeServiceColorClick(true); });
  item(colors, "ChangeProgramColors", "Change &Program Colors",
       [this] { ChangeProgramColorClick(true); });

  QMenu* show = NamedMenu(bar->addMenu("&Show"), "ShowMenu");
  item(show, "ShowbSettings", "&Show Button Settings", [&p] { ShowButtonSettingsHelp(p); });
  item(show, "Displaybuttons", "&Display All Buttons", [this] {
    // Every Category is marked visible before the main screen is redrawn.
    for (int i = 1; i <= kCategoryCount; ++i) program_.category(i).visible = 1;
    RefreshMainScreen();
  });
  item(show, "NamesDefault", "&Rename Buttons Directories  to Defaults",
       [&p] { ResetNamesToDefaults(p); });
  barItem("Fonts", "F&onts", [&p] { FontsHelp(p); });

  // The setup screen's menus: hidden on the main screen.
  QMenu* programs = NamedMenu(bar->addMenu("&Programs"), "GraFeditor");
  item(programs, "ChooseForeEdit", "&Foreground Graphics Editor",
       [&p] { ChooseForegroundEditor(p); });
  item(programs, "ChooseBackEdit", "&Background Graphics Editor",
       [&p] { ChooseBackgroundEditor(p); });
  item(programs, "ViewHelpFiles", "&View LUM Doc Files", [&p] { ViewHelpFiles(p); });

  QMenu* lines = NamedMenu(bar->addMenu("&Lines"), "LinesMenu");
  item(lines, "Linesperpage", "&Lines Per Page", [&p] { LinesPerPageHelp(p); });
  item(lines, "LineSpacing", "&Single Double", [&p] { LineSpacingHelp(p); });

  QMenu* view = NamedMenu(bar->addMenu("&View"), "ShowFiles");
  QMenu* files = NamedMenu(view->addMenu("&Files"), "FilesMenu");
  item(files, "TextFiles", "Text Files", [&p] { SetViewMode(p, kViewTextFiles); });
  item(files, "BmpFiles", "BMP, GIF and JPG Files", [&p] { SetViewMode(p, kViewPictureFiles); });
  item(files, "ShowTextBmp", "BMP, GIF, JPG and Text Files",
       [&p] { SetViewMode(p, kViewAllFiles); });
  QMenu* showHelp = NamedMenu(bar->addMenu("&Show-Help"), "ShowHelpFiles");
  item(showHelp, "Showit", "&Show Help Files", [&p] { SetShowHelp(p, true); });
  item(showHelp, "DontShow", "&Dont Show Help Files", [&p] { SetShowHelp(p, false); });
  // The Bible action is kept here so it can be listed among the setup-screen entries.
  QAction* bible = barItem("SetupBibleProgram", "&Bible", [&p] { ChooseBibleProgram(p); });
  QMenu* autoShow = NamedMenu(bar->addMenu("Auto-Sho&w"), "AutoShowTimer");
  item(autoShow, "SetWaitTime", "&Set Wait time", [this] { SetWaitTimeClick(true); });

  QMenu* title = NamedMenu(bar->addMenu("&Title"), "TitleMenu");
  item(title, "ChurchName", "&Church Name", [this] { SetTitleClick(); });
  QMenu* defaults = NamedMenu(bar->addMenu("&Default"), "DefaultMenu");
  item(defaults, "ResetSysDefaults", "&Reset To System Defaults",
       [this] { ResetSysDefaultsClick(); });
  item(defaults, "KeptSettings", "&Settings Before Last Open Error",
       [this] { KeptSettingsClick(); });
  // The setup Exit and the main Exit share the caption "E&xit"; SetMenuBarItemVisible stops the
  // hidden one from claiming Alt+X.
  QAction* setup = barItem("Setup", "&Setup", [this] { EnterSetup(); });
  QAction* exitSetup = barItem("ExitSetup", "E&xit", [this] { ExitSetup(); });
  QAction* exitProgram = barItem("ExitProgram", "E&xit", [this] { ShutDownAndEnd(); });

  QMenu* help = NamedMenu(bar->addMenu("&Help"), "HelpMenu");
  for (const Document& document : kDocuments) {
    // The file name is copied into a std::string that the lambda captures by value, so each lambda
    // holds its own copy.
    const std::string name = document.file;
    item(help, document.name, document.caption, [&p, name] { OpenDocument(p, name); });
  }
  item(help, "HelpWeb", "HTML and Web Q&uick Keys", [&p] { BrowserHelp(p); });
  help->addSeparator();
  item(help, "SystemRequirements", "&System-Requirements", [&p] { SystemRequirements(p); });
  item(help, "WhatIs", "&What is Lumora", [&p] { OpenDocument(p, "whatis.wri"); });
  item(help, "TechnicalSupport", "T&echnical Support", [&p] { TechnicalSupport(p); });
  item(help, "AboutLumora", "&About Lumora", [this] { AboutLumora(); });
  item(help, "Disclaimer", "D&isclaimer", [&p] { Disclaimer(p); });

  // These six bar entries are shown only while the setup screen is up.
  setupMenus_ = {
      view->menuAction(),    bible, exitSetup, programs->menuAction(), showHelp->menuAction(),
      autoShow->menuAction()};
  // The notes action belongs to a submenu of File, so toggling it affects that submenu item, not a
  // bar entry.
  mainMenus_ = {file->menuAction(), notes->menuAction(), help->menuAction(), setup,
                show->menuAction(), exitProgram};
}

void Form1::SetSetupMenusVisible(bool visible) {
  for (QAction* menu : setupMenus_) SetMenuBarItemVisible(menu, visible);
}

void Form1::SetMainMenusVisible(bool visible) {
  for (QAction* menu : mainMenus_) SetMenuBarItemVisible(menu, visible);
}

// The first call saves the action's full text in a "caption" property. Later calls rebuild the
// text from that saved copy, so showing an item again brings back its & marks.
void Form1::SetMenuBarItemVisible(QAction* item, bool visible) {
  // The menu bar keeps the access keys of hidden items too; the setup
  // screen's "E&xit" would take Alt+X away from the main screen's.
  QVariant caption = item->property("caption");
  if (!caption.isValid()) {
    caption = item->text();
    item->setProperty("caption", caption);
  }
  QString text = caption.toString();
  // Each & that is not followed by another & is removed; for example "E&xit" becomes "Exit".
  if (!visible) text.remove(QRegularExpression("&(?!&)"));
  item->setText(text);
  item->setVisible(visible);
}

// Opens the title screen, makes its Command3D1 button visible and brings the screen to the front.
void Form1::AboutLumora() {
  ShowTitleScreen();
  TitleScreen->Command3D1->show();
  TitleScreen->raise();
}

}  // namespace lumora
