#pragma once
// The Sync window "Sync Computer <> Workstation": its folder edits and category
// boxes hold the workstation side of the current configuration.

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace brenkolt::foundation {
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::sync::ui {

// Sync window (Form3). Its synchronisation itself is not built yet; the named
// edits and boxes are here so that configuration switches and the Memory
// locations window can fill them.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // The kinds of file the window synchronises, each with the workstation's
    // folder and a box that includes it.
    enum class Kind { Bank, Midi, Style, Audio, Mpad, Text, Playlist };
    QString workstationFolder(Kind kind) const;
    void setWorkstationFolder(Kind kind, const QString& folder);
    bool kindIncluded(Kind kind) const;
    void setKindIncluded(Kind kind, bool on);
    // The direction: workstation to computer when set (SyncSourceUsb).
    bool fromWorkstation() const;
    void setFromWorkstation(bool on);

    // Fills the edits with the workstation folders and the boxes with the flags.
    void loadFromSettings(const foundation::Settings& settings);
    // The copy that the window's "Exit" makes before the settings are written.
    void storeToSettings(foundation::Settings& settings) const;

private:
    // Edit1 Bank, Edit2 MIDI, Edit3 Style, Edit4 Audio, Edit5 MPad, Edit6 Text,
    // Edit7 (information), Edit8 Playlist; CheckBox1 Bank, CheckBox2 MIDI,
    // CheckBox3 Style, CheckBox4 Audio, CheckBox6 MPad, CheckBox8 Text,
    // CheckBox10 Playlist.
    QLineEdit* edit(int number) const;
    QCheckBox* checkBox(int number) const;
    QCheckBox* sourceUsbBox() const;
};

} // namespace brenkolt::sync::ui
