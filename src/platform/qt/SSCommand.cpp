/*
 * Draws the 3D command button entirely in paintEvent from its own fields rather than through the
 * widget style, so each setter only stores its value and calls update(). A paint fills the back
 * colour, draws a shaded bevel that sinks while the button is down or checked, then puts either
 * the picture or the caption into the area inside the bevel, and finally a focus frame around that
 * area.
 */
#include "platform/qt/SSCommand.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/qt/ClassicControls.h"
#include "platform/qt/QtText.h"

namespace lumora {

SSCommand::SSCommand(QWidget* parent) : QPushButton(parent) {}

SSCommand::SSCommand(const std::string& caption, QWidget* parent) : QPushButton(parent) {
  setCaption(caption);
}

void SSCommand::setCaption(const std::string& caption) { setText(ToQ(caption)); }

std::string SSCommand::caption() const { return FromQ(text()); }

void SSCommand::setBackColor(const QColor& color) {
  backColor_ = color;
  update();
}

void SSCommand::setForeColor(const QColor& color) {
  foreColor_ = color;
  update();
}

void SSCommand::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void SSCommand::setBevelWidth(int width) {
  // Negative widths become 0, so the inset in paintEvent is never less than 2.
  bevelWidth_ = std::max(0, width);
  update();
}

void SSCommand::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, backColor_);
  // Checked counts as pressed, so a checkable button stays sunken while it is on.
  const bool sunken = isDown() || isChecked();
  qDrawShadePanel(&painter, area, BevelPalette(backColor_), sunken, bevelWidth_);

  // The caption moves with the face while the button is down.
  const int inset = bevelWidth_ + 2;
  // Example: a 75x23 face with bevel 2 gives inset 4 and a 67x15 area at (4,4).
  QRect textArea = area.adjusted(inset, inset, -inset, -inset);
  if (sunken) textArea.translate(1, 1);
  if (!picture_.isNull()) {
    // Example: a 32x32 picture in that 67x15 area becomes 15x15, centred.
    QSize size = picture_.size().scaled(textArea.size(), Qt::KeepAspectRatio);
    QRect place(QPoint(0, 0), size);
    place.moveCenter(textArea.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, picture_);
  } else {
    painter.setFont(font());
    // A disabled caption is drawn in a darkened back colour instead of the fore colour.
    painter.setPen(isEnabled() ? foreColor_ : backColor_.darker(160));
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
  }

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The focus frame sits one pixel outside the content area, so it moves with the sunken face
    // too.
    focus.rect = textArea.adjusted(-1, -1, 1, 1);
    focus.backgroundColor = backColor_;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

}  // namespace lumora
