// The main window's help tree: the help pictures of the program's Help folder,
// listed in the grid's place, and the picture window a click opens.

#include "app/ui/tform2.h"
#include "foundation/event_pump.h"

#include "app/help_topic.h"
#include "foundation/ui/db_navigator.h"
#include "app/ui/tform23.h"
#include "app/ui/window_set.h"
#include "foundation/app_context.h"
#include "platform/desktop/desktop.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace brenkolt::app::ui {

// Opens and closes the help tree and shows the picture picked in it. Button20's text is the state:
// "?" means that the next click opens the tree, "X" that it closes it. Opening lends the language
// toggle another parent and place, and closeHelpTree puts it back from the saved values.
// TreeView1Click flattens the tree into a list of texts, has the topic found from the current
// node's position, and loads its picture into Form23. HelpLanguage is set as the tree is filled
// and used again for the picture's path, so the two match.
void TForm2::Button20Click()
{
    ShowStatusHelp(false);
    // "KeyOff" means that the keyboard is showing. The flag lets closeHelpTree bring it back,
    // while a keyboard the user had already hidden stays hidden.
    if (Button11->text() == QLatin1String("KeyOff")) {
        KeyboardHiddenByHelp = true;
        Button11Click();
    }
    TreeView1->clear();
    // Read after the keyboard is folded, since Button11Click makes the grid taller and the tree
    // has to cover all of it.
    TreeView1->setGeometry(DBGrid1->geometry());
    TreeView1->raise();
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    HelpLanguage = helpLanguageFor(ToggleBox3->text());
    for (const HelpTreeFolder& folder : helpTreeFolders(m_context.programDir, HelpLanguage)) {
        auto* heading = new QTreeWidgetItem(TreeView1, QStringList{folder.heading});
        for (const QString& picture : folder.pictures)
            new QTreeWidgetItem(heading, QStringList{picture});
    }

    if (Button20->text() == QLatin1String("?")) {
        TreeView1->show();
        Button20->setText(QStringLiteral("X"));
        DBNavigator1->hide();
        BitBtn9->hide();
        // The language toggle takes the place of the navigator while the help
        // is open, so that the pictures of the other language are one click away.
        m_languageToggleHome = ToggleBox3->parentWidget();
        m_languageToggleGeometry = ToggleBox3->geometry();
        // isHidden tells the toggle's own setting; isVisible would also be false when just a
        // parent is hidden.
        m_languageToggleShown = !ToggleBox3->isHidden();
        ToggleBox3->setParent(m_client);
        ToggleBox3->move(DBNavigator1->x(), BitBtn9->y());
        // setParent hides a widget, so the toggle must be shown again after the move.
        ToggleBox3->show();
        ToggleBox3->raise();
    } else {
        closeHelpTree();
    }
    Button11->setEnabled(TreeView1->isHidden());
    m_context.pump.runPending();
}

void TForm2::closeHelpTree()
{
    TreeView1->hide();
    Button20->setText(QStringLiteral("?"));
    TreeView1->clear();
    Button11->setEnabled(true);
    if (KeyboardHiddenByHelp) {
        Button11Click();
        KeyboardHiddenByHelp = false;
    }
    DBNavigator1->show();
    // The toggle goes back to its own place: this window offers no other way
    // to switch the language.
    if (m_languageToggleHome) {
        ToggleBox3->setParent(m_languageToggleHome);
        ToggleBox3->setGeometry(m_languageToggleGeometry);
        ToggleBox3->setVisible(m_languageToggleShown);
    }
    BitBtn9->show();
}

void TForm2::TreeView1Click()
{
    TForm23* help = m_windows.Form23;
    if (!help)
        return;
    help->clearPicture();
    QStringList nodeTexts;
    int selected = -1;
    const QTreeWidgetItem* current = TreeView1->currentItem();
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* heading = TreeView1->topLevelItem(i);
        // The position is the list's size before the node's own text is added. With heading A
        // holding a1 and a2, then heading B holding b1, picking b1 gives 4. Without a current node
        // it stays -1.
        if (heading == current)
            selected = int(nodeTexts.size());
        nodeTexts << heading->text(0);
        for (int j = 0; j < heading->childCount(); ++j) {
            if (heading->child(j) == current)
                selected = int(nodeTexts.size());
            nodeTexts << heading->child(j)->text(0);
        }
    }
    const HelpTopic topic = helpTopicFor(nodeTexts, selected);
    if (!topic.isTopic()) {
        help->hide();
        return;
    }
    const QString path = helpPicturePath(m_context.programDir, HelpLanguage, topic.HelpTopicFolder,
                                         topic.HelpTopicName);
    if (!help->loadPicture(path))
        return;
    QSize limit(help->Image1->picture().size());
    const QList<platform::ScreenInfo> screens = m_context.desktop.screens();
    // Width and height are cut separately: a 3000 by 1000 picture on a 1920 by 1080 screen gives a
    // window of 1920 by 1000, in which the picture is drawn 1920 by 640.
    if (!screens.isEmpty())
        limit = limit.boundedTo(screens.first().geometry.size());
    help->resize(limit);
    help->setWindowTitle(helpPictureCaption(topic.HelpTopicName));
    help->show();
    help->raise();
}

} // namespace brenkolt::app::ui
