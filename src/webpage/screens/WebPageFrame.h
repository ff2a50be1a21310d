#pragma once

#include <memory>
#include <string>

#include <QGroupBox>
#include <QPointer>

#include "platform/WebView.h"
#include "program/WebPageView.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace lumora {

struct Program;
class Form6;
class Form7;
class Form14;
class SSCommand;

// The web page builder: the frame "CREATE WEB PAGE" that covers the editor
// (Form14) while it is open. On its left the text box (Text4), the buttons
// that add elements and set the look of the next text, the Insert boxes and
// the element list (list1); on its right the page as it stands (WebBrowser2).
// The builder's routines (webpage/WebPageBuilder.h) do the work and reach the
// frame through its seam, which it serves while it exists.
//
// It also puts the builder's items into the editor's menus: File, Create Web
// Page (CreateHTMLPage) and the Help items WebPTuto and HTMLHelpHere.
//
// Controls carry their classic names as member names and object names.
class Frame3 : public QGroupBox, public WebPageView {
  Q_OBJECT

 public:
  // `mainScreen` and `selectionScreen` come back when the builder was
  // opened from them; `webPageScreen` shows the page full screen.
  // `webView` replaces the real browser (tests).
  Frame3(Program& program, Form14& editor, Form7& webPageScreen, QWidget* mainScreen,
         Form6* selectionScreen, std::unique_ptr<WebView> webView = nullptr);
  ~Frame3() override;

  // WebPageView
  void ShowBuilder() override;
  void LeaveBuilder(WebPageReturn to) override;
  void ShowText() override;
  void ShowLook() override;
  void ShowElementList() override;
  void ShowPage(const std::string& path) override;
  bool PictureSize(const std::string& path, int& width, int& height, std::string& error) override;
  void ShowFullScreen(const std::string& path) override;

  QLabel* Label1 = nullptr;  // the hint over the text box
  QLineEdit* Text4 = nullptr;
  SSCommand *SSCommand51 = nullptr, *SSCommand58 = nullptr, *SSCommand47 = nullptr,
            *SSCommand57 = nullptr, *SSCommand48 = nullptr;  // the ADD buttons
  QLabel* Label2 = nullptr;                                  // "BACKGROUND COLOR"
  SSCommand* SSRibbon1 = nullptr;
  SSCommand *SSCommand53 = nullptr, *SSCommand49 = nullptr, *SSCommand50 = nullptr,
            *SSCommand56 = nullptr, *SSCommand54 = nullptr;  // the look of the next text
  SSCommand *SSCommand52 = nullptr, *SSCommand55 = nullptr, *Command3D9 = nullptr,
            *SSCommand46 = nullptr, *SSCommand45 = nullptr;
  QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
  QListWidget* list1 = nullptr;
  WebView* WebBrowser2 = nullptr;
  // The editor's menu items of the builder.
  QAction *CreateHTMLPage = nullptr, *WebPTuto = nullptr, *HTMLHelpHere = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ConnectControls();
  void AddEditorMenuItems();
  void LayOut();
  void InsertBoxTicked(QCheckBox* box);

  Program& program_;
  Form14& editor_;
  Form7& webPageScreen_;
  QPointer<QWidget> mainScreen_;
  QPointer<Form6> selectionScreen_;
  std::unique_ptr<WebView> webView_;
  bool showingList_ = false;  // the list is being filled: its signals keep quiet
};

}  // namespace lumora
