#pragma once

#include <QMainWindow>

#include "program/MainScreenView.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace lumora {

struct Program;

// The notes window: the Service's notes in a text box, with menus to clear,
// view, colour and blink them. It shows what `program.notes` holds (the
// notes seam, NotesChanged, brings it in line) and hands what is typed and
// chosen to the routines of service/Notes.h.
class Form3 : public QMainWindow, public NotesView {
  Q_OBJECT

 public:
  explicit Form3(Program& program, QWidget* parent = nullptr);
  ~Form3() override;

  // Brings caption, menus, colours, text and visibility in line with the notes.
  void SyncFromNotes();
  // NotesView
  void NotesChanged() override;
  // Top 0.16 and left 0.28 of the screen, 0.45 of its width and 0.40 of its
  // height.
  void Place();

  QPlainTextEdit* Text1 = nullptr;
  QAction* ClearNotes = nullptr;
  QAction* View = nullptr;
  QMenu* SetupNotes = nullptr;
  QMenu* ColorsOfTextWindow = nullptr;
  QAction* BackgroundNotesColor = nullptr;
  QAction* ForegroundNotesColors = nullptr;
  QAction* DefaultColors = nullptr;
  QMenu* BlinkRate = nullptr;
  QAction* StopBlinking = nullptr;
  QAction* SlowRate = nullptr;
  QAction* MidRate = nullptr;
  QAction* FastRate = nullptr;
  QAction* ExitNotes = nullptr;
  QAction* HelpNotes = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void PlaceText();
  void TextEdited();

  Program& program_;
  QWidget* inner_ = nullptr;
  bool syncing_ = false;
};

}  // namespace lumora
