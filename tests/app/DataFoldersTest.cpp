/*
 * Tests PrepareDataFolders, which finds or creates the QEVDATA data tree. The cases cover a root
 * from the temporary folder or from the first line of qevconfig.txt, a drive question when no
 * temporary folder exists, the numbered error messages, folders that cannot be created, and the
 * dialog folder taken from the current folder or from RSDDIR/averz.stm. The fixture points TMPDIR
 * at a fresh QTemporaryDir for each case and restores TMPDIR and the current folder afterwards.
 * Its prepare callback counts the drive questions and answers with answer_.
 */
#include "app/DataFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace quandril;

namespace {

// Each case gets its own temporary folder through TMPDIR, as the program
// would find it; the current folder is restored afterwards.
class DataFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both values are saved before SetUp changes them, so TearDown can put them back for the
        // next case.
        savedTmp_ = qgetenv("TMPDIR");
        savedCurrent_ = QDir::currentPath();
        useTemp(base_.path());
    }
    void TearDown() override {
        qputenv("TMPDIR", savedTmp_);
        QDir::setCurrent(savedCurrent_);
    }

    // encodeName turns the path into the local 8-bit file name encoding that the environment
    // variable expects.
    void useTemp(const QString& folder) { qputenv("TMPDIR", QFile::encodeName(folder)); }
    QString path(const QString& name) const { return base_.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        // ASSERT_TRUE in a void helper ends only the helper, not the test case.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    DataFolderSetup prepare() {
        return PrepareDataFolders([this]() -> std::optional<QString> {
            ++questions_;
            // answer_ starts as "C", and nullopt stands for the question being cancelled.
            return answer_;
        });
    }

    QTemporaryDir base_;
    QByteArray savedTmp_;
    QString savedCurrent_;
    std::optional<QString> answer_ = "C";
    int questions_ = 0;
};

} // namespace

TEST_F(DataFoldersTest, TreeInTheTemporaryFolderWithoutAQuestion) {
    const DataFolderSetup setup = prepare();
    ASSERT_TRUE(setup.ok) << setup.message.toStdString();
    // When the temporary folder exists, no drive question is asked and the tree is made directly
    // inside it.
    EXPECT_EQ(questions_, 0);
    EXPECT_EQ(setup.root, path("QEVDATA"));
    for (const char* name : {"DATASYS", "DATAPRO", "DATASND", "DATACOPY", "DATASHOW", "DATATEXT",
                             "DATAMATH", "DATALOG", "DATASND/Language"})
        EXPECT_TRUE(QDir(path("QEVDATA/") + name).exists()) << name;
    // DataSubFolder maps only known names, and a backslash becomes "/". An unknown name or an
    // empty root gives "".
    EXPECT_EQ(DataSubFolder(setup.root, "DATAMATH"), path("QEVDATA/DATAMATH"));
    EXPECT_EQ(DataSubFolder(setup.root, "DATASND\\Language"), path("QEVDATA/DATASND/Language"));
    EXPECT_EQ(DataSubFolder(setup.root, "PROGRAMME"), "");
    EXPECT_EQ(DataSubFolder("", "DATAMATH"), "");
    // A second start finds the tree.
    EXPECT_TRUE(prepare().ok);
}

TEST_F(DataFoldersTest, ConfigurationNamesTheBase) {
    QDir(path("")).mkdir("daten");
    // Only the first line is read. "?" means the default root, and blanks around a folder name are
    // trimmed before QEVDATA is appended to it.
    const std::pair<QByteArray, QString> cases[] = {
        {"?\r\nweitere Zeilen werden nicht gelesen", path("QEVDATA")},
        {" " + QFile::encodeName(path("daten")) + " \n", path("daten/QEVDATA")},
    };
    for (const auto& [line, root] : cases) {
        write("qevconfig.txt", line);
        const DataFolderSetup setup = prepare();
        EXPECT_TRUE(setup.ok) << line.toStdString() << ": " << setup.message.toStdString();
        EXPECT_EQ(setup.root, root) << line.toStdString();
    }
}

TEST_F(DataFoldersTest, EveryConfigurationErrorEndsWithItsMessage) {
    // Each first line of the configuration, paired with the exact message it must end with.
    const std::pair<QByteArray, QString> cases[] = {
        {"dd", " Abbruch:  Verzeichnis-Fehler 2"},
        {"1", " Abbruch:  Verzeichnis-Fehler 3"},
        {"", " Abbruch:  Verzeichnis-Fehler 3"},
        {"\n?", " Abbruch:  Verzeichnis-Fehler 3"},
        {"\xC3\xA4", " Abbruch:  Verzeichnis-Fehler 3"},
        {"q", " Abbruch:  Verzeichnis-Fehler 5"}, // no drive mounted at /mnt/q
        {QFile::encodeName(path("fehlt")), " Abbruch:  Verzeichnis-Fehler 5"},
    };
    for (const auto& [line, message] : cases) {
        write("qevconfig.txt", line);
        const DataFolderSetup setup = prepare();
        EXPECT_FALSE(setup.ok) << line.toStdString();
        EXPECT_EQ(setup.message, message) << line.toStdString();
    }
    // None of these errors creates the tree.
    EXPECT_FALSE(QDir(path("QEVDATA")).exists());

    // A configuration that cannot be read.
    QFile::remove(path("qevconfig.txt"));
    // A folder with the configuration's name cannot be read as a file and gives error 1.
    QDir(path("")).mkdir("qevconfig.txt");
    EXPECT_EQ(prepare().message, " Abbruch:  Verzeichnis-Fehler 1");
}

TEST_F(DataFoldersTest, WithoutATemporaryFolderTheDriveIsAsked) {
    // TMPDIR names a folder that does not exist, so each case has to ask for the drive.
    useTemp(path("fehlt"));
    const std::pair<std::optional<QString>, QString> cases[] = {
        {"?", " Abbruch:  Verzeichnis-Fehler 4"},
        {" ", " Abbruch:  Verzeichnis-Fehler 3"},
        {"q", " Abbruch:  Verzeichnis-Fehler 5"},
        {std::nullopt, " Abbruch:  Verzeichnis-Fehler 5"}, // cancelled: drive C
    };
    for (const auto& [answer, message] : cases) {
        answer_ = answer;
        questions_ = 0;
        const DataFolderSetup setup = prepare();
        // The question is asked exactly once for each call of prepare.
        EXPECT_EQ(questions_, 1);
        EXPECT_EQ(setup.message, message) << answer.value_or("(abgebrochen)").toStdString();
    }
}

TEST_F(DataFoldersTest, FoldersThatCannotBeCreated) {
    // A file where the root folder should be stops the setup with a message that names the root.
    write("QEVDATA", "eine Datei, kein Ordner");
    const QString message = "Abbruch: Ordner \n" + path("QEVDATA") + "\nNICHT angelegt !";
    EXPECT_EQ(prepare().message, message);

    QFile::remove(path("QEVDATA"));
    QDir(path("")).mkpath("QEVDATA");
    // A file in place of a subfolder also gives the message that names the root, not the
    // subfolder.
    write("QEVDATA/DATASND", "eine Datei");
    EXPECT_EQ(prepare().message, message);
}

TEST_F(DataFoldersTest, ReadOnlyRootBecomesWritable) {
    QDir(path("")).mkdir("QEVDATA");
    // The owner may only read and enter the root, and preparing must add write permission.
    QFile::setPermissions(path("QEVDATA"), QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(prepare().ok);
    EXPECT_TRUE(QFile::permissions(path("QEVDATA")) & QFile::WriteOwner);
}

TEST_F(DataFoldersTest, DialogFolder) {
    // RSDDIR is the folder where averz.stm is looked for.
    QDir(path("")).mkpath("RSDDIR");
    QDir(path("")).mkpath("Skripte");
    QDir(path("")).mkpath("Schuldata");

    // The folder of the current directory, "/" inside a data folder.
    QDir::setCurrent(path("Skripte"));
    // A current folder such as Skripte becomes the dialog folder itself, while the current folder
    // Schuldata gives "/".
    EXPECT_EQ(prepare().dialogFolder, path("Skripte"));
    QDir::setCurrent(path("Schuldata"));
    EXPECT_EQ(prepare().dialogFolder, "/");

    // averz.stm names it and makes it current; a cut-off file is not used.
    const QByteArray named = " " + QFile::encodeName(path("Skripte")) + " ";
    // averz.stm holds a 4-byte little-endian length followed by the name. The blanks around the
    // name are trimmed, since the expected path has none.
    QByteArray length(4, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(named.size()), length.data());
    write("RSDDIR/averz.stm", length + named);
    EXPECT_EQ(prepare().dialogFolder, path("Skripte"));
    EXPECT_EQ(QDir::currentPath(), path("Skripte"));

    QDir::setCurrent(path("Schuldata"));
    // The length still gives the full size, but only 5 bytes follow, so the file is short and the
    // dialog folder falls back to "/".
    write("RSDDIR/averz.stm", length + named.left(5));
    EXPECT_EQ(prepare().dialogFolder, "/");
}
