#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QMainWindow window;
    window.setWindowTitle("KT_38W_CP");
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
