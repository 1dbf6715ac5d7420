#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace quorrel::ui {

// What a move did, said to a screen reader once, right after the key or click. A screen
// reader speaks it as it would a desktop notification; it is not a control and shows
// nothing on the board.
class BoardNews : public QObject {
public:
    // `owner` is where the news sits among the board's accessible objects.
    explicit BoardNews(QWidget* owner);
    QWidget* owner() const { return owner_; }

    void say(const QString& words);
    // The words said last, empty before the first.
    const QString& said() const { return said_; }
    // How many times anything was said.
    int count() const { return count_; }

private:
    QWidget* owner_;
    QString said_;
    int count_ = 0;
};

// The accessible face of BoardNews, for the board's factory.
QAccessibleInterface* newsAccessible(BoardNews* news);

} // namespace quorrel::ui
