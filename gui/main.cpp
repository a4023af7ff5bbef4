#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Kelvora History Trivia Game");
    label.show();
    return app.exec();
}
