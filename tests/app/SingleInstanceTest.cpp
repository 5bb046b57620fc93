/*
 * Checks that a second SingleInstance with the same name cannot claim it and hands its arguments
 * to the first one. The first then emits openRequested for each file and raiseRequested for each
 * start. It also checks that a socket left bound by a crashed process does not block a new claim.
 * Names carry the process id, so test runs in parallel do not share a socket.
 */
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quandril;

namespace {

QString testName(const char* what) {
    return QString("quandril-test-%1-%2").arg(what).arg(QCoreApplication::applicationPid());
}

// The running copy's requests, as they arrive through its event loop.
struct Received {
    QStringList opened;
    int raised = 0;

    explicit Received(SingleInstance& first) {
        QObject::connect(&first, &SingleInstance::openRequested,
                         [this](const QString& path) { opened << path; });
        QObject::connect(&first, &SingleInstance::raiseRequested, [this] { ++raised; });
    }

    // Pumps the event loop in 50 ms slices until count raises have arrived, and gives up after ten
    // seconds so a lost request fails the test rather than hanging it.
    void waitForRaise(int count) {
        const QDeadlineTimer deadline(10000);
        while (raised < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

} // namespace

TEST(SingleInstance, SecondStartHandsOverItsFiles) {
    SingleInstance first(testName("zwei"));
    Received received(first);
    ASSERT_TRUE(first.claim({}));

    SingleInstance second(testName("zwei"));
    EXPECT_FALSE(second.claim({"skript.txt", "/tmp/Gr\xC3\xBC\xC3\x9F"
                                             "e.rtf"}));
    received.waitForRaise(1);
    EXPECT_EQ(received.raised, 1);
    // The relative name comes back made absolute against the current folder, while the absolute
    // path passes through unchanged.
    EXPECT_EQ(received.opened,
              (QStringList{QDir::current().absoluteFilePath("skript.txt"), "/tmp/Gr\xC3\xBC\xC3\x9F"
                                                                           "e.rtf"}));

    // A start without files only brings the first copy forward.
    SingleInstance third(testName("zwei"));
    EXPECT_FALSE(third.claim({}));
    received.waitForRaise(2);
    EXPECT_EQ(received.raised, 2);
    // Still two entries, because the third start carried no files and changed only raised.
    EXPECT_EQ(received.opened.size(), 2);
}

// A copy that crashed leaves its socket behind; the next start must run.
TEST(SingleInstance, StaleSocketAfterACrash) {
    const QString name = testName("alt");
    const QByteArray socketPath = QFile::encodeName(QDir(QDir::tempPath()).filePath(name));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(socketPath.size()), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // Binding creates the socket file in the temp folder, and it stays there with nobody accepting
    // on it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd); // bound, never listening, never removed

    SingleInstance restarted(name);
    EXPECT_TRUE(restarted.claim({}));
    // Once the restarted copy holds the name, a further copy is refused as usual.
    SingleInstance second(name);
    EXPECT_FALSE(second.claim({}));
}
