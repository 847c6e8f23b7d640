#pragma once
// The "Import FNR / MIDI / MP3" window, for now with the controls that the start-up,
// the main window and the menu touch; its own subsystem fills in the rest.

#include <QWidget>

class QSpinBox;

namespace brenkolt::batch::ui {

// Links song files into registration memories.
class TForm9 : public QWidget {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    // The import's volume (0-120) and whether its box is shown: a bank
    // item's volume takes it only then.
    int importVolume() const;
    bool importVolumeShown() const;

private:
    QSpinBox* SpinEdit2 = nullptr;
};

} // namespace brenkolt::batch::ui
