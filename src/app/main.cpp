#include <QApplication>
#include <QLabel>

// Until the main window is built the program only says so.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Cardwright\n\nThe game engine is being built; play is not available yet."));
    label.setAlignment(Qt::AlignCenter);
    label.setWindowTitle(QStringLiteral("Cardwright"));
    label.resize(480, 200);
    label.show();
    return app.exec();
}
