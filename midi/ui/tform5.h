#pragma once
// The "Audio link" window: the audio files that a pd2 multipad's pads play,
// each with its button that plays it or stops what plays.

#include "perform/media_player.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRect;

namespace brenkolt::midi::ui {

class TForm5 : public QWidget, public perform::AudioLinkView {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // The player the buttons reach; without one the buttons do nothing and
    // "Exit" only hides the window.
    void setPlayer(perform::MediaPlayer* player);

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    // "Stop": the main window's "Stop".
    void Button6Click();
    // "Exit": stops playback, empties the links and hides the window.
    void BitBtn1Click();
    void FormClose();
    // Takes the size of its controls and centres itself on the full bounds of
    // the monitor that holds the main window.
    void FormCreate(const QRect& mainWindowMonitor);

    // perform::AudioLinkView
    void setAudioLinkCaption(const QString& caption) override;
    void setAudioLinks(const std::array<QString, 4>& links) override;
    void showAudioLinkWindow() override;
    void hideAudioLinkWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void linkButtonClicked(const QLineEdit* edit);

    perform::MediaPlayer* m_player = nullptr;
};

} // namespace brenkolt::midi::ui
