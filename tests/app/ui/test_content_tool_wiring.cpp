// The "Delete/Import content" window opened from the main menu scans and
// deletes over the real windows, with the log in Setup's database folder.

#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "bank/ui/tform19.h"
#include "foundation/app_context.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

class ContentToolWiring : public WiredWindowsTest {
protected:
    ContentToolWiring()
    {
        context.settings.setup.keyboardType = 0;
        context.settings.setup.dbFolder = home.file(QStringLiteral("Db"));
        context.settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        QDir().mkpath(context.settings.setup.dbFolder);
        QDir().mkpath(context.settings.setup.bankFolder + QStringLiteral("/Pop"));
        QDir().mkpath(context.settings.setup.bankFolder + QStringLiteral("/_FOREIGN_"));
        start();
    }

    QString bank(const QString& relative, const QByteArray& bytes)
    {
        const QString path = context.settings.setup.bankFolder + QLatin1Char('/') + relative;
        writeFileBytes(path, bytes);
        return path;
    }
    bank::ui::TForm19& content() { return *windows->Form19; }
    void openFromMenu()
    {
        main().findChild<QAction*>(QStringLiteral("MenuItem23"))->trigger();
        ASSERT_TRUE(content().isVisible());
    }
    QByteArray logText() const
    {
        QFile log(context.settings.setup.dbFolder + QStringLiteral("/MemoryContents.log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    const QByteArray tempo = bankItem(41, QByteArray::fromHex("0078"));
    const QByteArray pad = bankTextItem(36, "A.PAD");
};

TEST_F(ContentToolWiring, ScanTicksTheGroupsFoundLogsThemAndWritesNoBank)
{
    const QByteArray pop = BankBuilder::tyros().memory({bankNameItem("A"), tempo}).build();
    const QByteArray foreign = BankBuilder::tyros().memory({bankNameItem("F"), pad}).build();
    const QString popFile = bank(QStringLiteral("Pop/POP.RGT"), pop);
    const QString foreignFile = bank(QStringLiteral("_FOREIGN_/F.RGT"), foreign);
    openFromMenu();
    EXPECT_EQ(content().Edit1->text(), context.settings.setup.bankFolder);
    content().CheckBox[3]->setChecked(true); // a tick left from before goes

    content().Button6->click();

    EXPECT_TRUE(content().CheckBox[7]->isChecked()) << "Tempo";
    EXPECT_FALSE(content().CheckBox[4]->isChecked()) << "Multi Pad lies in a foreign folder only";
    EXPECT_FALSE(content().CheckBox[3]->isChecked());
    EXPECT_EQ(logText(), QByteArray("Found: POP.RGT  Memory:1   Tempo\n"));
    EXPECT_EQ(readFileBytes(popFile), pop);
    EXPECT_EQ(readFileBytes(foreignFile), foreign);
    EXPECT_EQ(messages.records().back().routine, QStringLiteral("ShowNote"));
    EXPECT_TRUE(messages.records().back().text.contains(QStringLiteral("MemoryContents.log")));
    EXPECT_TRUE(content().Button6->isEnabled());
}

TEST_F(ContentToolWiring, DeleteAsksFirstThenRemovesTheTickedGroupsFromTheTargetMemory)
{
    const QByteArray two = BankBuilder::tyros()
                               .memory({bankNameItem("A"), pad, tempo})
                               .memory({bankNameItem("B"), pad, tempo})
                               .build();
    const QString file = bank(QStringLiteral("Pop/TWO.RGT"), two);
    openFromMenu();
    content().Edit1->setText(file);
    content().SpinEdit1->setValue(2);
    content().CheckBox[7]->setChecked(true);

    messages.answerNext(false);
    content().Button3->click();
    EXPECT_EQ(readFileBytes(file), two);
    EXPECT_TRUE(logText().isEmpty());

    messages.clear();
    messages.answerNext(true);
    content().Button3->click();
    EXPECT_EQ(readFileBytes(file), BankBuilder::tyros()
                                       .memory({bankNameItem("A"), pad, tempo})
                                       .memory({bankNameItem("B"), pad})
                                       .build());
    EXPECT_EQ(logText(), QByteArray("Deleted: TWO.RGT  Memory:2   Tempo\n"));
    EXPECT_EQ(messages.pendingAnswers(), 0);
    EXPECT_EQ(messages.records().back().routine, QStringLiteral("ShowNote"));
}

TEST_F(ContentToolWiring, DeleteWithoutAGroupOrATargetIsRefused)
{
    openFromMenu();
    messages.answerNext(true);
    content().Button3->click();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("20205"))));

    content().Edit1->clear();
    content().CheckBox[7]->setChecked(true);
    messages.clear();
    messages.answerNext(true);
    content().Button3->click();
    EXPECT_TRUE(messages.anyTextContains(context.text(QStringLiteral("20209"))));
    EXPECT_TRUE(content().Button3->isEnabled());
}

} // namespace
} // namespace brenkolt::test
