#pragma once
#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace quandril {

// One running copy of the editor per user. A second start hands its files
// to the first copy, which opens them and comes to the front, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: the local socket; the default is one per user.
    explicit SingleInstance(QString name = nameForUser(), QObject* parent = nullptr);

    // True when this is the first copy, which then listens for later starts;
    // false when another copy runs: it got the files and this copy should end.
    bool claim(const QStringList& files);

    static QString nameForUser();

signals:
    void openRequested(const QString& path);
    void raiseRequested();

private:
    bool sendTo(const QStringList& files);
    void accept();
    void readRequests(QLocalSocket* socket);

    QString name_;
    QLocalServer* server_ = nullptr;
};

} // namespace quandril
