// A voice set sent from the Music Finder window over a real JACK server: the
// test peer plays the keyboard and must receive the insertion resets, then
// the repaired file's lines with the voice volume adjusted, in order.

#include "bank/style_catalogue.h"
#include "capture/xg_reset_table.h"
#include "musicfinder/ui/tform6.h"
#include "tests/integration/jack_peer_process.h"
#include "tests/musicfinder/finder_records.h"
#include "tests/musicfinder/ui/music_finder_window_rig.h"
#include "tests/support/control_of.h"
#include "tests/support/quiet_music_finder_host.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::musicfinder::ui {
namespace {

// Each test gets a new fixture, with its own window, player and message list. The player and the
// window share one port selection, so what a double click in the tree sends arrives at the test
// peer.
class JackVoiceSet : public midi::JackKeyboardTest, protected brenkolt::test::MusicFinderContextRig {
protected:
    JackVoiceSet() : JackKeyboardTest("BrkVoiceSetKeyboard", midi::JackKeyboard::PeerHearsProgram) {}

    void SetUp() override
    {
        // A fatal assertion in the base SetUp only leaves that function. The wrapper ends this one
        // too, so no window is built on a connection that failed.
        ASSERT_NO_FATAL_FAILURE(JackKeyboardTest::SetUp());

        foundation::Settings& s = context.settings;
        s.setup.r1Channel = 1;
        s.setup.r2Channel = 2;
        s.setup.r3Channel = 3;
        s.setup.leftChannel = 4;
        // With this set, the sends expected below open with the insertion resets; no GM or XG
        // reset comes before them.
        s.NoGmXgReset = true;
        // The adjustment works on the scaled volume, not on the file's byte: 64 hex (100) goes out
        // as 5B hex (91), lower than it was despite the raise.
        s.VoiceVolumeAdjust = 20;
        test::writeFinderTable(home.file(QStringLiteral("mfd")), {{"Beat It", "Tyros5", "0"}});
        player = std::make_unique<capture::ScriptFilePlayer>(context.settings, home.path(), &jack.selection());

        TForm6Links links = coreLinks(&jack.selection(), &host);
        // The links carry plain pointers. The fixture keeps ownership, so the catalogue and the
        // player must outlive the window.
        links.styles = &styles;
        links.player = player.get();
        form = std::make_unique<TForm6>();
        openWindow(*form, links);
    }

    void TearDown() override
    {
        // The window goes first because it was handed the player's raw pointer.
        form.reset();
        player.reset();
    }

    brenkolt::test::QuietMusicFinderHost host;
    bank::StyleCatalogue styles;
    std::unique_ptr<capture::ScriptFilePlayer> player;
    std::unique_ptr<TForm6> form;
};

TEST_F(JackVoiceSet, DoubleClickSendsResetsThenTheRepairedLinesWithTheVolumeAdjusted)
{
    // The file is written after the window opened but before the tree is shown, so the tree has to
    // pick it up later than the opening. Its first line holds no bytes and sends nothing.
    home.write(QStringLiteral("YMS/VoiceSet/Piano/Grand.yms"),
               "-0000: ;Grand piano\r\n"
               "00001: F0 43 10 4C 02 02 0C 7F F7\t;Eff Insertion\r\n" // old layout, block 02
               "00002: F0 43 73 01 50 08 00 04 64 F7\t;R1 part volume\r\n"
               "00003: B1 07 64\t;R1 channel volume\r\n"
               "00004: C1 05\r\n");
    brenkolt::test::controlOf<QCheckBox>(*form, "CheckBox4")->setChecked(true); // "Adjust Voice Volume"
    // A QLabel has no click() to call, so the release of the left button is delivered by hand.
    // sendEvent returns after the handling, which is why the tree can be checked at once.
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(brenkolt::test::controlOf<QLabel>(*form, "Panel1"), &click);
    auto* tree = brenkolt::test::controlOf<QTreeWidget>(*form, "TreeView1");
    ASSERT_TRUE(tree->isVisible());
    const QList<QTreeWidgetItem*> grand =
        tree->findItems(QStringLiteral("Grand.yms"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(grand.size(), 1);
    // Emitting the signal does not move the selection as a real double click would, so the current
    // item is set beforehand.
    tree->setCurrentItem(grand.front());
    emit tree->itemDoubleClicked(grand.front(), 0);

    // The copy lets remove() strip the spaces. A missing reset would shift every later comparison
    // by one message, hence ASSERT.
    for (QString reset : capture::xgResetGroupTexts(capture::kResetAllInsertions))
        ASSERT_EQ(jack.peer.received(), QByteArray::fromHex(reset.remove(QLatin1Char(' ')).toLatin1()));
    // Only the fifth byte changes, 02 to 03; the 02 after it stays.
    EXPECT_EQ(jack.peer.received(), QByteArray::fromHex("F043104C03020C7FF7"));
    // This line is labelled a volume too, yet its 64 stays: the adjustment reaches the B1 07
    // message alone.
    EXPECT_EQ(jack.peer.received(), QByteArray::fromHex("F04373015008000464F7"));
    // 100 % of 100 % of 127 is 78.7; raised by 20/127 of that gives 91.
    EXPECT_EQ(jack.peer.received(), QByteArray::fromHex("B1075B"));
    EXPECT_EQ(jack.peer.received(), QByteArray::fromHex("C105"));
    EXPECT_TRUE(jack.peer.received(200).isEmpty());
    EXPECT_TRUE(jack.messages.isEmpty());
}

// "Create OTS" keeps a song's tempo line in the set it makes from a MIDI file:
// every send of the set delivers its messages byte for byte without the meta
// event, and only the first one says that it was left out.
TEST_F(JackVoiceSet, ASetFromASongIsSentWithoutItsTempoLineAndSaysSoOnce)
{
    // The name is given in UTF-8, while the text inside has the same letter as the single byte E4.
    // FF opens a meta event in a MIDI file but means System Reset on a live connection, so the
    // tempo line must not go out.
    home.write(QString::fromUtf8("YMS/VoiceSet/Piano/Song & B\xC3\xA4r.yms"),
               "-0000: ;Made from Song & B\xE4r.mid\r\n"
               "00000: FF 51 03 07 A1 20\t;Tempo X  Byte FF 51 XX\r\n"
               "00001: B1 00 00\t;R1 bank MSB\r\n"
               "00002: C1 05\r\n");
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(brenkolt::test::controlOf<QLabel>(*form, "Panel1"), &click);
    auto* tree = brenkolt::test::controlOf<QTreeWidget>(*form, "TreeView1");
    const QList<QTreeWidgetItem*> set =
        tree->findItems(QString::fromUtf8("Song & B\xC3\xA4r.yms"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(set.size(), 1);
    tree->setCurrentItem(set.front());
    for (int send = 0; send < 2; ++send) {
        emit tree->itemDoubleClicked(set.front(), 0);
        for (QString reset : capture::xgResetGroupTexts(capture::kResetAllInsertions))
            ASSERT_EQ(jack.peer.received(), QByteArray::fromHex(reset.remove(QLatin1Char(' ')).toLatin1())) << send;
        EXPECT_EQ(jack.peer.received(), QByteArray::fromHex("B10000")) << send;
        EXPECT_EQ(jack.peer.received(), QByteArray::fromHex("C105")) << send;
        // The quiet check closes each pass; a leftover message would otherwise be read as the next
        // pass's first reset.
        EXPECT_TRUE(jack.peer.received(200).isEmpty()) << send;
    }
    // The list is not cleared between the passes, so a single entry shows that the second send
    // added none.
    EXPECT_EQ(jack.messages, QStringList{QStringLiteral("22904")});
}

} // namespace
} // namespace brenkolt::musicfinder::ui
