/*
 * Builds the 3D panel on QLabel: the label paints the background and the wrapped caption from the
 * palette, and paintEvent draws the bevel over them. Every setter goes through ApplyLook, which
 * rebuilds the palette from the two colours and sets the margins that keep the caption off the
 * bevel.
 */
#include "platform/qt/SSPanel.h"

#include <qdrawutil.h>
#include <QPainter>

#include "platform/qt/ClassicControls.h"
#include "platform/qt/QtText.h"

namespace lumora {

SSPanel::SSPanel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  // Runs once here so the default colours, bevel and margins apply before any setter is called.
  ApplyLook();
}

SSPanel::SSPanel(const std::string& caption, QWidget* parent) : SSPanel(parent) {
  setCaption(caption);
}

void SSPanel::setCaption(const std::string& caption) { setText(ToQ(caption)); }

std::string SSPanel::caption() const { return FromQ(text()); }

void SSPanel::setBackColor(const QColor& color) {
  backColor_ = color;
  ApplyLook();
}

void SSPanel::setForeColor(const QColor& color) {
  foreColor_ = color;
  ApplyLook();
}

void SSPanel::setBevelOuter(Bevel bevel) {
  bevel_ = bevel;
  ApplyLook();
}

void SSPanel::setBevelWidth(int width) {
  bevelWidth_ = std::max(0, width);
  ApplyLook();
}

void SSPanel::ApplyLook() {
  QPalette palette = BevelPalette(backColor_);
  palette.setColor(QPalette::WindowText, foreColor_);
  setPalette(palette);
  // The caption keeps clear of the bevel, which paintEvent draws itself so it
  // looks the same in every widget style.
  const int margin = (bevel_ == Bevel::None ? 0 : bevelWidth_) + 1;
  // Example: Raised with width 1 gives a margin of 2; None gives 1 whatever the width.
  setContentsMargins(margin, margin, margin, margin);
  update();
}

void SSPanel::paintEvent(QPaintEvent* event) {
  // The label paints first so the bevel lies on top of its background.
  QLabel::paintEvent(event);
  if (bevel_ == Bevel::None || bevelWidth_ == 0) return;
  QPainter painter(this);
  // Inset draws the panel sunken, Raised draws it raised, in shades taken from the palette
  // ApplyLook set.
  qDrawShadePanel(&painter, rect(), palette(), bevel_ == Bevel::Inset, bevelWidth_);
}

}  // namespace lumora
