// The desktop portal's colour picker: org.freedesktop.portal.Screenshot.PickColor answers with the
// path of a Request object, whose Response signal later brings the colour as three doubles from 0
// to 1 (response 0), or tells that the user cancelled (1) or that it failed (2). The signal is
// listened for on the path the portal will use before the call is made, so that a quick answer is
// not missed, and only from the portal itself.
#include "platform/desktop/ScreenColourPick.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace huebox {
namespace {

// The portal's bus name and object path.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
// The interface whose Response signal delivers the result.
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// Owns one PickColor call: it listens for Response, turns the answer into bytes and deletes itself
// after calling `done` once.
class PortalRequest : public QObject {
    Q_OBJECT
public:
    PortalRequest(QDBusConnection bus, TScreenPickDone done) : bus_(std::move(bus)), done_(std::move(done)) {}

    void Start(const QString& parentWindow)
    {
        // The counter makes each request's token distinct within the process: "huebox1",
        // "huebox2", and so on.
        static int serial = 0;
        const QString token = QStringLiteral("huebox%1").arg(++serial);
        // The portal names the request after the caller's unique name without ':' and with '_' for '.'.
        QString sender = bus_.baseService();
        // A unique name ":1.42" becomes "1_42".
        sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
        Listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                           QStringLiteral("PickColor"));
        call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
        // The reply, the Request path, is awaited for at most 10000 ms; the watcher is owned by
        // this request.
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, 10000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *finished;
            if (reply.isError()) {
                // A failed call ends the request with the error text, and no Response is waited
                // for.
                Finish(std::nullopt, "the desktop portal could not pick a colour: " + reply.error().message().toStdString());
                return;
            }
            // An older portal may choose another path; listen there instead.
            if (const QString path = reply.value().path(); path != listening_) {
                Unlisten();
                Listen(path);
            }
        });
    }

public Q_SLOTS:
    void Response(uint response, const QVariantMap& results)
    {
        if (response == 1) {
            Finish(std::nullopt, {});
            return;
        }
        const QVariant color = results.value(QStringLiteral("color"));
        // Response 2, any other code, or a missing colour counts as failure; 1 is a cancel without
        // an error.
        if (response != 0 || !color.canConvert<QDBusArgument>()) {
            Finish(std::nullopt, "the desktop portal gave no colour");
            return;
        }
        const QDBusArgument argument = color.value<QDBusArgument>();
        double channels[3] = {0, 0, 0};
        // The colour is read only when its D-Bus signature is three doubles.
        if (argument.currentSignature() != QLatin1String("(ddd)")) {
            Finish(std::nullopt, "the desktop portal gave no colour");
            return;
        }
        argument.beginStructure();
        argument >> channels[0] >> channels[1] >> channels[2];
        argument.endStructure();
        auto byte = [](double value) {
            // Clamps to [0, 1] and rounds: 0.5 gives lround(127.5) = 128, 1.2 gives 255, and NaN
            // gives 0.
            return std::isfinite(value) ? static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)) : 0;
        };
        Finish(TScreenColour{byte(channels[0]), byte(channels[1]), byte(channels[2])}, {});
    }

private:
    void Listen(const QString& path)
    {
        listening_ = path;
        // Restricting the service restricts the match to the portal, so other senders on that path
        // are not heard.
        bus_.connect(kService, path, kRequest, QStringLiteral("Response"), this, SLOT(Response(uint, QVariantMap)));
    }
    void Unlisten()
    {
        bus_.disconnect(kService, listening_, kRequest, QStringLiteral("Response"), this, SLOT(Response(uint, QVariantMap)));
    }
    void Finish(std::optional<TScreenColour> colour, const std::string& error)
    {
        // `done_` empty means the request has already finished, so a later reply or signal does
        // nothing.
        if (!done_)
            return;
        Unlisten();
        // Moving the callback out first keeps a re-entrant Finish from calling it twice.
        TScreenPickDone done = std::move(done_);
        done_ = nullptr;
        // Deletion is deferred, so the object is still alive while `done` runs and while Qt
        // returns from the slot.
        deleteLater();
        done(colour, error);
    }

    QDBusConnection bus_;
    TScreenPickDone done_;
    // The path whose Response is listened for, which Unlisten disconnects.
    QString listening_;
};

} // namespace

bool PortalAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // A running portal suffices; otherwise one that the bus can start on demand also counts.
    if (bus.interface()->isServiceRegistered(kService))
        return true;
    const QDBusReply<QStringList> activatable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(kService);
}

void PickScreenColourViaPortal(const std::string& parentWindow, TScreenPickDone done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Even a failure arrives from the event loop, never before this function returns.
        QTimer::singleShot(0, [done = std::move(done)] { done(std::nullopt, "no session bus to reach the desktop portal"); });
        return;
    }
    // The request deletes itself once it finishes.
    auto* request = new PortalRequest(bus, std::move(done));
    request->Start(QString::fromStdString(parentWindow));
}

} // namespace huebox

#include "PortalColourPick.moc"
