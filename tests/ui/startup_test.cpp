// What the program does before the start window's first frame, and what it leaves until
// just after it.
#include "TestKit.h"

#include "GameFlow.h"
#include "LazyMenuBarIcons.h"
#include "Pictures.h"
#include "StartWindow.h"
#include "Startup.h"

#include <QFile>
#include <QIcon>
#include <QtTest>

using namespace quorrel;
using namespace quorrel::ui;

namespace {
// The files mapped into this process whose paths contain any of the parts.
QStringList mapped(const QStringList& parts) {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return {"/proc/self/maps cannot be read"};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        for (const QString& part : parts) {
            if (line.contains('/') && path.contains(part) && !found.contains(path))
                found << path;
        }
    }
    return found;
}
} // namespace

class StartupTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { Startup::beforeApplication(); }

private slots:
    void cleanup() { testkit::resetFlow(); }

    // Reading a picture without naming its format, or an icon from a file, makes Qt load
    // every image plugin with its libraries; the icon theme is slower still. Neither may
    // come before the start window's first frame: once loaded they stay, so this runs first.
    void firstFrameNeedsNoImagePluginAndNoIcon() {
        Startup::setUpApplication();
        testkit::flow().showStartWindow();
        const QImage frame = testkit::flow().startWindow()->grab().toImage();
        QVERIFY(!frame.isNull());
        QCOMPARE(mapped({"/imageformats/", "/iconengines/", "libjpeg", "libQt6Svg"}),
                 QStringList());
        QVERIFY(QApplication::windowIcon().isNull());
        testkit::settle();
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    // The start picture, read as raw pixels, is the embedded file as Qt's reader sees it.
    void startPictureIsItsFile() {
        const QImage file(":/start.ppm");
        QVERIFY(!file.isNull());
        QCOMPARE(startPicture(1.0).toImage().convertToFormat(QImage::Format_RGB32),
                 file.convertToFormat(QImage::Format_RGB32));
    }

    // The menu bar's overflow button still gets the style's own icon, once it is drawn.
    void overflowIconIsTheStylesOwn_data() {
        QTest::addColumn<QSize>("size");
        for (int side : {16, 24, 32})
            QTest::addRow("%d", side) << QSize(side, side);
    }
    void overflowIconIsTheStylesOwn() {
        QFETCH(QSize, size);
        LazyMenuBarIcons style;
        const auto which = QStyle::SP_ToolBarHorizontalExtensionButton;
        const QIcon deferred = style.standardIcon(which);
        const QIcon direct = style.baseStyle()->standardIcon(which);
        QVERIFY(!deferred.isNull());
        QCOMPARE(deferred.availableSizes(), direct.availableSizes());
        QCOMPARE(deferred.actualSize(size), direct.actualSize(size));
        QCOMPARE(deferred.pixmap(size).toImage(), direct.pixmap(size).toImage());
        QCOMPARE(deferred.pixmap(size, QIcon::Disabled).toImage(),
                 direct.pixmap(size, QIcon::Disabled).toImage());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
