/*
 * Declares the widget side of the playlist chooser, so that the logic in perform can work through
 * PlaylistChooserView without knowing any window. Queries and commands meet in the same widgets:
 * what a setter puts there is what the matching getter reads later. The name prompt is a
 * replaceable function, which lets a caller answer it without opening a dialog.
 */
#pragma once
// The playlist chooser's view over the main window's list, search field and
// buttons and over the Playlist window.

#include "perform/playlist_chooser.h"

#include <functional>

class QWidget;

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::playlist {
class PlaylistController;
}

namespace brenkolt::app::ui {

class TForm2;
class WindowSet;

// Holds references only and owns none of the windows, so the context, the window set and the
// controller must outlive it.
class MainPlaylistChooser final : public perform::PlaylistChooserView {
public:
    MainPlaylistChooser(foundation::AppContext& context, WindowSet& windows, playlist::PlaylistController& controller);

    // The name prompt; by default the class library's input box.
    std::function<bool(QWidget* owner, const QString& caption, const QString& prompt, QString& answer)> inputBox;

    void hideStatusHelp() override;
    void showAlert(const QString& key, const QString& argument) override;
    bool chooserVisible() const override;
    void setChooserEntries(const QStringList& entries) override;
    QStringList chooserEntries() const override;
    void clearChooser() override;
    void showChooser() override;
    void hideChooser() override;
    // The result tells whether entry was filled; the text is passed back through the reference.
    bool selectedEntry(QString& entry) const override;
    void placeChooser() override;
    void showChooserSearch(bool shown) override;
    QString chooserSearchText() const override;
    void setChooserSearchText(const QString& text) override;
    QString searchButtonCaption() const override;
    void setSearchButtonCaption(const QString& caption) override;
    QString playlistButtonCaption() const override;
    void setPlaylistButtonCaption(const QString& caption) override;
    void enablePlaylistButton(bool enabled) override;
    // Runs through inputBox, so a replacement must keep its contract: true only when answer holds
    // the reply.
    bool askNewListName(QString& name) override;
    void rememberCurrentRecord() override;
    bool playlistWindowVisible() const override;
    void bringPlaylistWindowToFront() override;
    void restorePlaylistWindow() override;
    void showPlaylistWindow() override;
    void markOpenedByButton() override;
    void enablePlaylistNext() override;
    void showPlaylistSearch(const QString& text) override;
    perform::PlaylistGridMeasures playlistGridMeasures() const override;
    void applyPlaylistGridColumns(const perform::PlaylistGridColumns& columns) override;
    // Yields a null rectangle when there is no grid to measure, so test it before placing anything
    // by it.
    QRect playlistGridOnScreen() const override;

private:
    TForm2& main() const;

    foundation::AppContext& m_context;
    WindowSet& m_windows;
    playlist::PlaylistController& m_controller;
};

} // namespace brenkolt::app::ui
