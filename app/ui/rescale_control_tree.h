#pragma once
// Windows designed at 96 pixels per inch rescale themselves for denser
// screens when Qt's own scaling does not already cover them.

class QWidget;

namespace brenkolt::app::ui {

// Scales the control and all its children from the design density to the
// density of the control's screen; nothing when they are equal.
void RescaleControlTree(QWidget* control, int designDensity);
// The same for given horizontal and vertical screen densities.
void RescaleControlTree(QWidget* control, int designDensity, int screenDensityX, int screenDensityY);

} // namespace brenkolt::app::ui
