// Room for a text longer than the design: a button grows to the size the style gives a
// button with that caption, its frame on both sides included, and what stands right of
// it in its row moves right by as much; what stands elsewhere stays.
#include "TextRoom.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

class TextRoomTest : public QObject {
    Q_OBJECT

private slots:
    void grownButtonHoldsItsCaptionWithinItsFrame() {
        QWidget area;
        area.resize(600, 200);
        auto* grown = new QPushButton("&Play a much longer game than designed", &area);
        grown->setGeometry(10, 10, 80, 24);
        auto* beside = new QPushButton("OK", &area);
        beside->setGeometry(100, 10, 80, 24);
        auto* below = new QPushButton("OK", &area);
        below->setGeometry(10, 60, 80, 24);
        area.show();

        QStyleOptionButton option;
        option.initFrom(grown);
        option.text = grown->text();
        const QSize caption = grown->fontMetrics().size(Qt::TextShowMnemonic, grown->text());
        const QSize needs =
            grown->style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, grown);
        QVERIFY(needs.width() > 80);

        quorrel::ui::makeRoom(&area);
        QCOMPARE(grown->geometry(), QRect(QPoint(10, 10), QSize(needs.width(), 24)));
        QCOMPARE(beside->geometry(), QRect(100 + needs.width() - 80, 10, 80, 24));
        QCOMPARE(below->geometry(), QRect(10, 60, 80, 24));
    }
};

QTEST_MAIN(TextRoomTest)
#include "text_room_test.moc"
