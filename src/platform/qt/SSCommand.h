#pragma once

#include <string>

#include <QColor>
#include <QImage>
#include <QPushButton>

namespace lumora {

// The 3D command button: a push button drawn with a raised bevel that sinks
// while it is pressed, with its own back and fore colours. The caption may
// wrap over several lines and marks its access key with "&".
class SSCommand : public QPushButton {
  Q_OBJECT

 public:
  explicit SSCommand(QWidget* parent = nullptr);
  SSCommand(const std::string& caption, QWidget* parent);

  // The caption as Windows-1252 text.
  void setCaption(const std::string& caption);
  std::string caption() const;

  void setBackColor(const QColor& color);
  QColor backColor() const { return backColor_; }
  void setForeColor(const QColor& color);
  QColor foreColor() const { return foreColor_; }
  // A picture shown on the face instead of the caption, as large as the
  // face allows with its proportions kept; a null image shows the caption.
  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }
  // Width of the bevel in pixels (2 unless set).
  void setBevelWidth(int width);
  int bevelWidth() const { return bevelWidth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor backColor_{192, 192, 192};
  QColor foreColor_{0, 0, 0};
  int bevelWidth_ = 2;
  QImage picture_;
};

}  // namespace lumora
