#pragma once

#include <string>

#include <QColor>
#include <QLabel>

namespace lumora {

// The 3D panel: a caption inside a raised or inset bevel, with its own back
// and fore colours. The caption is plain text (no markup, "&" shows as is)
// and wraps over several lines when it does not fit.
class SSPanel : public QLabel {
  Q_OBJECT

 public:
  enum class Bevel { None, Inset, Raised };

  explicit SSPanel(QWidget* parent = nullptr);
  SSPanel(const std::string& caption, QWidget* parent);

  // The caption as Windows-1252 text.
  void setCaption(const std::string& caption);
  std::string caption() const;

  void setBackColor(const QColor& color);
  QColor backColor() const { return backColor_; }
  void setForeColor(const QColor& color);
  QColor foreColor() const { return foreColor_; }
  void setBevelOuter(Bevel bevel);
  Bevel bevelOuter() const { return bevel_; }
  // Width of the bevel in pixels (1 unless set).
  void setBevelWidth(int width);
  int bevelWidth() const { return bevelWidth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ApplyLook();

  QColor backColor_{192, 192, 192};
  QColor foreColor_{0, 0, 0};
  Bevel bevel_ = Bevel::Raised;
  int bevelWidth_ = 1;
};

}  // namespace lumora
