// A new user's first configuration through the real Setup and Memory locations
// windows on an empty program folder, where every note must be true when it is
// shown; and Exit on a program folder that cannot be written.

#include "tests/app/ui/test_setup_fixture.h"

#include "foundation/last_config.h"
#include "tests/support/file_size_limit.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace {

using namespace brenkolt;
using brenkolt::test::SetupFixture;

// Setup's controls that "Exit" can name, with the captions the user sees.
struct NamedEdit {
    int edit;
    const char* caption;
};
const NamedEdit kExitEdits[] = {{1, "Db folder"},  {2, "Bank folder"},   {3, "MFD folder"}, {4, "PDF viewer"},
                                {5, "PDF folder"}, {12, "Doc folder"},   {18, "PList folder"}, {11, "Doc viewer"}};

class FirstConfigurationTest : public ::testing::Test, public SetupFixture {
protected:
    FirstConfigurationTest()
    {
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        context.settings = foundation::Settings::initial([this](const QString& key) { return context.text(key); });
    }

    QString text(const char* key, const QString& p1 = {})
    {
        return messages.messageText(foundation::UserMessage::note(QLatin1String(key), p1)).trimmed();
    }
    // The messages shown since the last look; they are forgotten then.
    QStringList take()
    {
        const QStringList texts = shown();
        messages.clear();
        return texts;
    }
    bool templateSet(const QString& t) const { return t.trimmed() != QLatin1String(foundation::kUnselected); }
    bool mainTemplatesComplete()
    {
        const foundation::Settings& s = settings();
        for (const QString* t : {&s.TemplateBankDir, &s.TemplateStyleDir, &s.TemplateMidiDir, &s.TemplateAudioDir,
                                 &s.TemplateMpadDir, &s.TemplateTextDir}) {
            if (!templateSet(*t))
                return false;
        }
        return true;
    }
    void typeTemplates(const QStringList& names)
    {
        for (int r = 1; r <= 7; ++r)
            locations().rowEdit(r)->setText(names.value(r - 1));
    }
    void activateSetup()
    {
        setup().show();
        setup().FormActivate();
    }
};

TEST_F(FirstConfigurationTest, EveryNoteOnTheWayIsTrueWhenItIsShown)
{
    start();
    ASSERT_TRUE(QFileInfo::exists(home.file(QStringLiteral("BrenkoltV13.ini"))));
    messages.clear();
    main().MenuItem3Click(); // the main menu's "Setup"
    activateSetup();
    EXPECT_EQ(take(), QStringList{}) << "a fresh Setup on a full-HD screen says nothing";

    // The bank folder's prompt says "Select folder"; with no configuration yet
    // the button leads to adding one instead of refusing.
    EXPECT_TRUE(setup().edit(2)->text().contains(QStringLiteral("Select folder")));
    setup().pickerClick(QStringLiteral("Button3"));
    EXPECT_EQ(take(), QStringList{text("1151")});
    EXPECT_EQ(setup().comboBox(2)->count(), 0) << "there is no configuration yet";
    EXPECT_TRUE(dialogs.asked.isEmpty());
    ASSERT_TRUE(locations().isVisible());
    EXPECT_FALSE(setup().isVisible());

    // The folder names; Execute adds configuration 0 and fills in its folders.
    typeTemplates({"Bank", "Style", "Midi", "Audio", "MPad", "Text", "PlayList"});
    locations().Button1Click();
    EXPECT_EQ(take(), QStringList{});
    ASSERT_EQ(setup().comboBox(2)->currentText(), QStringLiteral("00_DirectoryV13.ini"));
    EXPECT_EQ(settings().setup.bankFolder, home.path() + QStringLiteral("Usb0/Bank"));
    EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("0_DirectoryV13.ini"))));
    ASSERT_TRUE(setup().isVisible());
    activateSetup();
    EXPECT_EQ(take(), QStringList{});

    // The keyboard type: there was no default bank, so none is said to be
    // deleted, and the PList folder is kept, so it is not asked for.
    const QString defaultBank = home.file(QStringLiteral("WorkSt/DefaultBank/Default.S917.rgt"));
    ASSERT_FALSE(QFileInfo::exists(defaultBank));
    setup().comboBox(1)->setCurrentIndex(15); // Genos 1
    setup().ComboBox1Click();
    setup().ComboBox1Change();
    EXPECT_EQ(take(), QStringList{text("1157")});
    // The first type chosen keeps the PList folder the configuration names:
    // nothing sends the user back to "Memory locations".
    EXPECT_EQ(settings().setup.playlistFolder, home.path() + QStringLiteral("Usb0/PlayList"));
    EXPECT_EQ(setup().edit(18)->text(), settings().setup.playlistFolder);
    EXPECT_TRUE(templateSet(settings().TemplatePlaylistDir));
    EXPECT_TRUE(locations().isHidden());

    // Another keyboard asks for the PList folder again: the main names are
    // complete, only the playlist's is due, and the note says exactly that.
    setup().comboBox(1)->setCurrentIndex(19); // Genos 2
    setup().ComboBox1Click();
    setup().ComboBox1Change();
    EXPECT_EQ(take(), QStringList{text("1153")});
    EXPECT_TRUE(foundation::isUnsetText(settings().setup.playlistFolder)) << "the PList folder is asked for again";
    setup().pickerClick(QStringLiteral("Button23"));
    EXPECT_EQ(take(), QStringList{text("1152")});
    EXPECT_TRUE(mainTemplatesComplete());
    EXPECT_FALSE(templateSet(settings().TemplatePlaylistDir));
    ASSERT_TRUE(locations().isVisible());
    locations().Edit7->setText(QStringLiteral("PlayList"));
    locations().Button1Click();
    EXPECT_EQ(take(), QStringList{});
    EXPECT_EQ(setup().comboBox(2)->count(), 1) << "the templates were completed, nothing added";
    activateSetup();
    EXPECT_EQ(settings().setup.playlistFolder, home.path() + QStringLiteral("Usb0/PlayList")) << "the PList folder follows";
    EXPECT_EQ(take(), QStringList{});

    // Exit names every field still unset at once and marks each of them.
    setup().BitBtn1Click();
    const QStringList exitNotes = take();
    ASSERT_EQ(exitNotes.size(), 1);
    EXPECT_TRUE(exitNotes.first().startsWith(QStringLiteral("Not set yet: "))) << exitNotes.first().toStdString();
    QStringList unset;
    for (const NamedEdit& e : kExitEdits) {
        const bool counted = (e.edit != 4 || settings().setup.showPdfFile) && (e.edit != 11 || settings().setup.showWordFile);
        const bool isUnset = counted && foundation::isUnsetText(setup().edit(e.edit)->text());
        EXPECT_EQ(exitNotes.first().contains(QLatin1String(e.caption)), isUnset) << e.caption;
        EXPECT_EQ(isRed(setup().edit(e.edit)), isUnset) << e.caption;
        if (isUnset)
            unset << QStringLiteral("Edit%1").arg(e.edit);
    }
    ASSERT_FALSE(unset.isEmpty());
    EXPECT_TRUE(setup().isVisible());

    // Choosing them all with their buttons, and a player, lets Exit through:
    // it offers to create the folders, and afterwards every one is there.
    const std::pair<const char*, const char*> pickers[] = {{"Edit4", "Button4"}, {"Edit11", "Button11"},
                                                           {"Edit3", "Button19"}, {"Edit5", "Button5"},
                                                           {"Edit12", "Button12"}};
    for (const auto& [editName, buttonName] : pickers) {
        if (!unset.contains(QLatin1String(editName)))
            continue;
        dialogs.answers.push_back(home.path() + QLatin1String(editName));
        setup().pickerClick(QLatin1String(buttonName));
    }
    setup().checkBox(1)->click(); // "Internal player"
    EXPECT_EQ(take(), QStringList{});
    messages.answerNext(true, text("1137"));
    setup().BitBtn1Click();
    EXPECT_EQ(take(), QStringList{text("1137")});
    EXPECT_FALSE(setup().isVisible());
    for (const char* folder : {"DB", "Bank", "Midi", "Audio", "Style", "MPad", "Text", "PlayList", "InfoFile"})
        EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("Usb0/") + QLatin1String(folder))).isDir()) << folder;
    ASSERT_FALSE(prompts.boxes.isEmpty());
    EXPECT_EQ(prompts.boxes.last(), QStringLiteral("Message|No database found, edit the setup and create a database."));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("Usb0/DB/regs.dbf"))));
}

TEST_F(FirstConfigurationTest, TheStartNamesADeviceThatIsNotThereAndCreatesNothingOnIt)
{
    QDir().mkpath(home.file(QStringLiteral("media/stick"))); // the bare mount point
    writeConfiguration(1, QStringLiteral("media/stick/Keyboard"));
    foundation::writeLastConfig(home.path(), 1);
    start();
    const QString device = home.path() + QStringLiteral("media/stick/Keyboard");
    EXPECT_TRUE(shown().contains(text("1154", device))) << shown().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QDir(home.file(QStringLiteral("media/stick"))).isEmpty()) << "nothing created on the mount point";

    // The first activation does not add "create a database", wrong advice for
    // a stick that is not plugged in: the device was named, once.
    main().FirstActivation = true;
    main().FormActivate();
    EXPECT_EQ(shown().count(text("1154", device)), 1) << shown().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(prompts.boxes.join(QLatin1Char('|')).contains(QStringLiteral("No database found")))
        << prompts.boxes.join(QLatin1Char('|')).toStdString();

    // Switching to it from Setup says the same and creates nothing either.
    messages.clear();
    setup().ComboBox2Change();
    EXPECT_TRUE(shown().contains(text("1154", device)));
    EXPECT_TRUE(QDir(home.file(QStringLiteral("media/stick"))).isEmpty());
}

// Makes the program folder unwritable for as long as it lives: read-only, and
// since root writes there all the same, with a file-size limit that stops any
// new file's content for root too. Both are undone at the end.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& folder) : m_folder(folder)
    {
        m_permissions = QFile::permissions(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        if (geteuid() == 0)
            m_limit = std::make_unique<brenkolt::test::FileSizeLimit>(1);
    }
    ~UnwritableFolder()
    {
        m_limit.reset();
        QFile::setPermissions(m_folder, m_permissions);
    }

private:
    QString m_folder;
    QFile::Permissions m_permissions;
    std::unique_ptr<brenkolt::test::FileSizeLimit> m_limit;
};

TEST_F(FirstConfigurationTest, ExitOnAnUnwritableProgramFolderSaysSoAndKeepsTheFiles)
{
    writeConfiguration(1);
    createConfigurationFolders(1);
    foundation::writeLastConfig(home.path(), 1);
    start();
    main().MenuItem3Click();
    activateSetup();
    foundation::SetupValues& c = settings().setup;
    c.internalPlayer = true;
    c.showPdfFile = false;
    c.showWordFile = false;
    c.playlistFolder = home.path() + QStringLiteral("Usb1/PlayList");
    setup().syncControls();
    const QString mainFile = home.file(QStringLiteral("BrenkoltV13.ini"));
    const QString configFile = home.file(QStringLiteral("1_DirectoryV13.ini"));
    const QByteArray mainBefore = home.read(QStringLiteral("BrenkoltV13.ini"));
    const QByteArray configBefore = home.read(QStringLiteral("1_DirectoryV13.ini"));
    ASSERT_FALSE(mainBefore.isEmpty());
    messages.clear();
    prompts.boxes.clear();

    {
        const UnwritableFolder unwritable(home.path());
        setup().checkBox(13)->click(); // "Beep": a change that must not get lost in silence
        setup().BitBtn1Click();

        ASSERT_EQ(prompts.boxes.size(), 1);
        const QStringList box = prompts.boxes.first().split(QLatin1Char('\n'));
        ASSERT_EQ(box.size(), 2) << prompts.boxes.first().toStdString();
        EXPECT_EQ(box[0], QStringLiteral("Directory or file no write access: ") + mainFile);
        EXPECT_FALSE(box[1].trimmed().isEmpty()) << "the system's reason";
        EXPECT_TRUE(setup().isVisible()) << "Setup does not close as if it had saved";

        // The program's Exit says it again rather than losing the change quietly.
        main().MenuItem2Click();
        const QStringList failures = prompts.boxes.filter(QStringLiteral("no write access"));
        ASSERT_EQ(failures.size(), 2) << prompts.boxes.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(failures.last(), failures.first());
        EXPECT_TRUE(terminated);
    }
    EXPECT_EQ(home.read(QStringLiteral("BrenkoltV13.ini")), mainBefore);
    EXPECT_EQ(home.read(QStringLiteral("1_DirectoryV13.ini")), configBefore);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).filter(QStringLiteral("V13.ini")),
              (QStringList{QFileInfo(configFile).fileName(), QFileInfo(mainFile).fileName()}))
        << "no half-written file is left beside them";
}

// The portable start on a stick that refuses writes says that LastConfig.ini
// could not be made, where and why, instead of going on as if it had been.
TEST_F(FirstConfigurationTest, ThePortableStartOnAnUnwritableStickSaysLastConfigWasNotWritten)
{
    writeConfiguration(0);
    createConfigurationFolders(0);
    context.executablePath = home.path() + QStringLiteral("BrenkoltUsb");
    context.arguments = {context.executablePath};
    const QString lastConfig = home.file(QStringLiteral("LastConfig.ini"));
    ASSERT_FALSE(QFileInfo::exists(lastConfig));
    {
        const UnwritableFolder unwritable(home.path());
        start();
    }
    const QStringList failures =
        prompts.boxes.filter(QStringLiteral("Directory or file no write access: ") + lastConfig + QLatin1Char('\n'));
    ASSERT_EQ(failures.size(), 1) << prompts.boxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(failures.first().section(QLatin1Char('\n'), 1).trimmed().isEmpty()) << "the system's reason";
    EXPECT_FALSE(QFileInfo::exists(lastConfig));
    EXPECT_TRUE(main().windowTitle().contains(QStringLiteral("BrenkoltUsb"))) << "the portable start ran";
}

} // namespace
