// Plain Qt Widgets windows to hold the game's start-up against, built with the same
// flags as the game but without any of its code:
//   startup_probe empty  an empty window of the start window's size;
//   startup_probe plain  a window of that size with the same kind of content, laid out
//                        the ordinary way: a word-wrapped label, a list of seven items
//                        and two buttons.
// Each runs until its window is closed; startup_bench ends it after its first paint.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(250, 264);
    if (argc > 1 && std::strcmp(argv[1], "plain") == 0) {
        window.setWindowTitle("Plain");
        auto* label = new QLabel("What is the highest double you want to use ?");
        label->setWordWrap(true);
        auto* list = new QListWidget;
        for (int n = 3; n <= 9; ++n)
            list->addItem(QString("%1:%1").arg(n));
        list->setCurrentRow(3);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(new QPushButton("Create Puzzle"));
        buttons->addWidget(new QPushButton("Quit"));
        auto* column = new QVBoxLayout(&window);
        column->addWidget(label);
        column->addWidget(list);
        column->addLayout(buttons);
    } else {
        window.setWindowTitle("Empty");
    }
    window.show();
    return QApplication::exec();
}
