/*
 * Copies the font carried in the program's resources into the given folder and adds that file to
 * Qt's application fonts. The id is kept so the destructor can remove the font, and the first
 * family name is kept for callers.
 */
#include "app/SymbolFontInstaller.h"

#include "script/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

namespace quandril {

namespace {

constexpr char FontResource[] = ":/fonts/linedraw.ttf";
constexpr char FontFileName[] = "linedraw.ttf";

// Writes the carried font over an older copy; a failure keeps that copy.
void writeFont(const QString& path) {
    QFile resource(FontResource);
    if (!resource.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = resource.readAll();
    std::string reason;
    // The failure reason is dropped, and the constructor then only checks whether a file exists at
    // the path.
    WriteFileAtomically(QFile::encodeName(path).toStdString(),
                        {bytes.constData(), static_cast<std::size_t>(bytes.size())}, reason);
}

} // namespace

SymbolFontInstaller::SymbolFontInstaller(const QString& dataSysFolder) {
    if (dataSysFolder.isEmpty() || !QFileInfo(dataSysFolder).isDir()) return;
    const QString path = QDir(dataSysFolder).filePath(FontFileName);
    writeFont(path);
    // An older copy from an earlier run still counts here, so a failed write does not stop the
    // font from being added.
    if (!QFileInfo::exists(path)) return;
    fontId_ = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId_);
    // addApplicationFont gives -1 on failure, the family list is then empty, and family_ stays
    // empty.
    if (!families.isEmpty()) family_ = families.front();
}

SymbolFontInstaller::~SymbolFontInstaller() {
    if (fontId_ >= 0) QFontDatabase::removeApplicationFont(fontId_);
}

} // namespace quandril
