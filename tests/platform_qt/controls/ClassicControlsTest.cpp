/*
 * Tests conversion between classic colour numbers and QColor, and the SSCommand and SSPanel
 * controls. The controls are checked for captions, colours and fonts, and their bevels are checked
 * by rendering the widget and comparing the brightness of its left and right edges: a positive
 * difference is raised, a negative one sunk, and zero means no bevel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "platform/qt/ClassicControls.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"

namespace lumora {
namespace {

// Brightness of the bevel's top-left edge against its bottom-right edge.
int EdgeContrast(QWidget& widget) {
  // A fixed size puts the sampled pixels at known places: the middle row of the leftmost and
  // rightmost columns.
  widget.resize(80, 30);
  const QImage image = widget.grab().toImage();
  const int topLeft = qGray(image.pixel(0, image.height() / 2));
  const int bottomRight = qGray(image.pixel(image.width() - 1, image.height() / 2));
  return topLeft - bottomRight;
}

TEST(ClassicControls, ColourNumbersAreRedPlus256GreenPlus65536Blue) {
  EXPECT_EQ(ClassicColor(255), QColor(255, 0, 0));
  EXPECT_EQ(ClassicColor(65280), QColor(0, 255, 0));
  EXPECT_EQ(ClassicColor(16711680), QColor(0, 0, 255));
  // 8421376 = 128*256 + 128*65536, so it is green 128 and blue 128.
  EXPECT_EQ(ClassicColor(8421376), QColor(0, 128, 128));
  // ClassicColorNumber is the inverse of ClassicColor.
  EXPECT_EQ(ClassicColorNumber(QColor(0, 128, 128)), 8421376u);
  EXPECT_EQ(ClassicColorNumber(ClassicColor(12632256)), 12632256u);
}

TEST(ClassicControls, CommandButtonHasCaptionColoursRaisedBevelAndClicks) {
  // caption() keeps the 0xE9 byte, while the button's text() shows it as é.
  SSCommand button("&SHOW caf\xE9", nullptr);
  button.setObjectName("Command3D5");
  EXPECT_EQ(button.caption(), "&SHOW caf\xE9");
  EXPECT_EQ(button.text(), QString::fromUtf8("&SHOW café"));
  button.setBackColor(ClassicColor(12632256));
  button.setForeColor(ClassicColor(16711680));
  EXPECT_EQ(button.foreColor(), QColor(0, 0, 255));
  SetClassicFont(button, "Arial", 14, true);
  EXPECT_TRUE(button.font().bold());
  EXPECT_EQ(button.font().pointSizeF(), 14);

  EXPECT_GT(EdgeContrast(button), 0);  // raised: light above and left
  // Pressing turns the bevel round; it is released again so that the click below starts from the
  // raised state.
  button.setDown(true);
  EXPECT_LT(EdgeContrast(button), 0);  // pressed: sunk in
  button.setDown(false);

  QSignalSpy clicked(&button, &QPushButton::clicked);
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  // One mouse click emits clicked exactly once.
  EXPECT_EQ(clicked.count(), 1);
}

TEST(ClassicControls, PanelShowsPlainCaptionInItsBevel) {
  SSPanel panel("Total <Files> & more", nullptr);
  // With plain text, the "<", ">" and "&" in the caption are shown literally.
  EXPECT_EQ(panel.textFormat(), Qt::PlainText);
  EXPECT_EQ(panel.caption(), "Total <Files> & more");
  panel.setBackColor(ClassicColor(8421504));
  panel.setForeColor(ClassicColor(16777215));
  // ForeColor sets the palette's WindowText, and 16777215 is white.
  EXPECT_EQ(panel.palette().color(QPalette::WindowText), QColor(255, 255, 255));
  panel.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  panel.setBevelWidth(2);
  EXPECT_GT(EdgeContrast(panel), 0);
  // The outer bevel is raised by default, Inset sinks it, and None leaves both edges equal.
  panel.setBevelOuter(SSPanel::Bevel::Inset);
  EXPECT_LT(EdgeContrast(panel), 0);
  panel.setBevelOuter(SSPanel::Bevel::None);
  EXPECT_EQ(EdgeContrast(panel), 0);
}

}  // namespace
}  // namespace lumora
