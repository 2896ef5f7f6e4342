#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrow Card Games"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kestrow Card Games"));
    window.resize(1024, 720);
    window.show();
    return QApplication::exec();
}
