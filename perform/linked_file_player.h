#pragma once
// The "Play" double-click on the main window's linked-file lists: finds the
// linked file on this computer by name below the Setup folder of its kind (or
// the program's WorkSt folders for the keyboard's own styles and pads) and
// plays it, shows a text file over the grid or a pad's audio links.

#include "foundation/user_message.h"
#include "songdb/linked_file_requests.h"

#include <QRect>
#include <QStringList>

#include <functional>
#include <optional>

namespace brenkolt::foundation {
struct Settings;
}

namespace brenkolt::perform {

class MediaPlayer;

// Where the text view goes: the memo and its panel, from the grid's side list.
struct TextViewPlacement {
    QRect memo;
    QRect panel;
};
// The memo beside and over the side list, the panel 10 pixels around it; both
// kept inside the window (no negative Left or Top).
TextViewPlacement textViewPlacement(const QRect& sideList);

inline constexpr int kTextViewMaxLines = 300;

// The main window's side of playing linked files.
class LinkedFileView {
public:
    virtual ~LinkedFileView() = default;
    virtual void showLinkMessage(const foundation::UserMessage& message) = 0;
    // A note in the info colour that closes by itself.
    virtual void showTimedInfoNote(const foundation::UserMessage& message, int ms) = 0;
    // "Error open file " and the path, in the colour of "Display".
    virtual void showOpenError(const QString& path) = 0;
    // The "Stop" button becomes visible.
    virtual void showStopButton() = 0;
    // The grid's side list, where the text view is laid.
    virtual QRect textViewAnchor() const = 0;
    virtual QRect textViewBounds() const = 0;
    // Places and fills the text view, moves the pointer onto it and shows it
    // in front.
    virtual void openTextView(const TextViewPlacement& place, const QStringList& lines) = 0;
    // Hides and empties it and gives memo and panel the saved bounds.
    virtual void closeTextView(const QRect& bounds) = 0;
};

class LinkedFilePlayer final : public songdb::LinkedFilePlayback {
public:
    LinkedFilePlayer(const foundation::Settings& settings, QString programDir, MediaPlayer& player,
                     LinkedFileView& view);

    void playLinkedFile(const songdb::LinkPlayRequest& request) override;
    // Leaving a list without Ctrl: the main window's "Stop".
    void stopPlayback() override;
    void setStopButton(std::function<void()> stop) { m_stopButton = std::move(stop); }

    // The pointer moved over the text view's panel: it closes.
    void pointerOverTextView();
    bool textViewOpen() const { return m_savedBounds.has_value(); }
    void ShowPadAudioLinks(const QString& PadFile);

    // The file found by the last Play.
    const QString& selectedFile() const { return m_selectedFile; }

private:
    void playSongOrAudio(const songdb::LinkPlayRequest& request);
    void playStyle(const songdb::LinkPlayRequest& request);
    void playMultipad(const songdb::LinkPlayRequest& request);
    void showTextFile(const songdb::LinkPlayRequest& request);
    void alert(const foundation::UserMessage& message) { m_view.showLinkMessage(message); }
    bool externalPlayerOn() const;
    void playUnlessPlaying(const QString& file);

    const foundation::Settings& m_settings;
    QString m_programDir;
    MediaPlayer& m_player;
    LinkedFileView& m_view;
    std::function<void()> m_stopButton;
    QString m_selectedFile;
    std::optional<QRect> m_savedBounds; // the memo's bounds while the view is open
};

} // namespace brenkolt::perform
