// The start-up benchmark's baseline: a bare Qt window of the given size, centred and shown, and nothing else.
//   app_bare_window WIDTH HEIGHT
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QWidget window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    window.move((available.width() - window.width()) / 2, (available.height() - window.height()) / 2);
    window.show();
    return app.exec();
}
