// A screen test drives real widgets offscreen and answers the program's boxes
// from a script.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "support/ScriptedDialogs.h"

using namespace lumora;
using namespace lumora::test;

namespace {

// A tiny form whose button asks a question, as the program's screens do.
struct QuestionForm : QWidget {
  explicit QuestionForm(Dialogs& d) : dialogs(d) {
    auto* layout = new QVBoxLayout(this);
    button = new QPushButton("Save", this);
    button->setObjectName("Command3D1");
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this] {
      answer = dialogs.Message("Save changes?", "SAVE", MsgIcon::Question, MsgButtons::YesNo);
    });
  }
  Dialogs& dialogs;
  QPushButton* button;
  MsgAnswer answer = MsgAnswer::Cancel;
};

}  // namespace

TEST(OffscreenForm, AClickReachesTheScriptedBox) {
  ScriptedDialogs dialogs;
  dialogs.ExpectMessage("SAVE", MsgAnswer::Yes, "changes");
  QuestionForm form(dialogs);
  form.show();
  auto* button = form.findChild<QPushButton*>("Command3D1");
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(form.answer, MsgAnswer::Yes);
  EXPECT_TRUE(dialogs.Done());
}

TEST(OffscreenForm, AnUnexpectedBoxFromAClickFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        QuestionForm form(dialogs);
        form.show();
        QTest::mouseClick(form.button, Qt::LeftButton);
      },
      "Save changes?");
}
