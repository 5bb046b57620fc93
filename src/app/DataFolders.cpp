#include "app/DataFolders.h"

#include "script/Encoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace quandril {

namespace {

constexpr const char* SubFolders[] = {"DATASYS",  "DATAPRO",  "DATASND",
                                      "DATACOPY", "DATASHOW", "DATATEXT",
                                      "DATAMATH", "DATALOG",  "DATASND/Language"};

constexpr char DefaultDrive[] = "C";

QString failure(int number) {
    return " Abbruch:  Verzeichnis-Fehler " + QString::number(number);
}

QString notCreated(const QString& root) {
    return "Abbruch: Ordner \n" + root + "\nNICHT angelegt !";
}

// The temporary folder, empty when TMPDIR (or /tmp) names no folder.
QString temporaryFolder() {
    const QString folder = QDir::tempPath();
    return QFileInfo(folder).isDir() ? folder : QString();
}

// The answer that names the base folder, or the message that ends the program.
struct Answer {
    QString text;
    QString message;
};

Answer configuredAnswer(const QString& temp,
                        const std::function<std::optional<QString>()>& askDrive) {
    const QString folder = temp.isEmpty() ? QCoreApplication::applicationDirPath() : temp;
    QFile config(QDir(folder).filePath("qevconfig.txt"));
    if (!config.exists()) {
        if (!temp.isEmpty()) return {"?", {}};
        return {askDrive().value_or(DefaultDrive), {}};
    }
    if (!config.open(QIODevice::ReadOnly)) return {{}, failure(1)};
    const QByteArray line = config.readLine();
    if (config.error() != QFileDevice::NoError) return {{}, failure(1)};
    return {QString::fromStdString(decodeScriptFile({line.constData(), std::size_t(line.size())})),
            {}};
}

// The folder that holds QEVDATA, or the message that ends the program.
Answer baseFolder(const QString& answer, const QString& temp) {
    QString key = answer.trimmed();
    if (!QDir::isAbsolutePath(key)) {
        key = key.toUpper();
        if (key.isEmpty()) key = "!";
        if (key.size() > 1) return {{}, failure(2)};
        const QChar letter = key[0];
        if (letter != '?' && (letter < 'A' || letter > 'Z')) return {{}, failure(3)};
        if (letter == '?' && temp.isEmpty()) return {{}, failure(4)};
        key = letter == '?' ? temp : "/mnt/" + key.toLower();
    }
    if (!QFileInfo(key).isDir()) return {{}, failure(5)};
    return {QDir::cleanPath(key), {}};
}

// An existing root loses its read-only state: the owner may write again.
bool prepareRoot(const QString& root) {
    QFileInfo info(root);
    if (info.isDir()) {
        QFile::setPermissions(root, info.permissions() | QFileDevice::WriteOwner);
        return true;
    }
    return QDir().mkdir(root);
}

// The start folder of the file dialogs: RSDDIR/averz.stm in the temporary
// folder names it (a 32-bit little-endian length and that many characters);
// otherwise the current folder, or "/" for a current folder of the data tree.
QString dialogFolder(const QString& temp) {
    QString folder = QDir::currentPath();
    if (QDir(folder).dirName().toLower().contains("data")) folder = "/";
    if (temp.isEmpty()) return folder;
    QFile file(QDir(temp).filePath("RSDDIR/averz.stm"));
    if (!file.open(QIODevice::ReadOnly)) return folder;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 4) return folder;
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData());
    if (length > static_cast<quint32>(bytes.size() - 4)) return folder; // cut off: not used
    const QString named =
        QString::fromStdString(decodeScriptFile({bytes.constData() + 4, length})).trimmed();
    if (!QFileInfo(named).isDir() || !QDir::setCurrent(named)) return folder;
    return QDir::currentPath();
}

} // namespace

DataFolderSetup PrepareDataFolders(const std::function<std::optional<QString>()>& askDrive) {
    DataFolderSetup setup;
    const QString temp = temporaryFolder();
    const Answer answer = configuredAnswer(temp, askDrive);
    if (!answer.message.isEmpty()) {
        setup.message = answer.message;
        return setup;
    }
    const Answer base = baseFolder(answer.text, temp);
    if (!base.message.isEmpty()) {
        setup.message = base.message;
        return setup;
    }
    const QString root = base.text == "/" ? "/QEVDATA" : base.text + "/QEVDATA";
    if (!prepareRoot(root)) {
        setup.message = notCreated(root);
        return setup;
    }
    for (const char* name : SubFolders) {
        const QString folder = DataSubFolder(root, name);
        if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) {
            setup.message = notCreated(root);
            return setup;
        }
    }
    setup.ok = true;
    setup.root = root;
    setup.dialogFolder = dialogFolder(temp);
    return setup;
}

QString DataSubFolder(const QString& root, const QString& name) {
    QString key = name;
    key.replace('\\', '/');
    for (const char* folder : SubFolders)
        if (root.size() > 0 && key.compare(folder, Qt::CaseInsensitive) == 0)
            return root + '/' + folder;
    return {};
}

} // namespace quandril
