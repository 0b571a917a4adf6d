// A bare Qt program: an empty window of the main window's designed size, the measure that the
// program's start-up is compared with.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(676, 469);
    window.show();
    return app.exec();
}
