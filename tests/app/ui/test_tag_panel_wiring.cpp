// The tag panel of the main window over the program's real objects: opening
// it loads the lists, picking tags filters the songs, "Set Tag" writes a
// bank's tags and its row, and a configuration switch brings the other lists.

#include "app/ui/main_song_list.h"
#include "app/ui/window_set.h"
#include "foundation/last_config.h"
#include "platform/dbf/table.h"
#include "songdb/info_panel.h"
#include "songdb/song_database.h"
#include "songdb/song_grid_actions.h"
#include "songdb/song_tables.h"
#include "songdb/ui/tag_panel.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/song_table_builder.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QMouseEvent>
#include <QTableView>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

class TagPanelWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        dbFolder = home.path() + QStringLiteral("Usb1/DB/");
        bankFolder = home.path() + QStringLiteral("Usb1/Bank/");
        writeFileBytes(dbFolder + QStringLiteral("Tag.txt"), "Rock\r\n\r\nBallad\r\n");
        BankBuilder genos = BankBuilder::genos();
        for (int m = 1; m <= 10; ++m)
            genos.memory(bankNameItem("M" + QByteArray::number(m)));
        writeFileBytes(bankFolder + QStringLiteral("Pop/Abba.S917.RGT"), genos.build());
        startProgram();
        openSongTable();
    }
    template <class W>
    W* control(const char* name)
    {
        W* w = main().findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QStringList listTexts(const char* name)
    {
        QStringList out;
        QListWidget* list = control<QListWidget>(name);
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text().section(QLatin1Char(' '), 0, 0);
        return out;
    }
    void clickTag(const QString& tag)
    {
        QListWidget* list = control<QListWidget>("ListBox14");
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().startsWith(tag + QLatin1Char(' '))) {
                list->setCurrentRow(i);
                emit list->itemClicked(list->item(i));
                return;
            }
        }
        ADD_FAILURE() << qPrintable(tag);
    }
    QByteArray songFilter() { return session->songDatabase().Dbf1()->filterText(); }
    static void leftClick(QWidget* target)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF at(4, 4);
            QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        }
    }

    QString dbFolder;
    QString bankFolder;
};

TEST_F(TagPanelWiring, OpeningLoadsTheListsAndPickedTagsFilterTheSongs)
{
    control<QPushButton>("Button17")->click();
    ASSERT_TRUE(control<QGroupBox>("GroupBox13")->isVisibleTo(&main()));
    EXPECT_EQ(listTexts("ListBox14"), QStringList({"Ballad", "Rock"}));
    EXPECT_FALSE(control<QPushButton>("Button4")->isEnabled());

    clickTag(QStringLiteral("Ballad"));
    EXPECT_EQ(control<QLineEdit>("Edit12")->text(), QStringLiteral("Ballad"));
    EXPECT_TRUE(songFilter().contains("GEN1=\"*;2;*\"")) << songFilter().toStdString();
    EXPECT_TRUE(control<QPushButton>("BitBtn11")->isEnabled());
    // The same tag again changes nothing.
    clickTag(QStringLiteral("Ballad"));
    EXPECT_TRUE(control<QLineEdit>("Edit13")->text().isEmpty());
    clickTag(QStringLiteral("Rock"));
    EXPECT_EQ(control<QLineEdit>("Edit13")->text(), QStringLiteral("Rock"));
    EXPECT_TRUE(songFilter().contains("GEN1=\"*;0;*\""));

    // "Tag 1" clears its slot and the next pick fills it.
    control<QPushButton>("BitBtn10")->click();
    EXPECT_FALSE(songFilter().contains("GEN1=\"*;2;*\""));

    control<QPushButton>("Button17")->click();
    EXPECT_FALSE(control<QGroupBox>("GroupBox13")->isVisibleTo(&main()));
    EXPECT_TRUE(control<QPushButton>("Button4")->isEnabled());
    EXPECT_FALSE(songFilter().contains("GEN1"));
}

// A click into a search edit empties it, whether it still reads "Search term"
// or holds the last search; typing then selects the tag found.
TEST_F(TagPanelWiring, ClickingASearchEditStartsANewSearch)
{
    main().show();
    control<QPushButton>("Button17")->click();
    control<QRadioButton>("RadioButton5")->setChecked(true);
    QLineEdit* search = control<QLineEdit>("Edit19");
    ASSERT_TRUE(search->isVisible());
    EXPECT_EQ(search->text(), QStringLiteral("Search term"));
    leftClick(search);
    EXPECT_TRUE(search->text().isEmpty());
    search->insert(QStringLiteral("Ro")); // typed: only the user's edits search
    QListWidget* tags = control<QListWidget>("ListBox14");
    ASSERT_NE(tags->currentItem(), nullptr);
    EXPECT_TRUE(tags->currentItem()->text().startsWith(QLatin1String("Rock ")));
    leftClick(search);
    EXPECT_TRUE(search->text().isEmpty());

    // The new-tag search, shown with new tags in "Set Tag".
    QLineEdit* newSearch = control<QLineEdit>("Edit18");
    newSearch->setText(QStringLiteral("Search term"));
    leftClick(newSearch);
    EXPECT_TRUE(newSearch->text().isEmpty());
}

// "Clear filter" with the panel open empties the tag choice, so the next tag
// picked filters alone and does not bring the cleared ones back.
TEST_F(TagPanelWiring, ClearFilterEmptiesTheTagChoice)
{
    control<QPushButton>("Button17")->click();
    clickTag(QStringLiteral("Ballad"));
    clickTag(QStringLiteral("Rock"));
    ASSERT_EQ(control<QLineEdit>("Edit13")->text(), QStringLiteral("Rock"));

    control<QPushButton>("Button5")->click();

    for (const char* edit : {"Edit12", "Edit13", "Edit14", "Edit11", "Edit16"})
        EXPECT_TRUE(control<QLineEdit>(edit)->text().isEmpty()) << edit;
    for (const char* button : {"BitBtn11", "BitBtn12", "BitBtn13", "BitBtn16"})
        EXPECT_FALSE(control<QPushButton>(button)->isEnabled()) << button;
    for (const char* hidden : {"ListBox14", "ListBox15", "Panel4", "Panel5"})
        EXPECT_TRUE(main().findChild<QWidget*>(QLatin1String(hidden))->isHidden()) << hidden;
    EXPECT_FALSE(songFilter().contains("GEN1")) << songFilter().toStdString();

    // "Tag 1" brings the list back; the tag picked then is the only one.
    control<QPushButton>("BitBtn10")->click();
    clickTag(QStringLiteral("Rock"));
    EXPECT_EQ(control<QLineEdit>("Edit12")->text(), QStringLiteral("Rock"));
    EXPECT_TRUE(songFilter().contains("GEN1=\"*;0;*\""));
    EXPECT_FALSE(songFilter().contains("GEN1=\"*;2;*\"")) << songFilter().toStdString();
}

// The tag lists open over the song grid but leave the columns the musician
// picks a song by (REG, memory, BANK and the sub-folder) and the column
// titles in sight, in both modes; they stay inside the grid.
TEST_F(TagPanelWiring, TheTagListsLeaveTheBankColumnInSight)
{
    main().show();
    control<QPushButton>("Button17")->click();
    QTableView& grid = *main().dbGrid1();
    QHeaderView& header = *grid.horizontalHeader();
    ASSERT_FALSE(header.isSectionHidden(songdb::colBank));
    const int left = header.sectionViewportPosition(songdb::colREG);
    const int right = header.sectionViewportPosition(songdb::colSubDir) + header.sectionSize(songdb::colSubDir);
    const QRect picked(grid.viewport()->mapTo(&main(), QPoint(left, 0)),
                       grid.viewport()->mapTo(&main(), QPoint(right - 1, grid.viewport()->height() - 1)));
    const QRect inGrid(grid.mapTo(&main(), QPoint(0, 0)), grid.size());
    const QRect titles(header.mapTo(&main(), QPoint(0, 0)), header.size());
    for (bool setTag : {false, true}) {
        control<QRadioButton>(setTag ? "RadioButton5" : "RadioButton4")->setChecked(true);
        for (const char* name : {"Panel4", "ListBox14", "Edit19", "Panel5", "ListBox15", "Edit18"}) {
            auto* w = main().findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(w, nullptr) << name;
            const QRect at(w->mapTo(&main(), QPoint(0, 0)), w->size());
            EXPECT_FALSE(at.intersects(picked)) << name << " covers the columns up to the sub-folder";
            EXPECT_TRUE(inGrid.contains(at)) << name << " leaves the grid";
            EXPECT_FALSE(at.intersects(titles)) << name << " covers the grid's column titles";
        }
    }
}

// The lists' captions stand over the grid's first row: each hides the row
// behind it, so that neither its words nor the row's cells run into each other.
TEST_F(TagPanelWiring, TheListCaptionsHideTheGridRowBehindThem)
{
    home.write(QStringLiteral("WorkSt/Tag/NewTag.txt"), "Jazz & Blues\r\n");
    main().show();
    control<QPushButton>("Button17")->click();
    QTableView& grid = *main().dbGrid1();
    ASSERT_GT(grid.model()->rowCount(), 0);
    int captionsSeen = 0;
    for (bool setTag : {false, true}) {
        control<QRadioButton>(setTag ? "RadioButton5" : "RadioButton4")->setChecked(true);
        for (const char* name : {"Panel4", "Panel5"}) {
            QWidget* caption = control<QWidget>(name);
            if (!caption->isVisible())
                continue;
            ++captionsSeen;
            const QRect at(caption->mapTo(&main(), QPoint(0, 0)), caption->size());
            ASSERT_TRUE(at.intersects(QRect(grid.viewport()->mapTo(&main(), QPoint(0, 0)), grid.viewport()->size())))
                << name << " stands over the grid";
            QCoreApplication::processEvents();
            const QImage overGrid = main().grab(at).toImage();
            grid.hide();
            QCoreApplication::processEvents();
            const QImage alone = main().grab(at).toImage();
            grid.show();
            EXPECT_EQ(overGrid, alone) << name << " lets the grid show through";
        }
    }
    EXPECT_EQ(captionsSeen, 3) << "\"Included tags\" in both modes, \"New tags\" with Set Tag";
}

TEST_F(TagPanelWiring, SetTagWritesTheBankAndItsRow)
{
    control<QPushButton>("Button17")->click();
    messages.clear();
    control<QRadioButton>("RadioButton5")->setChecked(true);
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2230"))));
    EXPECT_TRUE(control<QPushButton>("BitBtn14")->isEnabled());

    // "Tag 1" without a bank chosen for tagging says so.
    messages.clear();
    control<QPushButton>("BitBtn10")->click();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2294"))));

    songdb::SongDatabase& db = session->songDatabase();
    ASSERT_TRUE(db.Dbf1()->Locate("BANK", "Abba.S917.RGT"));
    const QString bank = bankFolder + QStringLiteral("Pop/Abba.S917.RGT");
    main().songList().actions().state().TagBankName = bank;
    EXPECT_TRUE(main().tagPanel().setTagChosen());
    main().tagPanel().ReadBankTags(bank);
    EXPECT_EQ(control<QGroupBox>("GroupBox13")->title(), QStringLiteral("Tag for: Abba.S917.RGT"));

    clickTag(QStringLiteral("Rock"));
    clickTag(QStringLiteral("Ballad"));
    // No current song: nothing is written.
    messages.clear();
    control<QPushButton>("BitBtn14")->click();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2295"))));

    main().songList().infoPanel().state().InfoFileName = QStringLiteral("Abba.rtf");
    ASSERT_TRUE(db.Dbf1()->Locate("BANK", "Abba.S917.RGT"));
    control<QPushButton>("BitBtn14")->click();
    EXPECT_TRUE(readFileBytes(bank).contains(QByteArray("Rock Ballad\0", 12)));
    ASSERT_TRUE(db.Dbf1()->Locate("BANK", "Abba.S917.RGT"));
    // The slots the bank had no tag for stay empty.
    EXPECT_EQ(db.Dbf1()->value("GEN1").trimmed(), QByteArray(";0;2;;;;"));

    // Read back, the tags fill the first slots.
    main().tagPanel().ReadBankTags(bank);
    EXPECT_EQ(control<QLineEdit>("Edit12")->text(), QStringLiteral("Rock"));
    EXPECT_EQ(control<QLineEdit>("Edit13")->text(), QStringLiteral("Ballad"));
}

// A new-format bank without its tag block cannot take tags: "Execute" says so,
// naming the bank, and leaves the bank and its row as they were.
TEST_F(TagPanelWiring, ExecuteOnABankWithoutTagBlockTellsTheUser)
{
    context.texts.load(QStringLiteral("EN"));
    messages.setTexts(&context.texts);
    const QString bank = bankFolder + QStringLiteral("Pop/Beatles.S917.RGT");
    const QByteArray bytes = BankBuilder(0, 66).memory(bankNameItem("Yesterday")).build();
    writeFileBytes(bank, bytes);
    control<QPushButton>("Button17")->click();
    control<QRadioButton>("RadioButton5")->setChecked(true);
    songdb::SongDatabase& db = session->songDatabase();
    ASSERT_TRUE(db.Dbf1()->Locate("BANK", "Beatles.S917.RGT"));
    const QByteArray tagsBefore = db.Dbf1()->value("GEN1");
    main().songList().actions().state().TagBankName = bank;
    main().songList().infoPanel().state().InfoFileName = QStringLiteral("Beatles.rtf");
    clickTag(QStringLiteral("Rock"));
    messages.clear();
    ASSERT_TRUE(db.Dbf1()->Locate("BANK", "Beatles.S917.RGT"));

    control<QPushButton>("BitBtn14")->click(); // "Execute"

    EXPECT_TRUE(messages.anyTextContains(QDir::toNativeSeparators(bank))) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(readFileBytes(bank), bytes);
    ASSERT_TRUE(db.Dbf1()->Locate("BANK", "Beatles.S917.RGT"));
    EXPECT_EQ(db.Dbf1()->value("GEN1"), tagsBefore);
}

TEST_F(TagPanelWiring, NewTagsAreAddedMovedAndDeleted)
{
    control<QPushButton>("Button17")->click();
    control<QRadioButton>("RadioButton5")->setChecked(true);
    control<QPushButton>("BitBtn15")->click();
    EXPECT_EQ(control<QPushButton>("BitBtn15")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(control<QPushButton>("BitBtn14")->text(), QStringLiteral("Add"));
    control<QLineEdit>("Edit15")->setText(QStringLiteral("slow  dance"));
    control<QPushButton>("BitBtn14")->click();
    EXPECT_EQ(listTexts("ListBox15"), QStringList{"slow_dance"});
    control<QLineEdit>("Edit15")->setText(QStringLiteral("ROCK"));
    messages.clear();
    control<QPushButton>("BitBtn14")->click();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2384"))));

    // "Del" with nothing chosen says so.
    messages.clear();
    control<QPushButton>("Button18")->click();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2383!"))));

    // While adding, a click on a new tag only chooses it for "Del", and says so.
    QListWidget* newTags = control<QListWidget>("ListBox15");
    messages.clear();
    newTags->setCurrentRow(0);
    emit newTags->itemClicked(newTags->item(0));
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("2106!"))));
    EXPECT_EQ(listTexts("ListBox15"), QStringList{"slow_dance"});

    control<QPushButton>("BitBtn15")->click(); // "Cancel"
    control<QPushButton>("Button17")->click();
    control<QPushButton>("Button17")->click();
    control<QRadioButton>("RadioButton5")->setChecked(true);
    // A click on the new tag moves it into the tag list, numbered after the
    // last line of Tag.txt, and into the first slot.
    ASSERT_EQ(newTags->count(), 1);
    newTags->setCurrentRow(0);
    emit newTags->itemClicked(newTags->item(0));
    EXPECT_EQ(readFileBytes(dbFolder + QStringLiteral("Tag.txt")), QByteArray("Rock\r\n\r\nBallad\r\nslow_dance\r\n"));
    EXPECT_EQ(control<QLineEdit>("Edit12")->text(), QStringLiteral("slow_dance"));
    EXPECT_EQ(newTags->count(), 0);
    EXPECT_EQ(readFileBytes(context.programDir + QStringLiteral("WorkSt/Tag/NewTag.txt")),
              QByteArray("Ballad \r\nRock \r\nslow_dance \r\n"));
}

TEST_F(TagPanelWiring, AConfigurationSwitchLoadsTheOtherLists)
{
    control<QPushButton>("Button17")->click();
    ASSERT_EQ(listTexts("ListBox14"), QStringList({"Ballad", "Rock"}));
    const QString other = home.path() + QStringLiteral("Usb2/DB/");
    QDir().mkpath(other);
    writeFileBytes(other + QStringLiteral("Tag.txt"), "Jazz\r\n");
    context.settings.setup.dbFolder = other;
    sessionServices->LoadNewTagList();
    sessionServices->LoadTagList();
    sessionServices->LimitNewTagList();
    EXPECT_FALSE(control<QGroupBox>("GroupBox13")->isVisibleTo(&main()));
    control<QPushButton>("Button17")->click();
    EXPECT_EQ(listTexts("ListBox14"), QStringList{"Jazz"});
}

// The song list of the musician's stage night: tags in the rows, names that
// share their first letter.
class TaggedSongs : public TagPanelWiring {
protected:
    void SetUp() override
    {
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        dbFolder = home.path() + QStringLiteral("Usb1/DB/");
        writeFileBytes(dbFolder + QStringLiteral("Tag.txt"), "Rock\r\n\r\nBallad\r\n");
        home.write(QStringLiteral("WorkSt/Tag/NewTag.txt"), "Jazz\r\n");
        SongTableBuilder songs;
        songs.bank(SongBank{"Pop", "Adele.S917.RGT", {"Hello"}, ";2;;;;;"});
        songs.bank(SongBank{"Rock", "AC-DC & Co.S917.RGT", {"Thunder"}, ";0;;;;;"});
        songs.bank(SongBank{"Rock", "Queen.S917.RGT", {"Bohemian"}, ";;;;;;"});
        QString error;
        ASSERT_TRUE(songs.write(dbFolder, &error)) << qPrintable(error);
        startProgram();
        openSongTable();
    }
    // A left click in the box, as the mouse gives it.
    void clickInto(QLineEdit* box)
    {
        const QPoint at = box->rect().center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, box->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &event);
        }
    }
    void type(QLineEdit* box, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
        }
    }
    QStringList banks()
    {
        QAbstractItemModel* model = main().songGrid()->model();
        int column = 0;
        while (column < model->columnCount()
               && model->headerData(column, Qt::Horizontal).toString() != QLatin1String("BANK"))
            ++column;
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row, column).data().toString().trimmed();
        return out;
    }
};

// Right after the start the filter box admits every name and the caret stands
// before its star, so the first letter typed asks for the names beginning with
// it in capitals; the jump box takes digits only.
TEST_F(TaggedSongs, TheFirstLetterTypedAfterTheStartIsACapitalPrefix)
{
    QLineEdit* filter = control<QLineEdit>("Edit1");
    EXPECT_EQ(filter->text(), QStringLiteral("*"));
    EXPECT_EQ(control<QLineEdit>("Edit2")->text(), QStringLiteral("Bank=\"*\" and SubDir=\"*\""));
    main().show();
    clickInto(filter);
    type(filter, QStringLiteral("a"));
    EXPECT_EQ(filter->text(), QStringLiteral("A*"));
    EXPECT_EQ(control<QLineEdit>("Edit2")->text(), QStringLiteral("Bank=\"A*\" and SubDir=\"*\""));
    EXPECT_EQ(banks(), QStringList({"Adele.S917.RGT", "AC-DC & Co.S917.RGT"}));

    QLineEdit* jump = control<QLineEdit>("Edit4");
    clickInto(jump);
    type(jump, QStringLiteral("1x2-3"));
    EXPECT_EQ(jump->text(), QStringLiteral("123"));
}

// "Clear filter" empties the tag boxes, and no tag hidden from sight narrows
// the songs the next letter typed shows.
TEST_F(TaggedSongs, ClearFilterLeavesNoTagForTheNextLetterTyped)
{
    main().show();
    control<QPushButton>("Button17")->click();
    clickTag(QStringLiteral("Rock"));
    ASSERT_EQ(banks(), QStringList({"AC-DC & Co.S917.RGT"}));

    control<QPushButton>("Button5")->click();
    QLineEdit* filter = control<QLineEdit>("Edit1");
    clickInto(filter);
    type(filter, QStringLiteral("a"));

    EXPECT_EQ(filter->text(), QStringLiteral("A*"));
    EXPECT_EQ(banks(), QStringList({"Adele.S917.RGT", "AC-DC & Co.S917.RGT"}));
    EXPECT_FALSE(songFilter().contains("GEN1")) << songFilter().toStdString();
}

// The panel opened over lists not read yet reads them over a song list that
// no name pattern narrows.
TEST_F(TaggedSongs, OpeningThePanelOverUnreadListsClearsTheSongFilter)
{
    main().show();
    QLineEdit* filter = control<QLineEdit>("Edit1");
    clickInto(filter);
    type(filter, QStringLiteral("q"));
    ASSERT_EQ(banks(), QStringList({"Queen.S917.RGT"}));

    control<QPushButton>("Button17")->click();

    EXPECT_EQ(filter->text(), QStringLiteral("*"));
    EXPECT_EQ(banks().size(), 3);
    EXPECT_EQ(listTexts("ListBox14"), QStringList({"Ballad", "Rock"}));

    // Open again over the lists read: the pattern typed meanwhile stays. (An
    // empty list of new tags is read again at every opening.)
    ASSERT_FALSE(session->tagLists().newTags.isEmpty());
    control<QPushButton>("Button17")->click();
    clickInto(filter);
    type(filter, QStringLiteral("q"));
    control<QPushButton>("Button17")->click();
    EXPECT_EQ(filter->text(), QStringLiteral("Q*"));
}

} // namespace
} // namespace brenkolt::test
