#include "BoardNews.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>
#include <QtGlobal>

namespace quorrel::ui {

namespace {
class NewsAccessible : public QAccessibleObject {
public:
    explicit NewsAccessible(BoardNews* news) : QAccessibleObject(news), news_(news) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? news_->said() : QString();
    }
    // Shown as long as it holds words: a reader ignores an object with no state at all.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = news_->said().isEmpty();
        return s;
    }
    QRect rect() const override { return {}; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(news_->owner());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    BoardNews* news_;
};
} // namespace

QAccessibleInterface* newsAccessible(BoardNews* news) {
    return new NewsAccessible(news);
}

BoardNews::BoardNews(QWidget* owner) : QObject(owner), owner_(owner) {
    setObjectName("news");
}

void BoardNews::say(const QString& words) {
    if (words.isEmpty()) return;
    said_ = words;
    ++count_;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A bridge that carries announcements speaks them as they are.
    QAccessibleAnnouncementEvent announced(this, words);
    QAccessible::updateAccessibility(&announced);
#else
    // Older bridges send a change of name or description without the new text, which a
    // reader cannot speak; a notification that shows is read afresh and spoken. The
    // change of name comes first so that a reader does not keep the old words.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

} // namespace quorrel::ui
