// The navigation tree of the main window.
#include <QTreeWidget>

#include "ui/main/frm_main.h"

namespace kt::ui {

void frmMain::LoadShowTree() {
    // Built by the navigation-tree code; until then the tree stays empty.
}

}  // namespace kt::ui
