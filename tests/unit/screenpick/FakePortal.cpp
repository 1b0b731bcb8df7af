// A desktop portal of the tests' own for Screenshot.PickColor, on whatever session bus it is started
// with: it owns org.freedesktop.portal.Desktop, answers PickColor with the path of the Request
// object a real portal would use (from the caller's unique name and its handle_token), and a moment
// later sends that object's Response signal. What it answers is chosen by the parent window the
// caller names: "cancel" (response 1), "fail" (response 2), "nocolour" (response 0 without a
// colour), anything else the colour given on the command line as three numbers from 0 to 1.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <QVariantMap>

#include <cstdio>

class Screenshot : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    Screenshot(double r, double g, double b) : r_(r), g_(g), b_(b) {}

public Q_SLOTS:
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options, const QDBusMessage& message)
    {
        QString sender = message.service();
        sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        QTimer::singleShot(50, this, [this, path, parentWindow] {
            QDBusMessage response = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            QVariantMap results;
            uint code = 0;
            if (parentWindow == QLatin1String("cancel")) {
                code = 1;
            } else if (parentWindow == QLatin1String("fail")) {
                code = 2;
            } else if (parentWindow != QLatin1String("nocolour")) {
                QDBusArgument colour;
                colour.beginStructure();
                colour << r_ << g_ << b_;
                colour.endStructure();
                results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
            }
            response << code << results;
            QDBusConnection::sessionBus().send(response);
        });
        return QDBusObjectPath(path);
    }

private:
    double r_, g_, b_;
};

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: fake_portal RED GREEN BLUE (0 to 1)\n");
        return 2;
    }
    Screenshot screenshot(std::atof(argv[1]), std::atof(argv[2]), std::atof(argv[3]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &screenshot, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fake_portal: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return application.exec();
}

#include "FakePortal.moc"
