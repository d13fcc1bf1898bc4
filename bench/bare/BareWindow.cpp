// The least that Qt Quick shows: a window of the application's size and ground with one line of text, set
// up as the application sets up its own. Its first frame is what any program on Qt Quick waits for.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

int main(int argc, char* argv[]) {
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.setColor(QColor(0x15, 0x10, 0x1F));
    window.resize(450, 800);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nText { x: 40; y: 380; color: 'white'; font.pixelSize: 32; text: 'Fablewick' }", {});
    auto* text = qobject_cast<QQuickItem*>(component.create());
    if (!text)
        return 1;
    text->setParentItem(window.contentItem());
    window.show();
    return QGuiApplication::exec();
}
