#pragma once
// The song info panel: the info editor shown beside the grid with the current
// song's RTF text, opened by a cell click and closed (offering to save a
// changed text) before the next one.

#include <QString>
#include <QtGlobal>

#include <functional>

namespace brenkolt::songdb {

// What the panel needs of the info editor window; the editor itself is built
// with the application shell.
class InfoEditorWindow {
public:
    virtual ~InfoEditorWindow() = default;
    // InfoWindowState(Text, Save = false): restores the window from the setting.
    virtual void restoreWindowState(const QString& setting) = 0;
    virtual void showAndRaise() = 0;
    virtual void setBounds(int left, int top, int width, int height) = 0;
    // The editor is open as the editing window (not as the read-only panel).
    virtual bool inEditMode() const { return false; }
    // The info editor's "Save"; false when nothing was written.
    virtual bool saveText() = 0;
    virtual void clearText() = 0;
    // A normal window (not on top) without status and tool bar, hidden.
    virtual void closeAsPanel() = 0;
    // The main window's "Info" button back to its default font colour.
    virtual void resetInfoButtonColour() = 0;
};

struct InfoPanelState {
    bool InfoEditorAsPanel = false;
    bool InfoTextSaved = true;
    QString InfoFileName;
    int InfoPanelLeft = -1;
    int InfoPanelTop = -1;
    int InfoPanelWidth = -1;
    int InfoPanelHeight = -1;
};

// Opens and closes the panel; the question about a changed text goes through
// the ask callback (question colours, answered No while another message is open).
class InfoPanel {
public:
    using AskFn = std::function<bool(const QString& text)>;
    // questionText gives the text of key 2428 in the current language.
    InfoPanel(InfoEditorWindow& editor, InfoPanelState& state, AskFn ask, std::function<QString()> questionText);

    void ShowInfoPanel(const QString& InfoWindowSetting);
    void CloseInfoPanel();

    InfoPanelState& state() { return m_state; }

private:
    InfoEditorWindow& m_editor;
    InfoPanelState& m_state;
    AskFn m_ask;
    std::function<QString()> m_questionText;
};

} // namespace brenkolt::songdb
