// The navigation tree of the main window and its click handling.
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <functional>

#include "core/app.h"
#include "core/lang_texts.h"
#include "ui/common/dialog_launcher.h"
#include "ui/common/grid_control.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"

namespace kt::ui {

namespace {

// Each node's key, such as "N100", is stored in column 0 under this role, separate from its
// translated caption.
constexpr int kKeyRole = Qt::UserRole;

QTreeWidgetItem* FindNode(QTreeWidgetItem* item, const QString& key) {
    // Depth-first and pre-order: the node itself is checked before its children, so with duplicate
    // keys the first one met wins.
    if (item->data(0, kKeyRole).toString() == key) return item;
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem* found = FindNode(item->child(i), key)) return found;
    return nullptr;
}

QString NodeKey(const QTreeWidgetItem* item) { return item->data(0, kKeyRole).toString(); }

// Nodes whose click only shows a grid view; the others open a dialog or talk to the radio.
bool IsViewNode(const QString& key) {
    // N2 and N3 have no node in LoadShowTree, but tvTreeView_NodeClick still handles them.
    return key == "N1" || key == "N2" || key == "N3" || key == "N100" || key == "N101" ||
           key == "N102" || key == "N103";
}

// The tree by keyboard: Enter or Space acts as a click on the highlighted node, and a view
// node the keys move the highlight onto is shown, so the highlight never names another view
// than the grid's. Moving onto a dialog node opens nothing.
class NavigationTree final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // Empty until CreateTree sets it; until then the keys do only the default QTreeWidget
    // handling.
    std::function<void(const QString& key)> nodeClick;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The keypad flag is ignored, so keypad Enter counts as plain, while Ctrl+Space and
        // similar combinations fall through to the default handling.
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const int key = event->key();
        if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            if (QTreeWidgetItem* item = currentItem(); item != nullptr && nodeClick) {
                event->accept();
                nodeClick(NodeKey(item));
                return;
            }
        }
        // The default handler does the arrow and page movement; comparing the item before and
        // after reacts only when the highlight actually moved.
        const QTreeWidgetItem* before = currentItem();
        QTreeWidget::keyPressEvent(event);
        QTreeWidgetItem* after = currentItem();
        // For example, Down from N100 to N101 shows the Limit view, while Down onto N4 only
        // highlights it.
        if (after != nullptr && after != before && IsViewNode(NodeKey(after)) && nodeClick)
            nodeClick(NodeKey(after));
    }
};

}  // namespace

void frmMain::CreateTree() {
    // The tree is owned by central_ through Qt parenting.
    auto* tree = new NavigationTree(central_);
    tree->setObjectName("tvTreeView");
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    // Keyboard activation goes to the same handler that CreateMenus connects to mouse clicks.
    tree->nodeClick = [this](const QString& key) { tvTreeView_NodeClick(key); };
    tvTreeView = tree;
}

void frmMain::ShowViewInTree() {
    // The highlight follows the channel view only while the channel grid is shown.
    if (grid(0)->isHidden()) return;
    // Target 2 gives key "N102"; setCurrentItem emits no itemClicked, so the view is not rebuilt
    // again.
    if (QTreeWidgetItem* node = treeNode(QString("N%1").arg(100 + app_.model.gEditTarget)))
        tvTreeView->setCurrentItem(node);
}

void frmMain::LoadShowTree() {
    // The file filter is refreshed from the current model settings each time the tree is rebuilt.
    fileCommands_->filter = DataFileFilter(app_);

    tvTreeView->clear();
    auto text = [this](int id) { return QString::fromStdString(LangText(app_, id)); };
    auto node = [](QTreeWidgetItem* parent, const char* key, const QString& caption) {
        auto* item = new QTreeWidgetItem(parent, QStringList{caption});
        item->setData(0, kKeyRole, QString::fromLatin1(key));
        return item;
    };

    // The root's key "N0" has no branch in tvTreeView_NodeClick, so clicking the root does
    // nothing.
    auto* root = new QTreeWidgetItem(tvTreeView, QStringList{QString::fromStdString(app_.settings.gModelText)});
    root->setData(0, kKeyRole, QStringLiteral("N0"));
    QTreeWidgetItem* channels = node(root, "N1", QStringLiteral("CH"));
    node(channels, "N100", text(5070));
    node(channels, "N101", text(5071));
    node(channels, "N102", text(5072));
    node(channels, "N103", text(5073));
    node(root, "N4", text(5021));
    node(root, "N5", text(5023));
    node(root, "N6", text(5024));
    node(root, "N7", text(5025));
    // The scan, alert and test-data nodes exist only when their settings are on, so treeNode
    // returns null for them otherwise.
    if (app_.settings.gScanEnabled) node(root, "N10", text(2400));
    if (app_.settings.gAlertEnabled) node(root, "N11", text(2600));
    node(root, "N8", text(5804));
    node(root, "N15", text(3300));
    node(root, "N9", text(5028));
    if (app_.settings.gTestMode) node(root, "N14", text(8000));
    root->setExpanded(true);
    channels->setExpanded(true);
    // After the rebuild, the highlight is put back on the view being shown.
    ShowViewInTree();
}

// Returns null when the key is not in the tree.
QTreeWidgetItem* frmMain::treeNode(const QString& key) const {
    for (int i = 0; i < tvTreeView->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* found = FindNode(tvTreeView->topLevelItem(i), key)) return found;
    return nullptr;
}

void frmMain::tvTreeView_NodeClick(const QString& key) {
    // The grid editors are hidden before any view or dialog switch.
    Text1->hide();
    Text2->hide();
    Combo1->hide();

    // Only the grids are switched; Frame1 is left as it is, unlike in SelectGridView.
    auto onlyGrid = [this](int shown) {
        for (int i = 0; i < 3; ++i) grid(i)->setVisible(i == shown);
    };
    // Goes through the menu item, so the tree runs the very handler that the menu runs; a missing
    // item does nothing.
    auto runItem = [this](const char* name) {
        if (QAction* a = menuItem(QString::fromLatin1(name))) a->trigger();
    };

    if (key == "N1") {
        onlyGrid(0);
    } else if (key == "N2") {
        onlyGrid(1);
    } else if (key == "N3") {
        // SelectGridView also hides the hyper panel, which onlyGrid alone does not.
        SelectGridView(2);
        onlyGrid(2);
    } else if (key == "N4") {
        ShowDialog(static_cast<int>(DialogId::FrmOption));
    } else if (key == "N5") {
        ShowDialog(static_cast<int>(DialogId::FrmDTMF));
    } else if (key == "N6") {
        ShowDialog(static_cast<int>(DialogId::Frm2Tone));
    } else if (key == "N7") {
        ShowDialog(static_cast<int>(DialogId::Frm5Tone));
    } else if (key == "N8") {
        ShowDialog(static_cast<int>(DialogId::FrmCommuBook));
    } else if (key == "N9") {
        runItem("MnuEMg");
    } else if (key == "N10") {
        runItem("MnuViewScan");
    } else if (key == "N11") {
        runItem("MnuViewAlert");
    } else if (key == "N14") {
        runItem("mnuTestData");
    } else if (key == "N15") {
        runItem("MnuViewNote");
    } else if (key == "N100") {
        // Through the menu items, so ShowChannelView stores the editor, rebuilds the grid and
        // updates the highlight.
        runItem("mnuEditCH_Normal");
    } else if (key == "N101") {
        runItem("mnuEditCH_Limit");
    } else if (key == "N102") {
        runItem("mnuEditCH_Hyper1");
    } else if (key == "N103") {
        runItem("mnuEditCH_Hyper2");
    }
}

}  // namespace kt::ui
