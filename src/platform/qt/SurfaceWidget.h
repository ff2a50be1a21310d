#pragma once

#include <QWidget>

namespace lumora {

class QtSurface;

// Shows a QtSurface's image. The image is made at the display's resolution,
// so normally it is copied one to one; a widget of another size shows it
// scaled with its proportions kept, the rest in the surface's background
// colour. Keys and mouse events go to the parent screen.
class SurfaceWidget : public QWidget {
  Q_OBJECT

 public:
  explicit SurfaceWidget(QtSurface& surface, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QtSurface& surface_;
};

}  // namespace lumora
