#pragma once

#include <QMainWindow>

#include "files/screens/FileSelectionWidgets.h"
#include "service/OrderList.h"

class QAction;
class QLabel;
class QListWidget;

namespace lumora {

struct Program;
class Form6;
class SSCommand;
class SSPanel;

// The order list screen ("Order List"): the selection screen's foregrounds
// (`list1`, paths in `List5`) and backgrounds (`List3`, paths in `List8`) as
// sources, and the new orders (`List2` with `List6`, `List4` with `List7`)
// built from them by drag and drop and INSERT- COPY. OK and Exit hand the new
// orders back to the selection screen; Abort and Escape leave it as it was.
// Opened by the selection screen's RE-ORDER LIST button, it always returns
// there.
class Form13 : public QMainWindow {
  Q_OBJECT

 public:
  Form13(Program& program, Form6& selectionScreen);
  ~Form13() override;

  // Fills the sources from the selection screen's lists, empties the
  // targets and the previews, and shows the screen maximised.
  void Open();
  // OK and Exit: the new orders replace the selection (unless no new
  // foreground order was built); back to the selection screen.
  void HandBack();
  // Back to the selection screen without changes.
  void Leave();

  QListWidget *list1 = nullptr, *List5 = nullptr;  // current foregrounds
  QListWidget *List2 = nullptr, *List6 = nullptr;  // new foreground order
  QListWidget *List3 = nullptr, *List8 = nullptr;  // current backgrounds
  QListWidget *List4 = nullptr, *List7 = nullptr;  // new background order
  SSPanel *Panel3D1 = nullptr, *Panel3D2 = nullptr, *Panel3D3 = nullptr, *Panel3D4 = nullptr,
          *Panel3D5 = nullptr, *Panel3D6 = nullptr;
  QLabel *Image1 = nullptr, *Image2 = nullptr;
  QLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr,
         *Label10 = nullptr;
  SSCommand *Command3D1 = nullptr, *Command3D2 = nullptr, *Command3D3 = nullptr,
            *Command3D4 = nullptr, *Command3D5 = nullptr, *Command3D6 = nullptr,
            *Command3D10 = nullptr, *Command3D17 = nullptr;
  QAction *Abort = nullptr, *exit = nullptr, *Help = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void LayOut();
  OrderList ReadOrder() const;
  FileSelectionList ReadTarget(bool backgrounds) const;
  void ShowTarget(bool backgrounds, const FileSelectionList& target);
  void ShowOrder(const OrderList& order);
  void InsertCopyClick(bool backgrounds);
  void RemoveClick(bool backgrounds);
  void ClearClick(bool backgrounds);
  void NoneClick();
  void PreviewForeground(bool anyKey);
  void PreviewBackground(int row);
  bool FilterDrag(QObject* watched, QEvent* event);

  Program& program_;
  Form6& selectionScreen_;
  QWidget* face_ = nullptr;
  TextPreview textPreview_{};  // Label6 to Label10
  DragPress dragPress_;
};

}  // namespace lumora
