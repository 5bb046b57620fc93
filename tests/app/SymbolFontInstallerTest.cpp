/*
 * Checks that SymbolFontInstaller writes the font carried in the resources into the given folder,
 * replacing any file already there. It must report the family it added and leave the file in place
 * after the installer is destroyed. With an empty or missing folder, it must report no family and
 * create nothing.
 */
#include "app/SymbolFontInstaller.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quandril;

TEST(SymbolFontInstaller, WritesAndAddsTheCarriedFont) {
    QTemporaryDir dataSys;
    const QString path = dataSys.filePath("linedraw.ttf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The installer must overwrite this non-font file with the resource's bytes.
        old.write("keine Schrift");
    }
    QFile carried(":/fonts/linedraw.ttf");
    ASSERT_TRUE(carried.open(QIODevice::ReadOnly));
    {
        const SymbolFontInstaller installer(dataSys.path());
        // The graphics canvas draws "MS LineDraw" texts in this family.
        EXPECT_EQ(installer.family(), "DejaVu Sans Mono");
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), carried.readAll());
    }
    EXPECT_TRUE(QFile::exists(path)) << "the file stays for the next start";
}

TEST(SymbolFontInstaller, WithoutTheFolderNothingHappens) {
    QTemporaryDir base;
    for (const QString& folder : {QString(), base.filePath("DATASYS")}) {
        const SymbolFontInstaller installer(folder);
        EXPECT_TRUE(installer.family().isEmpty());
    }
    EXPECT_FALSE(QDir(base.filePath("DATASYS")).exists());
}
