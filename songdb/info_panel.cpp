// Opening and closing the song info panel.

#include "songdb/info_panel.h"

namespace brenkolt::songdb {

InfoPanel::InfoPanel(InfoEditorWindow& editor, InfoPanelState& state, AskFn ask,
                     std::function<QString()> questionText)
    : m_editor(editor), m_state(state), m_ask(std::move(ask)), m_questionText(std::move(questionText))
{
}

void InfoPanel::ShowInfoPanel(const QString& InfoWindowSetting)
{
    m_editor.restoreWindowState(InfoWindowSetting);
    m_editor.showAndRaise();
    m_state.InfoEditorAsPanel = true;
}

void InfoPanel::CloseInfoPanel()
{
    // Text typed in the editing window is the text that can be unsaved.
    if ((m_editor.inEditMode() || m_state.InfoEditorAsPanel) && !m_state.InfoTextSaved) {
        const QString question = (m_questionText ? m_questionText() : QStringLiteral("2428")) + m_state.InfoFileName;
        if (m_ask && m_ask(question)) {
            // A text that could not be saved stays in the open editor.
            if (!m_editor.saveText())
                return;
        } else {
            m_editor.clearText();
            m_state.InfoTextSaved = true;
        }
    }
    if (m_state.InfoPanelLeft == -1) {
        // The first close records where the editor goes as a window of its own.
        m_state.InfoPanelLeft = 653;
        m_state.InfoPanelTop = 349;
        m_state.InfoPanelWidth = 819;
        m_state.InfoPanelHeight = 285;
    } else {
        m_editor.setBounds(m_state.InfoPanelLeft, m_state.InfoPanelTop, m_state.InfoPanelWidth,
                           m_state.InfoPanelHeight);
    }
    m_editor.resetInfoButtonColour();
    m_editor.clearText();
    m_editor.closeAsPanel();
    m_state.InfoEditorAsPanel = false;
}

} // namespace brenkolt::songdb
