// A Qt window with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(540, 960);
    window.show();
    return QApplication::exec();
}
